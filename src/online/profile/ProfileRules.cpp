/*
 * Turns plain profile values into the texts, fractions, medal layout and yes/no answers the caller
 * shows or acts on. The functions keep no state and change nothing in the profile, so they can be
 * called in any order. The team experience cap comes from the hero balance tables and the number
 * formatting from the services; the rest is worked out here. ResetsTalents first has VersionParts
 * split its text, then compares the numbers.
 */
#include "online/profile/ProfileRules.h"

#include <algorithm>
#include <charconv>

#include "game/profile/GameManager.h"
#include "game/profile/HeroBalanceTables.h"
#include "services/NumberFormat.h"

namespace ProfileRules {

namespace {

// The dotted whole numbers of a version text; false when it is not one.
bool VersionParts(std::string_view text, std::vector<long long>& parts) {
    if (text.empty()) return false;
    size_t at = 0;
    while (true) {
        const size_t dot = text.find('.', at);
        const std::string_view part = text.substr(at, dot == std::string_view::npos ? text.npos : dot - at);
        long long value = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The number must fill the whole part, so "1..2", "1." and "1.0b" all fail. Parts read
        // before the failure stay in the list, so use it only after true.
        if (part.empty() || ec != std::errc() || end != part.data() + part.size() || value < 0) return false;
        parts.push_back(value);
        if (dot == std::string_view::npos) return true;
        at = dot + 1;
    }
}

}  // namespace

std::string Amount(long long value) {
    return services::NumberFormat::Thousands(static_cast<int64_t>(value));
}

Experience TeamExperience(int levelTeam, int expTeam) {
    Experience out;
    if (levelTeam >= kMaxShownTeamLevel) {
        out.maxed = true;
        out.fill = 1;
        return out;
    }
    // A level below 1 (a damaged save) reads the first cap.
    const auto& caps = HeroBalanceTables::maxExpLevelTeam;
    // Level 1 reads entry 0; a level past the end of the table reads the last entry.
    const float cap =
        caps[static_cast<size_t>(std::clamp(levelTeam - 1, 0, static_cast<int>(caps.size()) - 1))];
    out.text = std::to_string(expTeam) + "/" + services::NumberFormat::Shortest(cap);
    out.fill = cap > 0 ? static_cast<float>(expTeam) / cap : 0.0f;
    return out;
}

int CountCups(const std::vector<int>& easy, const std::vector<int>& hard, const std::vector<int>& hell) {
    int cups = 0;
    for (size_t i = 0; i < easy.size(); ++i) {
        cups += easy[i] != 0;
        cups += i < hard.size() && hard[i] != 0;
        cups += i < hell.size() && hell[i] != 0;
    }
    return cups;
}

std::string CupLine(int cups) {
    return std::to_string(cups) + "/" + std::to_string(kCupsTotal);
}

std::string IdLine(const std::string& userId) {
    return userId.empty() ? std::string() : "ID:" + userId;
}

std::string RankText(int rankArena) {
    return rankArena != 0 ? std::to_string(rankArena) : "--";
}

Medal MedalOf(int s) {
    Medal out;
    // 37 stars: medal 37 / 15 = 2, k = 7, colour 7 / 5 = 1, and 7 % 5 = 2 lights stars 0 to 2,
    // giving 1, 1, 1, 3, 3. From 105 on, c stays 104, which keeps the last medal, 6.
    const int c = s < kCounterFrom ? std::max(s, 0) : kCounterFrom - 1;
    out.medal = c / kStarsPerMedal;
    if (s >= kCounterFrom) {
        out.counter = true;
        out.counterValue = s - (kCounterFrom - 1);
        return out;
    }
    const int k = c % kStarsPerMedal;
    const int colour = k / kStarsInRow;
    for (int j = 0; j < kStarsInRow; ++j) out.stars[j] = j <= k % kStarsInRow ? colour : kEmptyStar;
    return out;
}

std::string BoundId(const GameManager& p) {
    // An empty id for the current sign-in gives an empty result; the other account's id is not
    // tried.
    if (p.isLogin == 3 && !p.userGGId.empty()) return p.userGGId;
    if (p.isLogin == 2 && !p.userFBId.empty()) return p.userFBId;
    return {};
}

bool ResetsTalents(std::string_view version) {
    std::vector<long long> parts;
    if (!VersionParts(version, parts)) return false;
    const long long last[] = {1, 0, 1};  // the last version of the old talent tree
    // Missing parts count as 0: "1.0" reads as 1.0.0 and is old, while "1.1" is settled as newer
    // at its second part.
    for (size_t i = 0; i < 3; ++i) {
        const long long part = i < parts.size() ? parts[i] : 0;
        if (part != last[i]) return part < last[i];
    }
    for (size_t i = 3; i < parts.size(); ++i)
        if (parts[i] != 0) return false;  // 1.0.1.x is after 1.0.1
    return true;
}

bool NeedsName(const std::string& userName) {
    return userName.empty() || userName.find("user_") != std::string::npos;
}

}  // namespace ProfileRules
