/*
 * Turns a gift code's reward list into JSON and back, and pays it into the profile. FromJson
 * checks the shape and the number range, then leaves the meaning to Problem, which Grant asks
 * again because the lists are public and can be filled without FromJson. ToJson writes the lists
 * unchecked.
 */
#include "meta/events/GiftCode.h"

#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "game/profile/GameManager.h"

namespace events {

bool IsRewardCode(int code) {
    switch (code) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 9:
        case 14:
        case 15:
        case 153:
        case 3006:
        case 4000:
            return true;
        default:
            // Codes in the gaps are refused: 8, 10 to 13 and 106, for example.
            return (code >= 100 && code <= 105) || (code >= 150 && code <= 152) ||
                   (code >= 200 && code <= 231) || (code >= 300 && code <= 310) ||
                   (code >= 3000 && code <= 3002);
    }
}

std::string GiftCode::ToJson() const {
    nlohmann::ordered_json j;
    j["_id"] = _id;
    j["_count"] = _count;
    return j.dump();
}

std::optional<GiftCode> GiftCode::FromJson(const std::string& text, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<GiftCode> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    GiftCode record;
    for (auto [name, list] : {std::pair{"_id", &record._id}, std::pair{"_count", &record._count}}) {
        const auto it = j.find(name);
        if (it == j.end() || !it->is_array()) return fail(std::string("no list \"") + name + "\"");
        for (const auto& v : *it) {
            if (!v.is_number_integer())
                return fail(std::string("\"") + name + "\" holds a value that is not a whole number");
            // Read as 64 bits first, so that 3000000000 is refused by the range test instead of
            // being changed by the narrowing to int.
            const auto n = v.get<int64_t>();
            if (n < INT32_MIN || n > INT32_MAX)
                return fail(std::string("\"") + name + "\" holds a value out of range");
            list->push_back(static_cast<int>(n));
        }
    }
    std::string problem = record.Problem();
    if (!problem.empty()) return fail(std::move(problem));
    return record;
}

std::string GiftCode::Problem() const {
    if (_id.size() != _count.size())
        return "the lists differ in length (" + std::to_string(_id.size()) + " codes, " +
               std::to_string(_count.size()) + " counts)";
    // The length test above makes _count[i] valid here. Empty lists pass, and a code may appear
    // more than once.
    for (size_t i = 0; i < _id.size(); ++i) {
        if (!IsRewardCode(_id[i])) return "unknown reward code " + std::to_string(_id[i]);
        if (_count[i] < 1 || _count[i] > kMaxCount)
            return "count " + std::to_string(_count[i]) + " of code " + std::to_string(_id[i]) +
                   " out of range";
    }
    return {};
}

bool GiftCode::Grant(GameManager& profile) const {
    // The whole record is checked before the first pair is paid, so a bad last pair cannot leave
    // the earlier ones granted.
    if (!Problem().empty()) return false;
    for (size_t i = 0; i < _id.size(); ++i) profile.CheckTypeReWard(_id[i], _count[i]);
    return true;
}

}  // namespace events
