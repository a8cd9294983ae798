#pragma once
// The profile screen's rules as plain functions over the profile: the figures it shows (currencies, team
// experience, cups, the id line, the arena record and medal), which account the profile is bound to, the
// cloud copies whose talents must be reset on download, and the names the player never chose.
// The screen only calls these and draws the result.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class GameManager;

namespace ProfileRules {

// Every stage of the three difficulties holds one cup: the total the cup line shows.
inline constexpr int kCupsTotal = 216;
// Team level 70 and above shows the max text and a full bar.
inline constexpr int kMaxShownTeamLevel = 70;
// Each medal spans 15 arena stars; from 105 stars on, the last medal shows a counter.
inline constexpr int kStarsPerMedal = 15;
inline constexpr int kMedals = 7;
inline constexpr int kCounterFrom = 105;
inline constexpr int kEmptyStar = 3;
inline constexpr int kStarsInRow = 5;

// Coins, gems, soul stones and energy: whole numbers with dots between thousands (1.234.567).
std::string Amount(long long value);

// The team experience line: the max text (maxed) and a full bar, or "exp/cap" and exp / cap.
struct Experience {
    bool maxed = false;
    std::string text;  // "exp/cap" when not maxed
    float fill = 0;
};
Experience TeamExperience(int levelTeam, int expTeam);

// Cups collected over all stages and difficulties: a stage counts once a difficulty for each difficulty
// whose flag is not 0; the hard and hell lists count only as far as the easy list goes.
int CountCups(const std::vector<int>& easy, const std::vector<int>& hard, const std::vector<int>& hell);
std::string CupLine(int cups);

// "ID:" and the account id; empty when no account is bound (the screen shows the not-bound text then).
std::string IdLine(const std::string& userId);
// The arena rank, "--" while unranked (0).
std::string RankText(int rankArena);

// The arena medal of a star count: the medal picture (0 to 6); either the row of five stars, each the
// star picture of its colour (0 to 2) or the empty one (3), or, from 105 stars, the counter above the last
// medal (105 stars show 1).
struct Medal {
    int medal = 0;
    bool counter = false;
    int counterValue = 0;
    int stars[kStarsInRow] = {kEmptyStar, kEmptyStar, kEmptyStar, kEmptyStar, kEmptyStar};
};
Medal MedalOf(int countStarArena);

// The account id the profile is bound to: the games service's player id when signed in with it, else the
// social network's user id when signed in with that; empty when neither.
std::string BoundId(const GameManager& profile);

// A cloud copy written by versions 1.0.1 and before carries talents of the old tree, which are reset on
// download. Versions compare as numbers, part by part (1.0.12 is newer than 1.0.1); a version text that is
// not dotted whole numbers is not old.
bool ResetsTalents(std::string_view version);

// A name the player never chose (empty, or the built-in "user_..."): registration asks for one first.
bool NeedsName(const std::string& userName);

}  // namespace ProfileRules
