/*
 * Copies the live profile by acting as the visitor that GameManager::VisitProfile walks through
 * its fields. Each typed callback hands its field to Add, which stores the value and start as
 * variants and notes their position by key. Changed pairs two snapshots by position, so both must
 * come from walks that visit the same fields in the same order.
 */
#pragma once
// ProfileSnapshot: every stored field of the live profile by its key, with its start value, for tests that
// compare the profile before and after an operation.
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "game/profile/GameManager.h"
#include "game/profile/ProfileFieldVisitor.h"

namespace profile_test {

using FieldValue = std::variant<int, float, std::string, std::vector<int>, std::vector<std::string>>;

struct ProfileField {
    std::string key;
    FieldValue value;
    FieldValue start;
    bool timeStamp = false;
};

class ProfileSnapshot final : public ProfileFieldVisitor {
public:
    static ProfileSnapshot Take() {
        ProfileSnapshot s;
        GameManager::Get().VisitProfile(s);
        return s;
    }
    void Int(const char* key, int& field, int start) override { Add(key, field, start); }
    void Float(const char* key, float& field, float start) override { Add(key, field, start); }
    void Text(const char* key, std::string& field, const char* start, bool timeStamp) override {
        // The start is turned into a std::string because Add deduces a single type T from both
        // value and start.
        Add(key, field, std::string(start), timeStamp);
    }
    void IntArray(const char* key, std::vector<int>& field, const std::vector<int>& start) override {
        Add(key, field, start);
    }
    void TextArray(const char* key, std::vector<std::string>& field,
                   const std::vector<std::string>& start) override {
        Add(key, field, start);
    }

    const std::vector<ProfileField>& fields() const { return fields_; }
    // An unknown key throws std::out_of_range, so call Has first when the key may be absent.
    const FieldValue& operator[](const std::string& key) const { return fields_.at(index_.at(key)).value; }
    bool Has(const std::string& key) const { return index_.count(key) > 0; }

    // Keys whose values differ between two snapshots, in visiting order.
    static std::vector<std::string> Changed(const ProfileSnapshot& before, const ProfileSnapshot& after) {
        std::vector<std::string> out;
        // The count comes from before alone, so after needs at least as many fields.
        for (size_t i = 0; i < before.fields_.size(); ++i)
            if (!(before.fields_[i].value == after.fields_[i].value)) out.push_back(before.fields_[i].key);
        return out;
    }

private:
    template <class T>
    void Add(const char* key, const T& value, const T& start, bool timeStamp = false) {
        // Taken before the push, the size is the index the new field is about to get.
        index_[key] = fields_.size();
        fields_.push_back({key, value, start, timeStamp});
    }
    std::vector<ProfileField> fields_;
    std::map<std::string, size_t> index_;
};

}  // namespace profile_test
