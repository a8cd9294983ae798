#include "flow/setup/SetDataRavudeGamePlay.h"

#include <algorithm>
#include <cmath>

#include "engine/Reflection.h"
#include "flow/setup/CampaignChallenges.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"

namespace {

float Trunc(float v) {
    return std::trunc(v);
}

// The level of talent k of a group, 0 when the group has no such talent; levels index four-entry
// tables, so anything outside 0 to 3 is held to that range.
int TalentLevel(const std::vector<int>& group, size_t k) {
    if (k >= group.size()) return 0;
    return std::clamp(group[k], 0, 3);
}

}  // namespace

void SetDataRavudeGamePlay::ResetFields(int level) {
    atk = armor = hp = crit = critDamage = speed = speedTrust = atkSpeed = antiMagic = dodge = timeCd =
        curAtkSpeed = 0;
    percentAtk = percentHp = percentArmor = percentCritRate = percentAntiMagic = percentDodge = percentSpeed =
        percentAtkSpeed = percentExp = percentGold = percentCDSkill = percentReduceTimeEff =
            percentLifeSteal = 0;
    percentCritDamage = kBaseCritDamage;
    percentAtkAfter = 100;
    percentReceive = 100;
    percentHurt = 30;
    percentReduceBossDmg = percentReduceCritDmg = percentReduceMeleeDmg = percentReduceRangeDmg = 100;
    idChangeSkin = 1;
    idRedItem = -1;
    idArtifact = -1;
    levelArtifiact = 0;
    dem.fill(0);
    indexCap = std::clamp((level - 1) / 10, 0, static_cast<int>(capCritRate.size()) - 1);
    iHP = iAtk = iArmor = curHP = curAtk = curArmor = 0;
    itemAll.reset();
}

bool SetDataRavudeGamePlay::Accumulate(int idHr, int& L) {
    L = idHr >= 0 && static_cast<size_t>(idHr) < GameManager::Get().levelHero.size()
            ? GameManager::Get().levelHero[idHr]
            : 1;
    ResetFields(L);
    _InfoHr = DataController::Get().GetHeroByID(idHr);
    _StatHr = DataController::Get().GetStatHeroByID(idHr);
    auto growth = DataController::Get().GetAttributeHeroByID(idHr);
    if (!_InfoHr || !_StatHr || !growth) return false;

    AddWornItems(idHr);
    CalculateSet();
    ChallengeItem();
    AddTalents();
    UsePotions();

    curHP = _StatHr->curHP;
    curAtk = static_cast<float>(_StatHr->curAtk);
    curArmor = _StatHr->curArmor;

    const int quality = std::clamp(_InfoHr->quality, 0, static_cast<int>(levelMax.size()) - 1);
    for (int q = 0; q <= quality; ++q)
        for (int lq = 0; lq <= levelMax[q]; ++lq)
            if (q < quality || lq <= _InfoHr->levelQuality) CongAwekening(idHr, q, lq);

    iHP = growth->HpGain(quality);
    iAtk = growth->AttackGain(quality);
    iArmor = growth->ArmorGain(quality);
    idChangeSkin = quality == 0 ? 1 : (quality == 1 ? 2 : 3);
    if (_InfoHr->skin != 0) idChangeSkin = 4;
    return true;
}

bool SetDataRavudeGamePlay::SetDataInfo(int idHr) {
    int L = 0;
    if (!Accumulate(idHr, L)) return false;

    HeroStat& row = *_StatHr;
    const float lv = static_cast<float>(L - 1);
    {
        float x = hp + iHP * lv + curHP;
        row.hp = Trunc(x + x * percentHp / 100);
    }
    {
        float x = atk + iAtk * lv + curAtk;
        row.attack = static_cast<int>(Trunc(x + x * percentAtk / 100));
    }
    {
        float x = armor + iArmor * lv + curArmor;
        row.armor = Trunc(x + x * percentArmor / 100);
    }
    {
        float d = dodge + row.curDodge;
        row.dodge = std::min(Trunc(d + d * percentDodge / 100) * 30 / capEvasion[indexCap], 30.0f);
    }
    {
        float c = crit + row.curCrit;
        crit = Trunc(c + c * percentCritRate / 100);
        row.crit = std::min(crit * 30 / capCritRate[indexCap], 30.0f);
    }
    {
        float a = antiMagic + row.curAntiMagic;
        row.antiMagic =
            std::min(Trunc(a + a * percentAntiMagic / 100) * 40 / capMagicResist[indexCap], 40.0f);
    }
    row.timecd = Trunc(timeCd + row.iTimecd * lv + row.curTimecd);

    float v = speed;
    const bool passive = idHr == 1 && !(_challenges && _challenges->isChallengeSkillPassive);
    if (passive) {
        const float s = _InfoHr->lvlSk.size() > 3 ? static_cast<float>(_InfoHr->lvlSk[3]) : 0.0f;
        atkSpeed += s * 8.4f + 22;
        v = speed + s * 2.6f + 5;
    }
    row.speed = v + Trunc(v * percentSpeed / 100);
    speedTrust = std::min(row.speed / 150 + row.curSpeed / 110, 3.5f);
    curAtkSpeed = atkSpeed + atkSpeed * percentAtkSpeed / 100;
    if (GameManager::Get().Tutorial == 0) {
        curAtkSpeed += 120;
        row.hp += 1500;
        row.attack += 200;
    }
    row.atkSpeed = curAtkSpeed / 1000 + 1;

    ApplyChallenges();
    return true;
}

void SetDataRavudeGamePlay::AddWornItems(int idHr) {
    for (const auto& worn : DataController::Get().ItemBags) {
        if (!worn || worn->isUse != idHr) continue;
        itemAll = GetListItemByID(worn->ItemID, DataController::Get().ItemBags);
        if (!itemAll) continue;
        const ItemController& it = *itemAll;
        if (it.type == 2) {
            idArtifact = idHr;
            levelArtifiact = it.levelItem - 1;
            for (size_t i = 0; i < 5; ++i) {
                if (GameManager::levelConditionArtifact[i] > it.levelItem) continue;
                if (i >= it.idArtifact.size() || i >= it.attributeArtifact.size()) break;
                CalculateArtifact(it.idArtifact[i], it.attributeArtifact[i]);
            }
            continue;
        }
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
                    percentExp += p;
                    break;
                case 10:
                    percentGold += p;
                    break;
                case 11:
                    percentCDSkill += p;
                    break;
                case 12:
                    percentCritDamage += p;
                    break;
                case 13:
                    percentReduceTimeEff += p;
                    break;
                case 14:
                    percentAtkAfter += p;
                    break;
                case 15:
                    percentAtkSpeed += p;
                    break;
                default:
                    break;  // 6 and 8 have no field here
            }
        }
        if (it.levelAwaken >= 1 &&
            static_cast<size_t>(it.levelAwaken) < GameManager::percentItemAwaken.size()) {
            const float a = GameManager::percentItemAwaken[it.levelAwaken];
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
            dem[it.levelID] += 1;
        if (it.type == 1) idRedItem = it.levelID;
    }
}

void SetDataRavudeGamePlay::AddTalents() {
    const auto& a = GameManager::Get().levelTalentAtkFake;
    const auto& d = GameManager::Get().levelTalentDefFake;
    const auto& s = GameManager::Get().levelTalentSupportFake;
    atkSpeed += atkSpeedIncrease[TalentLevel(a, 0)];
    atk += atkIncrease[TalentLevel(a, 1)];
    percentCritRate += critRateIncrease[TalentLevel(a, 6)];
    percentAtk += percentAtkIncrease[TalentLevel(a, 7)];
    percentReceive = percentReceive - (percentReceiveDamageDef[TalentLevel(d, 7)] -
                                       static_cast<float>(percentReceiveDamg[TalentLevel(a, 7)]));
    percentAtkSpeed += percentAtkSpeedIncrease[TalentLevel(a, 8)];
    critDamage = critDamage + (percentCritDamage + percentCritDamageIncrease[TalentLevel(a, 12)]);
    hp += hpIncrease[TalentLevel(d, 0)];
    armor += armorIncrease[TalentLevel(d, 1)];
    percentSpeed += percentSpeedIncrease[TalentLevel(d, 2)];
    percentReduceBossDmg -= percentReduceBossDmgIncrease[TalentLevel(d, 3)];
    percentReduceCritDmg -= percentReduceCritDmgIncrease[TalentLevel(d, 4)];
    percentAntiMagic += percentAntiMagicIncrease[TalentLevel(d, 5)];
    percentDodge += percentDodgeIncrease[TalentLevel(d, 6)];
    percentReduceMeleeDmg -= percentReduceMeleeDmgIncrease[TalentLevel(d, 8)];
    percentReduceRangeDmg -= percentReduceRangeDmgIncrease[TalentLevel(d, 8)];
    percentArmor += percentArmor11Increase[TalentLevel(d, 11)];
    percentHp += percentHp11Increase[TalentLevel(d, 11)];
    percentExp += percentExpIncrease[TalentLevel(s, 0)];
    percentGold += percentGoldIncrease[TalentLevel(s, 1)];
    timeCd = timeCd + (percentCDSkill + timeCdIncrease[TalentLevel(s, 9)]);
}

void SetDataRavudeGamePlay::UsePotions() {
    if (!_challenges) return;
    bool* flags[5] = {&isAtkSupport, &isHpSupport, &isArmorSupport, &isCritSupport, &isSpeedSupport};
    auto& slots = GameManager::Get().idPotionSupport;
    for (size_t i = 0; i < slots.size() && i < 5; ++i) {
        if (slots[i] == -1) continue;
        *flags[i] = true;
        slots[i] = -1;
    }
    if (isAtkSupport) percentAtk += 10;
    if (isHpSupport) percentHp += 20;
    if (isArmorSupport) percentArmor += 10;
    if (isCritSupport) percentCritRate += 10;
    if (isSpeedSupport) percentSpeed += 25;
}

void SetDataRavudeGamePlay::ApplyChallenges() {
    if (!_challenges || !_StatHr) return;
    const CampaignChallenges& c = *_challenges;
    HeroStat& row = *_StatHr;
    if (c.isChallengeHp) row.hp = Trunc(row.hp - row.hp * c.percentDesHp / 100);
    if (c.isChallengeAtkSpd) {
        curAtkSpeed = Trunc(curAtkSpeed - curAtkSpeed * c.percentDesAtkSpd / 100);
        row.atkSpeed = curAtkSpeed / 1000 + 1;
    }
    if (c.isChallengeAtk) row.attack -= row.attack * c.percentDesAtk / 100;
    if (c.isChallengeSpd) speed = Trunc(speed - speed * c.percentDesSpd / 100);
    if (c.isChallengeArmor) row.armor = Trunc(row.armor - row.armor * c.percentDesArmor / 100);
    if (c.isChallengeCrit) row.crit = std::max(row.crit - c.percentDesCrit, 0.0f);
    if (c.isChallengeDodge) row.dodge = std::max(row.dodge - c.percentDesDodge, 0.0f);
    if (c.isChallengeCDSkill) row.timecd -= 20;
}

void SetDataRavudeGamePlay::CalculateArtifact(int kind, int attArtifact) {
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
            percentReduceMeleeDmg -= v;
            break;
        case 13:
            percentReduceRangeDmg -= v;
            break;
        case 14:
            percentReduceBossDmg -= v;
            break;
        case 16:
            percentExp += v;
            break;
        case 17:
            percentGold += v;
            break;
        case 18:
            percentCDSkill += v;
            break;
        default:
            break;  // 15 (elite damage) and unknown kinds have no field
    }
}

void SetDataRavudeGamePlay::CalculateSet() {
    for (int k = 0; k < static_cast<int>(dem.size()); ++k) {
        const int n = dem[k];
        if (n >= 2) CongSet(k, 0);
        if (n >= 4) CongSet(k, 1);
        if (n >= 6) {
            CongSet(k, 2);
            CheckMissionSystem(k);
        }
    }
}

void SetDataRavudeGamePlay::CongSet(int levelID, int combo) {
    if (levelID < 0 || levelID >= static_cast<int>(GameManager::idCsSet.size()) || combo < 0 || combo > 2)
        return;
    const float v = GameManager::CsSetItem[levelID][combo];
    switch (GameManager::idCsSet[levelID][combo]) {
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

void SetDataRavudeGamePlay::CongAwekening(int idHr, int quality, int levelquality) {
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

void SetDataRavudeGamePlay::ChallengeItem() {
    const int t12 = TalentLevel(GameManager::Get().levelTalentSupportFake, 12);
    if (t12 > 0) {
        const float p = static_cast<float>(percentSup12[t12]);
        for (float* x : {&hp, &atk, &armor, &antiMagic, &dodge, &speed, &atkSpeed})
            *x = Trunc(*x + *x * p / 100);
        crit = Trunc(crit + crit * 5 / 100);
    }
    if (_challenges && _challenges->isChallengeItem) {
        const float q = static_cast<float>(_challenges->percentDesItem);
        for (float* x : {&hp, &atk, &armor, &antiMagic, &dodge, &speed, &atkSpeed, &crit})
            *x = Trunc(*x - *x * q / 100);
    }
}

void SetDataRavudeGamePlay::CheckMissionSystem(int levelID) {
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

std::shared_ptr<ItemController> SetDataRavudeGamePlay::GetListItemByID(
    int id, const std::vector<std::shared_ptr<ItemController>>& list) {
    for (const auto& item : list)
        if (item && item->ItemID == id) return item;
    return nullptr;
}

ENGINE_COMPONENT(SetDataRavudeGamePlay);
