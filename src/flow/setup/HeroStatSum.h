#pragma once
// HeroStatSum: what a hero's stats are summed from, and the steps that sum them, shared by the battle's
// stat calculator (SetDataRavudeGamePlay) and the one of the screens outside battle
// (meta/ravude/SetDataRavude): the worn items with their special affixes, awakening and artifact affixes,
// the set bonuses with the full-set mission, the talents, the support talent 12's item boost and the
// awakening rows of the hero's quality. Where the two differ, the Rules a sum is made with say how.
#include <array>
#include <memory>
#include <vector>

class HeroAttribute;
class HeroInfo;
class HeroStat;
class ItemController;

class HeroStatSum {
public:
    struct Rules {
        float critDamageStart;      // the crit-damage percent a sum starts from
        float atkAfterStart;        // the back-stab percent a sum starts from
        bool battleArtifactKinds;   // artifact kinds 12 to 17 (damage reductions, experience, gold) count
        bool recordsWornExtras;     // the worn red item's level and the artifact are recorded
        float supportBoostCrit;     // the crit percent of support talent 12's item boost, at every level
        bool talentDamageReceived;  // the talents' damage-received and damage-reduction lines count
        bool cooldownTalentWithPercent;  // the cooldown talent adds the cooldown percent of the specials too
    };
    static constexpr Rules kInBattle{150, 100, true, true, 5, true, true};
    static constexpr Rules kOffBattle{0, 0, false, false, 15, false, false};

    explicit HeroStatSum(const Rules& rules);

    void CalculateArtifact(int kind, int attArtifact);
    // The set bonuses of the counted pieces; recordFullSet: a full set also records mission 62.
    void CalculateSet(bool recordFullSet = true);
    void CongSet(int levelID, int combo);
    void CongAwekening(int idHr, int quality, int levelquality);
    void CheckMissionSystem(int levelID);
    static std::shared_ptr<ItemController> GetListItemByID(
        int id, const std::vector<std::shared_ptr<ItemController>>& list);

    // Accumulators.
    float atk = 0, armor = 0, hp = 0, crit = 0, critDamage = 0, speed = 0, atkSpeed = 0, antiMagic = 0,
          dodge = 0, timeCd = 0;
    // Percent fields; the damage received and the reductions count in battle only.
    float percentAtk = 0, percentHp = 0, percentArmor = 0, percentCritRate = 0, percentSpeed = 0,
          percentAntiMagic = 0, percentDodge = 0, percentCritDamage = 0, percentAtkSpeed = 0, percentExp = 0,
          percentGold = 0, percentCDSkill = 0, percentAtkAfter = 0, percentReduceTimeEff = 0,
          percentReceive = 100, percentReduceBossDmg = 100, percentReduceCritDmg = 100,
          percentReduceMeleeDmg = 100, percentReduceRangeDmg = 100;
    // The worn red item's level and the artifact's wearer and level (-1, -1 and 0 when not recorded).
    int idRedItem = -1;
    int idArtifact = -1;
    int levelArtifiact = 0;
    std::array<int, 13> dem{};  // worn pieces by item level, for the set bonuses
    std::shared_ptr<ItemController> itemAll;
    float iHP = 0, iAtk = 0, iArmor = 0, curHP = 0, curAtk = 0, curArmor = 0;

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

protected:
    // Every field above back to where a sum starts.
    void ResetSums();
    // The items hero idHr wears (the profile's bag): each piece's stats, an artifact's open affixes.
    void AddWornItems(int idHr);
    // An item's main and sub stats, its special affix and set piece, and its awakening bonus if asked.
    void AddItem(const ItemController& it, bool awakening);
    // The talent groups (attack, defence, support); experienceAndGold: the support talents 0 and 1 count.
    void AddTalents(const std::vector<int>& a, const std::vector<int>& d, const std::vector<int>& s,
                    bool experienceAndGold);
    // The profile's support talent 12 raises the item sums by its percent (crit by the rule's).
    void SupportTalentBoost();
    // Every item sum cut by that percent.
    void CutItems(float percent);
    // The hero row's base values, the awakening rows up to the hero's quality and level of quality, and
    // the growth per level of that quality; returns the quality.
    int AddAwakeningAndGrowth(int idHr, const HeroInfo& info, const HeroStat& row,
                              const HeroAttribute& growth);
    // The level of talent k of a group, held to the four-entry tables; 0 when the group has no such talent.
    static int TalentLevel(const std::vector<int>& group, size_t k);

private:
    Rules rules_;
};
