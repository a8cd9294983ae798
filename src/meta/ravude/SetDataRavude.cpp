#include "meta/ravude/SetDataRavude.h"

#include <algorithm>
#include <cmath>

#include "engine/Reflection.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "meta/ravude/SetPowerHero.h"

namespace {

float Trunc(float v) {
    return std::trunc(v);
}

// The level of talent k of a group, held to the four-entry tables; 0 when the group has no such talent.
int TalentLevel(const std::vector<int>& group, size_t k) {
    if (k >= group.size()) return 0;
    return std::clamp(group[k], 0, 3);
}

}  // namespace

void SetDataRavude::Reset() {
    atk = armor = hp = crit = critDamage = speed = atkSpeed = antiMagic = dodge = timeCd = 0;
    percentAtk = percentHp = percentArmor = percentCritRate = percentSpeed = percentAntiMagic = percentDodge =
        percentCritDamage = percentAtkSpeed = 0;
    percentExp = percentGold = percentCDSkill = percentAtkAfter = percentReduceTimeEff = 0;
    dem.fill(0);
    iHP = iAtk = iArmor = curHP = curAtk = curArmor = 0;
    itemAll.reset();
}

bool SetDataRavude::SetDataInfo(int idHr) {
    sums_ = HeroTotals{};
    const auto& levels = GameManager::Get().levelHero;
    const int L =
        idHr >= 0 && static_cast<size_t>(idHr) < levels.size() ? levels[static_cast<size_t>(idHr)] : 1;
    Reset();
    auto info = DataController::Get().GetHeroByID(idHr);
    auto row = DataController::Get().GetStatHeroByID(idHr);
    if (!info || !row || !DataController::Get().GetAttributeHeroByID(idHr)) return false;

    AddWornItems(idHr);
    CalculateSet();
    ChallengeItem();
    const GameManager& gm = GameManager::Get();
    AddTalents(gm.levelTalentAtkFake, gm.levelTalentDefFake, gm.levelTalentSupportFake, true);
    AddAwakeningAndGrowth(idHr, *info, *row);
    FillSums(*row, L, true);
    return true;
}

bool SetDataRavude::SetDataInfoBot(int idHr, int LevelHeroBot, const TalentArena& talentArena,
                                   const HeroInfo& InfoheroBot,
                                   const std::vector<std::shared_ptr<ItemController>>& listItem) {
    sums_ = HeroTotals{};
    Reset();
    auto row = DataController::Get().GetStatHeroByID(idHr);
    if (!row || !DataController::Get().GetAttributeHeroByID(idHr)) return false;

    for (const auto& listed : listItem) {
        if (!listed) continue;
        itemAll = Calc::GetListItemByID(listed->ItemID, listItem);
        if (itemAll) AddItem(*itemAll, false);
    }
    CalculateSet();
    AddTalents(talentArena.talentAttack, talentArena.talentDefense, talentArena.talentSupport, false);
    // The percents go on the item sums only.
    crit = Trunc(crit + crit * percentCritRate / 100);
    antiMagic = Trunc(antiMagic + antiMagic * percentAntiMagic / 100);
    dodge = Trunc(dodge + dodge * percentDodge / 100);
    AddAwakeningAndGrowth(idHr, InfoheroBot, *row);
    FillSums(*row, LevelHeroBot, false);
    return true;
}

void SetDataRavude::AddAwakeningAndGrowth(int idHr, const HeroInfo& info, const HeroStat& row) {
    auto growth = DataController::Get().GetAttributeHeroByID(idHr);
    curHP = row.curHP;
    curAtk = static_cast<float>(row.curAtk);
    curArmor = row.curArmor;
    const int quality = std::clamp(info.quality, 0, static_cast<int>(Calc::levelMax.size()) - 1);
    for (int q = 0; q <= quality; ++q)
        for (int lq = 0; lq <= Calc::levelMax[static_cast<size_t>(q)]; ++lq)
            if (q < quality || lq <= info.levelQuality) CongAwekening(idHr, q, lq);
    iHP = growth->HpGain(quality);
    iAtk = growth->AttackGain(quality);
    iArmor = growth->ArmorGain(quality);
}

void SetDataRavude::FillSums(const HeroStat& row, int L, bool percentsOnSums) {
    const float m = static_cast<float>(L < 2 ? 0 : L - 1);
    HeroTotals& t = sums_;
    {
        const float x = curAtk + atk + iAtk * m;
        t.sumAtk = static_cast<int>(Trunc(x + x * percentAtk / 100));
    }
    {
        const float x = curHP + hp + iHP * m;
        t.sumHp = Trunc(x + x * percentHp / 100);
    }
    {
        const float x = curArmor + armor + iArmor * m;
        t.sumArmor = Trunc(x + x * percentArmor / 100);
    }
    {
        const float s = speed + row.curSpeed;
        t.sumSpeed = s + Trunc(s * percentSpeed / 100);
    }
    // The row's attack speed: the table's, or what the last battle computation wrote there.
    t.sumAtkSpeed = row.curAtkSpeed + atkSpeed / 1000 + row.atkSpeed * percentAtkSpeed / 100;
    {
        const float c = crit + row.curCrit;
        t.sumCrit = percentsOnSums ? Trunc(c + c * percentCritRate / 100) : c;
    }
    {
        const float a = antiMagic + row.curAntiMagic;
        t.sumAntiMagic = percentsOnSums ? a + a * percentAntiMagic / 100 : a;
    }
    {
        const float d = dodge + row.curDodge;
        t.sumDodge = percentsOnSums ? d + d * percentDodge / 100 : d;
    }
    t.sumTimeCd = timeCd + row.curTimecd + row.iTimecd * m;
    t.critDamage = critDamage;
}

void SetDataRavude::AddWornItems(int idHr) {
    const auto& bag = DataController::Get().ItemBags;
    for (const auto& worn : bag) {
        if (!worn || worn->isUse != idHr) continue;
        itemAll = Calc::GetListItemByID(worn->ItemID, bag);
        if (!itemAll) continue;
        const ItemController& it = *itemAll;
        if (it.type == 2) {
            for (size_t i = 0; i < 5; ++i) {  // five affix slots, each open from its unlock level
                if (GameManager::levelConditionArtifact[i] > it.levelItem) continue;
                if (i >= it.idArtifact.size() || i >= it.attributeArtifact.size()) break;
                CalculateArtifact(it.idArtifact[i], it.attributeArtifact[i]);
            }
            continue;
        }
        AddItem(it, true);
    }
}

void SetDataRavude::AddItem(const ItemController& it, bool awakening) {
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
        switch (it.idSpecial) {
            case 0:
                percentAtk += p;
                break;
            case 1:
                percentHp += p;
                break;
            case 2:
                percentArmor += p;
                break;
            case 3:
                percentCritRate += p;
                break;
            case 4:
                percentSpeed += p;
                break;
            case 5:
                percentAntiMagic += p;
                break;
            case 7:
                percentDodge += p;
                break;
            case 9:
                percentExp += it.percentSpecial;
                break;
            case 10:
                percentGold += it.percentSpecial;
                break;
            case 11:
                percentCDSkill += it.percentSpecial;
                break;
            case 12:
                percentCritDamage += p;
                break;
            case 13:
                percentReduceTimeEff += it.percentSpecial;
                break;
            case 14:
                percentAtkAfter += it.percentSpecial;
                break;
            case 15:
                percentAtkSpeed += p;
                break;
            default:
                break;  // 6 and 8 have no field
        }
    }
    if (awakening && it.levelAwaken >= 1 &&
        static_cast<size_t>(it.levelAwaken) < GameManager::percentItemAwaken.size()) {
        const float a = GameManager::percentItemAwaken[static_cast<size_t>(it.levelAwaken)];
        switch (it.type) {
            case 0:
                percentAtk += a;
                break;
            case 3:
                percentDodge += a;
                break;
            case 4:
                percentCritDamage += a;
                break;
            case 5:
                percentCritRate += a;
                break;
            case 6:
                percentArmor += a;
                break;
            case 7:
                percentHp += a;
                break;
            case 8:
                percentAntiMagic += a;
                break;
            default:
                break;
        }
    }
    if (it.type >= 3 && it.type <= 8 && it.levelID >= 0 && static_cast<size_t>(it.levelID) < dem.size())
        dem[static_cast<size_t>(it.levelID)] += 1;
}

void SetDataRavude::CalculateArtifact(int kind, int attArtifact) {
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
        case 18:
            percentCDSkill += attArtifact;
            break;
        default:
            break;  // 12 to 17 (damage reductions, experience, gold) count only in battle
    }
}

void SetDataRavude::CalculateSet() {
    for (int k = 0; k < static_cast<int>(dem.size()); ++k) {
        const int n = dem[static_cast<size_t>(k)];
        if (n >= 2) CongSet(k, 0);
        if (n >= 4) CongSet(k, 1);
        if (n >= 6) {
            CongSet(k, 2);
            CheckMissionSystem(k);
        }
    }
}

void SetDataRavude::CongSet(int levelID, int combo) {
    if (levelID < 0 || levelID >= static_cast<int>(GameManager::idCsSet.size()) || combo < 0 || combo > 2)
        return;
    const float v = GameManager::CsSetItem[static_cast<size_t>(levelID)][static_cast<size_t>(combo)];
    switch (GameManager::idCsSet[static_cast<size_t>(levelID)][static_cast<size_t>(combo)]) {
        case 0:
            percentAtk += v;
            break;
        case 1:
            percentHp += v;
            break;
        case 2:
            percentSpeed += v;
            break;
        case 3:
            percentCritRate += v;
            break;
        case 4:
            percentArmor += v;
            break;
        case 5:
            percentAntiMagic += v;
            break;
        case 6:
            percentAtkSpeed += v;
            break;
        case 7:
            percentDodge += v;
            break;
        default:
            break;
    }
}

void SetDataRavude::CongAwekening(int idHr, int quality, int levelquality) {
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

void SetDataRavude::ChallengeItem() {
    const int t12 = TalentLevel(GameManager::Get().levelTalentSupportFake, 12);
    if (t12 > 0) {
        const float p = static_cast<float>(Calc::percentSup12[static_cast<size_t>(t12)]);
        for (float* x : {&hp, &atk, &armor, &antiMagic, &dodge, &speed, &atkSpeed})
            *x = Trunc(*x + *x * p / 100);
        crit = Trunc(crit + crit * 15 / 100);  // outside battle crit rises by 15 percent at every level
    }
    if (isChallengeItem) {
        const float q = static_cast<float>(percentDesItem);
        for (float* x : {&hp, &atk, &armor, &antiMagic, &dodge, &speed, &atkSpeed, &crit})
            *x = Trunc(*x - *x * q / 100);
    }
}

void SetDataRavude::AddTalents(const std::vector<int>& a, const std::vector<int>& d,
                               const std::vector<int>& s, bool experienceAndGold) {
    atkSpeed += Calc::atkSpeedIncrease[static_cast<size_t>(TalentLevel(a, 0))];
    atk += Calc::atkIncrease[static_cast<size_t>(TalentLevel(a, 1))];
    percentCritRate += Calc::critRateIncrease[static_cast<size_t>(TalentLevel(a, 6))];
    percentAtk += Calc::percentAtkIncrease[static_cast<size_t>(TalentLevel(a, 7))];
    percentAtkSpeed += Calc::percentAtkSpeedIncrease[static_cast<size_t>(TalentLevel(a, 8))];
    critDamage = critDamage + (percentCritDamage +
                               Calc::percentCritDamageIncrease[static_cast<size_t>(TalentLevel(a, 12))]);
    hp += Calc::hpIncrease[static_cast<size_t>(TalentLevel(d, 0))];
    armor += Calc::armorIncrease[static_cast<size_t>(TalentLevel(d, 1))];
    percentSpeed += Calc::percentSpeedIncrease[static_cast<size_t>(TalentLevel(d, 2))];
    percentAntiMagic += Calc::percentAntiMagicIncrease[static_cast<size_t>(TalentLevel(d, 5))];
    percentDodge += Calc::percentDodgeIncrease[static_cast<size_t>(TalentLevel(d, 6))];
    percentArmor += Calc::percentArmor11Increase[static_cast<size_t>(TalentLevel(d, 11))];
    percentHp += Calc::percentHp11Increase[static_cast<size_t>(TalentLevel(d, 11))];
    if (experienceAndGold) {
        percentExp += Calc::percentExpIncrease[static_cast<size_t>(TalentLevel(s, 0))];
        percentGold += Calc::percentGoldIncrease[static_cast<size_t>(TalentLevel(s, 1))];
    }
    timeCd += Calc::timeCdIncrease[static_cast<size_t>(TalentLevel(s, 9))];
}

void SetDataRavude::CheckMissionSystem(int levelID) {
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
    if (auto mission = DataController::Get().GetMissionMainByID(62))
        mission->progress = static_cast<float>(progress);
}

int SetDataRavude::HeroPower(int idHr) {
    return SetDataInfo(idHr) ? SetPowerHero::PowerOf(sums_) : 0;
}

int SetDataRavude::TeamPower(const std::vector<int>& team) {
    int sum = 0;
    for (int id : team)
        if (id != -1) sum += HeroPower(id);
    return sum;
}

ENGINE_COMPONENT(SetDataRavude);
