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

#include "engine/Component.h"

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

class SetDataRavudeGamePlay : public engine::Behaviour {
public:
    static constexpr float kBaseCritDamage = 150;

    // Computes hero idHr of the profile. False (and nothing written) when the hero has no record, stat row
    // or growth row; the fields then hold their start values.
    bool SetDataInfo(int idHr);

    void CalculateArtifact(int idArtifact, int attArtifact);
    void CalculateSet();
    void CongSet(int levelID, int combo);
    void CongAwekening(int idHr, int quality, int levelquality);
    void ChallengeItem();
    void CheckMissionSystem(int levelID);
    void SetRedItem(int levelRedItem) { idRedItem = levelRedItem; }
    static std::shared_ptr<ItemController> GetListItemByID(
        int id, const std::vector<std::shared_ptr<ItemController>>& list);

    // The campaign's challenges; none outside the campaign.
    void SetCampaign(const CampaignChallenges* challenges) { _challenges = challenges; }
    bool HasCampaign() const { return _challenges != nullptr; }

    // Accumulators.
    float atk = 0, armor = 0, hp = 0, crit = 0, critDamage = 0, speed = 0, speedTrust = 0, atkSpeed = 0,
          antiMagic = 0, dodge = 0, timeCd = 0, curAtkSpeed = 0;
    // Percent fields.
    float percentAtk = 0, percentHp = 0, percentArmor = 0, percentCritRate = 0, percentAntiMagic = 0,
          percentDodge = 0, percentSpeed = 0, percentAtkSpeed = 0, percentExp = 0, percentGold = 0,
          percentCDSkill = 0, percentCritDamage = 150, percentAtkAfter = 100, percentReduceTimeEff = 0,
          percentLifeSteal = 0, percentReceive = 100, percentHurt = 30, percentReduceBossDmg = 100,
          percentReduceCritDmg = 100, percentReduceMeleeDmg = 100, percentReduceRangeDmg = 100;
    int idChangeSkin = 1;
    int idRedItem = -1;
    int idArtifact = -1;
    int levelArtifiact = 0;
    std::array<int, 13> dem{};
    int indexCap = 0;
    std::shared_ptr<ItemController> itemAll;
    std::shared_ptr<HeroInfo> _InfoHr;
    std::shared_ptr<HeroStat> _StatHr;
    float iHP = 0, iAtk = 0, iArmor = 0, curHP = 0, curAtk = 0, curArmor = 0;
    // Support potions of this battle: set by the first hero computed, kept for the calculator's life.
    bool isAtkSupport = false, isHpSupport = false, isArmorSupport = false, isCritSupport = false,
         isSpeedSupport = false;

    static constexpr std::array<int, 6> capCritRate = {100, 400, 800, 2000, 3000, 4000};
    static constexpr std::array<int, 6> capEvasion = {100, 400, 700, 1500, 2500, 3500};
    static constexpr std::array<int, 6> capMagicResist = {100, 400, 700, 1200, 1800, 2700};
    static constexpr std::array<int, 5> levelMax = {5, 5, 10, 10, 0};

    static constexpr std::array<int, 4> atkSpeedIncrease = {0, 10, 21, 32};
    static constexpr std::array<int, 4> atkIncrease = {0, 10, 15, 21};
    static constexpr std::array<int, 4> critRateIncrease = {0, 7, 10, 15};
    static constexpr std::array<int, 4> percentAtkIncrease = {0, 5, 7, 10};
    static constexpr std::array<int, 4> percentReceiveDamg = {0, 5, 5, 5};
    static constexpr std::array<float, 4> percentAtkSpeedIncrease = {0, 1.2f, 2.4f, 3.7f};
    static constexpr std::array<int, 4> percentCritDamageIncrease = {0, 8, 15, 22};
    static constexpr std::array<int, 4> hpIncrease = {0, 50, 100, 150};
    static constexpr std::array<int, 4> armorIncrease = {0, 5, 12, 20};
    static constexpr std::array<float, 4> percentSpeedIncrease = {0, 1.1f, 3.9f, 5.2f};
    static constexpr std::array<int, 4> percentReduceBossDmgIncrease = {0, 3, 8, 15};
    static constexpr std::array<int, 4> percentReduceCritDmgIncrease = {0, 8, 13, 20};
    static constexpr std::array<int, 4> percentAntiMagicIncrease = {0, 7, 13, 20};
    static constexpr std::array<int, 4> percentDodgeIncrease = {0, 3, 7, 11};
    static constexpr std::array<float, 4> percentReceiveDamageDef = {0, 3.5f, 4.9f, 7.1f};
    static constexpr std::array<float, 4> percentReduceMeleeDmgIncrease = {0, 2.7f, 5.9f, 10.3f};
    static constexpr std::array<float, 4> percentReduceRangeDmgIncrease = {0, 1.6f, 4.4f, 8.1f};
    static constexpr std::array<int, 4> percentArmor11Increase = {0, 3, 7, 12};
    static constexpr std::array<int, 4> percentHp11Increase = {0, 6, 9, 15};
    static constexpr std::array<int, 4> percentExpIncrease = {0, 15, 25, 40};
    static constexpr std::array<int, 4> percentGoldIncrease = {0, 5, 9, 15};
    static constexpr std::array<int, 4> timeCdIncrease = {0, 4, 10, 18};
    static constexpr std::array<int, 4> percentSup12 = {0, 5, 10, 20};

private:
    bool Accumulate(int idHr, int& level);
    void ResetFields(int level);
    void AddWornItems(int idHr);
    void AddTalents();
    void UsePotions();
    void ApplyChallenges();

    const CampaignChallenges* _challenges = nullptr;
};
