#pragma once
// The cup chest's rules as plain functions: which cup text a difficulty reads, the draw of an entry for a
// turned card, the amount an entry pays and its grant into the profile. The cup screen only calls these
// and draws the result.
#include <optional>
#include <string_view>
#include <vector>

#include "game/data/CupData.h"

class GameManager;

namespace cups {

// The card count of a cup; a cup text must hold at least this many entries.
inline constexpr int kCards = 3;

// The cup reward types of a cup entry (their own code list, not the reward codes).
enum Type { kCoin = 0, kGem = 1, kEnergy = 2, kStone = 3, kConditionA = 4, kConditionB = 5 };

// 1 on normal, 1.5 on hard, 2.5 on hell (1 for any other value).
double DifficultyFactor(int difficulty);

// The amount an entry pays: value × the difficulty factor, truncated, for coins, gems, energy and soul
// stones; the plain value for the condition materials.
int Amount(const CupInfo& entry, int difficulty);

// The parsed cup text, or none when it is not a cup: not the {"cup":[...]} form, fewer than three
// entries, or an entry of a type above 5 or a negative value (no card can pay those).
std::optional<CupData> Parse(std::string_view text);

// The entry a turned card draws from the entries not yet drawn (ascending), with r a whole number 0 to 99:
// of three, entry 0 below 45, entry 2 above 89, else entry 1; of two, entry 2 (when left) above 89 and the
// other one otherwise, or else the larger one above 49 and the smaller one otherwise; of one, that one.
// -1 when none is left.
int DrawEntry(const std::vector<int>& undrawn, int r);

// Credits an entry at a difficulty into the profile with its mission event and analytics, and gives the
// amount credited.
int Grant(GameManager& gm, const CupInfo& entry, int difficulty);

// Marks a stage's cup chest of a difficulty collected; nothing for a stage or difficulty out of range.
void MarkCollected(GameManager& gm, int difficulty, int stage);

}  // namespace cups
