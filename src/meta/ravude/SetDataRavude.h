#pragma once
// SetDataRavude: a hero's stats outside battle, as the hero screens, the inventory and the team power
// show them. It sums them with the battle calculator's steps (flow/setup/HeroStatSum, shared with
// SetDataRavudeGamePlay) under the rules outside battle (HeroStatSum::kOffBattle):
//
//   - every field starts at 0, the crit-damage percent too (the battle starts it at 150), so a hero with
//     no bonus shows crit damage 0;
//   - an artifact's affixes of kinds 12 to 17 (damage reductions, experience, gold) add nothing, and kind
//     18 adds to the cooldown percent; no red item or artifact is recorded;
//   - the support talent 12 boost raises crit by 15 percent at every talent level (the battle: 5);
//   - the talents' damage-received lines are left out, and the cooldown talent adds to timeCd without the
//     cooldown percent;
//   - no potions, no rating caps, no hero-1 passive, no first-battle boost, no campaign challenges; the
//     item cut (isChallengeItem, percentDesItem) is this calculator's own and no code sets it;
//   - the attack speed sum reads the stat row's atkSpeed: the table's value, or the one the last battle
//     computation left in the shared row.
//
// It reads the profile and writes nothing into the stat rows; the one thing it changes is the full-set
// mission's progress, as the battle does.
//
// SetDataInfoBot sums a bot hero given whole (level, talents, hero record, items) for the arena-bot tool:
// every listed item counts, an artifact as a plain item, with no item awakening and no support talent
// 12 boost; no experience or gold talents; and the talents' crit, anti-magic and dodge percents apply
// once, to the item sums only, so awakening rows and the base row are not multiplied.
#include <array>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "flow/setup/SetDataRavudeGamePlay.h"
#include "game/data/TalentArena.h"

class HeroInfo;
class HeroStat;
class ItemController;

class SetDataRavude : public engine::Behaviour, public HeroStatSum {
public:
    SetDataRavude() : HeroStatSum(kOffBattle) {}

    // Sums hero idHr of the profile into the results; false (results all 0) when the hero has no record,
    // stat row or growth row.
    bool SetDataInfo(int idHr);
    // Sums a bot hero of id idHr at level LevelHeroBot; false (results all 0) without a stat or growth row.
    bool SetDataInfoBot(int idHr, int LevelHeroBot, const TalentArena& talentArena,
                        const HeroInfo& InfoheroBot,
                        const std::vector<std::shared_ptr<ItemController>>& listItem);
    // The results of the last call.
    const HeroTotals& Sums() const { return sums_; }

    // The power of one hero (0 without records) and of a team (slots of -1 skipped).
    int HeroPower(int idHr);
    int TeamPower(const std::vector<int>& team);

    void ChallengeItem();

    // The item cut of this calculator; never reset, and set by no code of the game.
    bool isChallengeItem = false;
    int percentDesItem = 0;

private:
    // percentsOnSums: crit, anti-magic and dodge take their percents on the sums with the row's values.
    void FillSums(const HeroStat& row, int level, bool percentsOnSums);

    HeroTotals sums_;
};
