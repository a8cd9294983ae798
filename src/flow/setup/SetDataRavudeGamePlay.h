#pragma once
// SetDataRavudeGamePlay: the battle hero stat calculator of a battle scene. SetDataInfo(idHr) combines,
// in a fixed order, the hero's worn items, set bonuses, the item boost and item challenge, talents,
// support potions, awakening rows, growth, base row, rating caps, the first-battle boost and the Hard/Hell
// penalties; the whole-number results go into the hero's shared HeroStat row and the percent multipliers
// stay in the calculator's fields, where the controller reads them before the next call.
//
// The campaign binds its challenges with SetCampaign; with none bound (every other mode) no potion is
// used and no challenge applies. All arithmetic is single precision, truncated toward zero where marked.
#include <array>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "flow/setup/HeroStatSum.h"
#include "game/data/TalentArena.h"

class HeroInfo;
class HeroStat;
class ItemController;
struct CampaignChallenges;

// A hero's plain sums as the screens outside battle show them (meta/ravude/SetDataRavude computes them
// by rules of its own) and the hero power rates them.
struct HeroTotals {
    int sumAtk = 0;
    float sumHp = 0, sumArmor = 0, sumSpeed = 0, sumAtkSpeed = 0, sumCrit = 0, sumAntiMagic = 0, sumDodge = 0,
          sumTimeCd = 0, critDamage = 0;
};

class SetDataRavudeGamePlay : public engine::Behaviour, public HeroStatSum {
public:
    static constexpr float kBaseCritDamage = HeroStatSum::kInBattle.critDamageStart;

    SetDataRavudeGamePlay() : HeroStatSum(kInBattle) {}

    // Computes hero idHr of the profile. False (and nothing written) when the hero has no record, stat row
    // or growth row; the fields then hold their start values.
    bool SetDataInfo(int idHr);

    // Computes one hero of the arena opponent's stored team from its record instead of the profile: its
    // level, talents, hero record and worn items. The opponent's hurt chance is 70 %, every listed item
    // counts (an artifact by its main and sub stats only), and neither challenges, potions, the item
    // boost, the boss-damage, experience and gold talents nor the specials' cooldown percent apply; the
    // artifact recorded by the last own hero stays. False (nothing written) without a stat or growth row.
    bool SetDataCompetitor(int idCompetitor, int LevelHeroBot, const TalentArena& talentArena,
                           const HeroInfo& InfoheroBot,
                           const std::vector<std::shared_ptr<ItemController>>& listItem);

    void ChallengeItem();
    void SetRedItem(int levelRedItem) { idRedItem = levelRedItem; }

    // The campaign's challenges; none outside the campaign.
    void SetCampaign(const CampaignChallenges* challenges) { _challenges = challenges; }
    bool HasCampaign() const { return _challenges != nullptr; }

    // The battle's own results, beside the sums.
    float speedTrust = 0, curAtkSpeed = 0;
    float percentLifeSteal = 0, percentHurt = 30;
    int idChangeSkin = 1;
    int indexCap = 0;
    std::shared_ptr<HeroInfo> _InfoHr;
    std::shared_ptr<HeroStat> _StatHr;
    // Support potions of this battle: set by the first hero computed, kept for the calculator's life.
    bool isAtkSupport = false, isHpSupport = false, isArmorSupport = false, isCritSupport = false,
         isSpeedSupport = false;

    static constexpr std::array<int, 6> capCritRate = {100, 400, 800, 2000, 3000, 4000};
    static constexpr std::array<int, 6> capEvasion = {100, 400, 700, 1500, 2500, 3500};
    static constexpr std::array<int, 6> capMagicResist = {100, 400, 700, 1200, 1800, 2700};

private:
    bool Accumulate(int idHr, int& level);
    void ResetFields(int level);
    // The final values from the sums at level L; passive: hero 1's passive by the record's skill 3.
    void Finish(int L, const HeroInfo& info, bool passive, bool firstBattleBoost);
    void UsePotions();
    void ApplyChallenges();

    const CampaignChallenges* _challenges = nullptr;
};
