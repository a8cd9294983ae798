#pragma once
// ProfileFieldVisitor: walks the stored fields of the player profile, each with its name (the store key)
// and its start value, in the order the device store writes them: the 114 numbers and texts, then the 47
// arrays and lists.
#include <string>
#include <vector>

class ProfileFieldVisitor {
public:
    virtual ~ProfileFieldVisitor() = default;
    virtual void Int(const char* key, int& field, int start) = 0;
    virtual void Float(const char* key, float& field, float start) = 0;
    // Texts; `timeStamp` marks the 19 time-stamp texts.
    virtual void Text(const char* key, std::string& field, const char* start, bool timeStamp) = 0;
    // Integer arrays and the two lists of comment ids, stored alike.
    virtual void IntArray(const char* key, std::vector<int>& field, const std::vector<int>& start) = 0;
    virtual void TextArray(const char* key, std::vector<std::string>& field,
                           const std::vector<std::string>& start) = 0;
};
