#pragma once
// GiftCode: the reward list a gift code carries, {"_id":[...],"_count":[...]} in its text form: the reward
// codes and the count of each, paired by index. The gift-code redeem reads it from the server's reply and
// the code maker writes it. A record read from text is checked before anything is granted from it: the
// two lists of equal length, every code one the reward switch knows, every count from 1 to kMaxCount.
#include <optional>
#include <string>
#include <vector>

class GameManager;

namespace events {

class GiftCode {
public:
    static constexpr int kMaxCount = 1000000;

    std::vector<int> _id;
    std::vector<int> _count;

    GiftCode() = default;
    GiftCode(std::vector<int> id, std::vector<int> count) : _id(std::move(id)), _count(std::move(count)) {}

    std::string ToJson() const;
    // The record of a text, or none with `error` saying why (not JSON, a list missing or not of whole
    // numbers, the lists' lengths differing, an unknown code, a count out of range).
    static std::optional<GiftCode> FromJson(const std::string& text, std::string* error = nullptr);
    // Why the record may not be granted, or empty when it may.
    std::string Problem() const;
    // Grants every pair through the reward switch; false and nothing granted when Problem() is not empty.
    bool Grant(GameManager& profile) const;

    bool operator==(const GiftCode&) const = default;
};

// A reward code the profile's reward switch credits.
bool IsRewardCode(int code);

}  // namespace events
