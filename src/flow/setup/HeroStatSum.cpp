/*
 * Adds up a hero's stats from worn items, artifact affixes, set bonuses, quality rows and talents.
 * Flat amounts and percents are kept in separate sums, and most percents are only collected here,
 * not applied. Almost every method adds to the same fields, so ResetSums has to run before each
 * new hero, or the last hero's amounts stay in. AddWornItems also counts set pieces in dem, which
 * CalculateSet reads afterwards. The rules given at construction decide which extras count and
 * where two of the percents start.
 */
#include "flow/setup/HeroStatSum.h"

#include <algorithm>
#include <cmath>

#include "game/data/DataController.h"
#include "game/profile/GameManager.h"

namespace {

// Drops the fraction towards zero: 2.7 becomes 2 and -2.7 becomes -2.
float Trunc(float v) {
    return std::trunc(v);
}

}  // namespace

HeroStatSum::HeroStatSum(const Rules& rules) : rules_(rules) {
    percentCritDamage = rules_.critDamageStart;
    percentAtkAfter = rules_.atkAfterStart;
}

// A talent missing from the group counts as level 0, and stored values are held to 0 to 3, so the
// result can index the four-step talent tables directly.
int HeroStatSum::TalentLevel(const std::vector<int>& group, size_t k) {
    if (k >= group.size()) return 0;
    return std::clamp(group[k], 0, 3);
}

void HeroStatSum::ResetSums() {
    atk = armor = hp = crit = critDamage = speed = atkSpeed = antiMagic = dodge = timeCd = 0;
    percentAtk = percentHp = percentArmor = percentCritRate = percentSpeed = percentAntiMagic = percentDodge =
        percentAtkSpeed = percentExp = percentGold = percentCDSkill = percentReduceTimeEff = 0;
    // These two start from the rules rather than from zero, just as in the constructor.
    percentCritDamage = rules_.critDamageStart;
    percentAtkAfter = rules_.atkAfterStart;
    // Damage received starts at 100 percent because talents and artifacts subtract from it: a 15
    // percent reduction leaves 85.
    percentReceive = 100;
    percentReduceBossDmg = percentReduceCritDmg = percentReduceMeleeDmg = percentReduceRangeDmg = 100;
    idRedItem = -1;
    idArtifact = -1;
    levelArtifiact = 0;
    dem.fill(0);
    iHP = iAtk = iArmor = curHP = curAtk = curArmor = 0;
    itemAll.reset();
}

void HeroStatSum::AddWornItems(int idHr) {
    const auto& bag = DataController::Get().ItemBags;
    for (const auto& worn : bag) {
        if (!worn || worn->isUse != idHr) continue;
        // The lookup returns the first bag entry with this ItemID, so ids must be unique in the
        // bag for it to be the worn one. itemAll keeps pointing at the last item handled after the
        // loop.
        itemAll = GetListItemByID(worn->ItemID, bag);
        if (!itemAll) continue;
        const ItemController& it = *itemAll;
        // An artifact gives only its unlocked affixes. The continue at the end of this branch
        // keeps it out of AddItem, so its plain stats, awakening and set count play no part.
        if (it.type == 2) {
            if (rules_.recordsWornExtras) {
                // The artifact is recorded under the hero's id, not the item's, and its level
                // counts from 0: item level 1 is stored as 0.
                idArtifact = idHr;
                levelArtifiact = it.levelItem - 1;
            }
            for (size_t i = 0; i < 5; ++i) {  // five affix slots, each open from its unlock level
                // A locked slot is skipped and the later ones are still tried, whereas running
                // past either affix list ends the loop, since later slots would be out of range
                // too.
                if (GameManager::levelConditionArtifact[i] > it.levelItem) continue;
                if (i >= it.idArtifact.size() || i >= it.attributeArtifact.size()) break;
                CalculateArtifact(it.idArtifact[i], it.attributeArtifact[i]);
            }
            continue;
        }
        AddItem(it, true);
        if (rules_.recordsWornExtras && it.type == 1) idRedItem = it.levelID;
    }
}

// Adds one item's flat stats, then its special bonus, its awakening bonus and its set count.
// Attack and armour lose their fraction per item, before summing: two items of 15.6 attack add 30,
// not 31. Health and the other stats keep theirs.
void HeroStatSum::AddItem(const ItemController& it, bool awakening) {
    hp += it.HP + it.subHP;
    atk += Trunc(it.ATK + static_cast<float>(it.subATK));
    armor += Trunc(it.Armor + static_cast<float>(it.subArmor));
    antiMagic += it.AntiMagic + it.subAntiMagic;
    dodge += it.Dodge + it.subDodge;
    speed += it.Speed + it.subSpeed;
    atkSpeed += it.AtkSpeed + it.subAtkSpeed;
    crit += it.Crit + it.subCrit;
    critDamage += it.CritDamage;
    if (it.colour == 2) {
        const float p = static_cast<float>(it.percentSpecial);
        // The position in this array is the special id, so the order must not change: id 7 raises
        // dodge and id 12 crit damage. Null marks an id without a field.
        float* special[] = {&percentAtk,
                            &percentHp,
                            &percentArmor,
                            &percentCritRate,
                            &percentSpeed,
                            &percentAntiMagic,
                            nullptr,
                            &percentDodge,
                            nullptr,
                            &percentExp,
                            &percentGold,
                            &percentCDSkill,
                            &percentCritDamage,
                            &percentReduceTimeEff,
                            &percentAtkAfter,
                            &percentAtkSpeed};
        // 6 and 8 have no field.
        if (it.idSpecial >= 0 && static_cast<size_t>(it.idSpecial) < std::size(special))
            if (float* f = special[it.idSpecial]) *f += p;
    }
    if (awakening && it.levelAwaken >= 1 &&
        static_cast<size_t>(it.levelAwaken) < GameManager::percentItemAwaken.size()) {
        const float a = GameManager::percentItemAwaken[static_cast<size_t>(it.levelAwaken)];
        // Here the position is the item type: type 0 raises attack and type 7 health, while types
        // 1 and 2 gain nothing from awakening. Level 0 and levels beyond the table are already
        // ruled out above.
        float* byType[] = {&percentAtk,      nullptr,       nullptr,    &percentDodge,    &percentCritDamage,
                           &percentCritRate, &percentArmor, &percentHp, &percentAntiMagic};
        if (it.type >= 0 && static_cast<size_t>(it.type) < std::size(byType))
            if (float* f = byType[it.type]) *f += a;
    }
    // Only types 3 to 8 count as set pieces, and levelID names the set. These are six types, so
    // one item of each completes a set of six.
    if (it.type >= 3 && it.type <= 8 && it.levelID >= 0 && static_cast<size_t>(it.levelID) < dem.size())
        dem[static_cast<size_t>(it.levelID)] += 1;
}

// Adds one affix to the sum its kind selects, flat or percent.
void HeroStatSum::CalculateArtifact(int kind, int attArtifact) {
    const float v = static_cast<float>(attArtifact);
    switch (kind) {
        case 1:
            atk += v;
            break;
        case 2:
            percentAtk += v;
            break;
        case 3:
            percentAtkSpeed += v;
            break;
        case 4:
            crit += v;
            break;
        case 5:
            critDamage += v;
            break;
        case 6:
            hp += v;
            break;
        case 7:
            percentHp += v;
            break;
        case 8:
            armor += v;
            break;
        case 9:
            antiMagic += v;
            break;
        case 10:
            dodge += v;
            break;
        case 11:
            percentSpeed += v;
            break;
        case 12:
            // Kinds 12 to 14 lower a multiplier that starts at 100, so a value of 12 leaves 88.
            // Together with 16 and 17 they count only when the rules ask for battle kinds.
            if (rules_.battleArtifactKinds) percentReduceMeleeDmg -= v;
            break;
        case 13:
            if (rules_.battleArtifactKinds) percentReduceRangeDmg -= v;
            break;
        case 14:
            if (rules_.battleArtifactKinds) percentReduceBossDmg -= v;
            break;
        case 16:
            if (rules_.battleArtifactKinds) percentExp += v;
            break;
        case 17:
            if (rules_.battleArtifactKinds) percentGold += v;
            break;
        case 18:
            percentCDSkill += v;
            break;
        default:
            break;  // 15 (elite damage) and unknown kinds have no field
    }
}

// The steps build on each other: four pieces give the first two bonuses and six give all three.
// The counts in dem must be complete before this runs, and a second call would add every bonus
// again.
void HeroStatSum::CalculateSet(bool recordFullSet) {
    for (int k = 0; k < static_cast<int>(dem.size()); ++k) {
        const int n = dem[static_cast<size_t>(k)];
        if (n >= 2) CongSet(k, 0);
        if (n >= 4) CongSet(k, 1);
        if (n >= 6) {
            CongSet(k, 2);
            if (recordFullSet) CheckMissionSystem(k);
        }
    }
}

void HeroStatSum::CongSet(int levelID, int combo) {
    // Only the size of idCsSet is tested, so CsSetItem must have at least as many rows.
    if (levelID < 0 || levelID >= static_cast<int>(GameManager::idCsSet.size()) || combo < 0 || combo > 2)
        return;
    const float v = GameManager::CsSetItem[static_cast<size_t>(levelID)][static_cast<size_t>(combo)];
    // The position is the bonus kind stored in idCsSet; a kind outside the array adds nothing.
    float* byKind[] = {&percentAtk,   &percentHp,        &percentSpeed,    &percentCritRate,
                       &percentArmor, &percentAntiMagic, &percentAtkSpeed, &percentDodge};
    const int kind = GameManager::idCsSet[static_cast<size_t>(levelID)][static_cast<size_t>(combo)];
    if (kind >= 0 && static_cast<size_t>(kind) < std::size(byKind)) *byKind[kind] += v;
}

// Adds the flat stats of one quality step. A step without a row is skipped, so gaps in the table
// do no harm.
void HeroStatSum::CongAwekening(int idHr, int quality, int levelquality) {
    auto row = DataController::Get().GetQualityAttributeHeroByID(idHr, quality, levelquality);
    if (!row) return;
    atk += row->attack;
    armor += row->armor;
    hp += row->hp;
    atkSpeed += row->atkSpeed;
    speed += row->speed;
    crit += row->crit;
    dodge += row->dodge;
}

// Scales the sums as they stand, so anything added later is not boosted. With 10 percent, 205
// health becomes 225.5 and is cut to 225. Crit uses its own percent from the rules, and without
// the talent nothing changes, not even the fractions.
void HeroStatSum::SupportTalentBoost() {
    const int t12 = TalentLevel(GameManager::Get().levelTalentSupportFake, 12);
    if (t12 <= 0) return;
    const float p = static_cast<float>(percentSup12[static_cast<size_t>(t12)]);
    for (float* x : {&hp, &atk, &armor, &antiMagic, &dodge, &speed, &atkSpeed}) *x = Trunc(*x + *x * p / 100);
    crit = Trunc(crit + crit * rules_.supportBoostCrit / 100);
}

// Lowers the flat sums gathered so far: 10 percent off 205 gives 184.5, cut to 184. Crit damage
// and the percent sums are left as they are.
void HeroStatSum::CutItems(float percent) {
    for (float* x : {&hp, &atk, &armor, &antiMagic, &dodge, &speed, &atkSpeed, &crit})
        *x = Trunc(*x - *x * percent / 100);
}

void HeroStatSum::AddTalents(const std::vector<int>& a, const std::vector<int>& d, const std::vector<int>& s,
                             bool experienceAndGold) {
    // Reads the table entry for the level of talent k in one of the three groups. Level 0 reads
    // entry 0 rather than skipping the addition.
    auto at = [](const auto& table, const std::vector<int>& group, size_t k) {
        return table[static_cast<size_t>(TalentLevel(group, k))];
    };
    atkSpeed += at(atkSpeedIncrease, a, 0);
    atk += at(atkIncrease, a, 1);
    percentCritRate += at(critRateIncrease, a, 6);
    percentAtk += at(percentAtkIncrease, a, 7);
    percentAtkSpeed += at(percentAtkSpeedIncrease, a, 8);
    // Folds the whole crit damage percent into critDamage, so items, artifacts and sets have to be
    // summed first. With 20 flat, 150 percent and a talent of 10 the result is 180; calling this
    // twice would count the percent twice.
    critDamage = critDamage + (percentCritDamage + at(percentCritDamageIncrease, a, 12));
    hp += at(hpIncrease, d, 0);
    armor += at(armorIncrease, d, 1);
    percentSpeed += at(percentSpeedIncrease, d, 2);
    percentAntiMagic += at(percentAntiMagicIncrease, d, 5);
    percentDodge += at(percentDodgeIncrease, d, 6);
    // Defence talent 11 raises both armour and health, each from its own table.
    percentArmor += at(percentArmor11Increase, d, 11);
    percentHp += at(percentHp11Increase, d, 11);
    if (rules_.talentDamageReceived) {
        // Attack talent 7 works against defence talent 7: from 100, a defence value of 10 and an
        // attack value of 4 leave 94. The same attack talent also raised percentAtk above.
        percentReceive = percentReceive - (at(percentReceiveDamageDef, d, 7) -
                                           static_cast<float>(at(percentReceiveDamg, a, 7)));
        percentReduceBossDmg -= at(percentReduceBossDmgIncrease, d, 3);
        percentReduceCritDmg -= at(percentReduceCritDmgIncrease, d, 4);
        percentReduceMeleeDmg -= at(percentReduceMeleeDmgIncrease, d, 8);
        percentReduceRangeDmg -= at(percentReduceRangeDmgIncrease, d, 8);
    }
    if (experienceAndGold) {
        percentExp += at(percentExpIncrease, s, 0);
        percentGold += at(percentGoldIncrease, s, 1);
    }
    // One rule set folds the collected cooldown percent into timeCd here, as with crit damage; the
    // other adds the talent alone and leaves percentCDSkill separate.
    if (rules_.cooldownTalentWithPercent)
        timeCd = timeCd + (percentCDSkill + at(timeCdIncrease, s, 9));
    else
        timeCd += at(timeCdIncrease, s, 9);
}

int HeroStatSum::AddAwakeningAndGrowth(int idHr, const HeroInfo& info, const HeroStat& row,
                                       const HeroAttribute& growth) {
    curHP = row.curHP;
    curAtk = static_cast<float>(row.curAtk);
    curArmor = row.curArmor;
    // Held to the range of levelMax, which is indexed below; the growth gains and the return value
    // use this held quality, not the stored one.
    const int quality = std::clamp(info.quality, 0, static_cast<int>(levelMax.size()) - 1);
    // Quality steps add up: every lower quality counts with all its levels, the hero's own only up
    // to levelQuality. A hero at quality 2, level 1 thus gets all rows of qualities 0 and 1 and,
    // of quality 2, levels 0 and 1.
    for (int q = 0; q <= quality; ++q)
        for (int lq = 0; lq <= levelMax[static_cast<size_t>(q)]; ++lq)
            if (q < quality || lq <= info.levelQuality) CongAwekening(idHr, q, lq);
    iHP = growth.HpGain(quality);
    iAtk = growth.AttackGain(quality);
    iArmor = growth.ArmorGain(quality);
    return quality;
}

// Maps a completed set to a progress number, mostly in pairs of sets: 0 gives 1, sets 1 and 2 give
// 6, 7 and 8 give 20. Sets above 8 record nothing.
void HeroStatSum::CheckMissionSystem(int levelID) {
    int progress = -1;
    if (levelID == 0)
        progress = 1;
    else if (levelID <= 2)
        progress = 6;
    else if (levelID <= 4)
        progress = 11;
    else if (levelID <= 6)
        progress = 15;
    else if (levelID <= 8)
        progress = 20;
    if (progress < 0) return;
    // A profile without mission 62 has nothing to record.
    if (auto mission = DataController::Get().GetMissionMainByID(62))
        mission->progress = static_cast<float>(progress);
}

// Returns the first match as a shared pointer, so changes made through it reach the item in the
// list. Empty entries are skipped, and an unknown id gives null, which AddWornItems tests for.
std::shared_ptr<ItemController> HeroStatSum::GetListItemByID(
    int id, const std::vector<std::shared_ptr<ItemController>>& list) {
    for (const auto& item : list)
        if (item && item->ItemID == id) return item;
    return nullptr;
}
