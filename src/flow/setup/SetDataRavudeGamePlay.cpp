/*
 * Sums everything that strengthens a hero and turns the sums into final battle values. For an own
 * hero, Accumulate fills the inherited sums, Finish converts them into the shared stat row and
 * ApplyChallenges then cuts the finished values. An arena opponent takes its own path through
 * items, sets and talents but ends in the same Finish. Each computation starts with ResetFields,
 * because the sums only grow from there.
 */
#include "flow/setup/SetDataRavudeGamePlay.h"

#include <algorithm>
#include <cmath>

#include "engine/Reflection.h"
#include "flow/setup/CampaignChallenges.h"
#include "flow/setup/SupportPotions.h"
#include "game/data/DataController.h"
#include "game/data/HeroSkins.h"
#include "game/profile/GameManager.h"

namespace {

float Trunc(float v) {
    return std::trunc(v);
}

}  // namespace

void SetDataRavudeGamePlay::ResetFields(int level) {
    ResetSums();
    speedTrust = curAtkSpeed = 0;
    percentLifeSteal = 0;
    percentHurt = 30;
    idChangeSkin = 1;
    // Picks the rating cap by bands of ten levels: levels 1 to 10 use index 0, 11 to 20 index 1,
    // and everything from 51 up stays at index 5.
    indexCap = std::clamp((level - 1) / 10, 0, static_cast<int>(capCritRate.size()) - 1);
}

bool SetDataRavudeGamePlay::Accumulate(int idHr, int& L) {
    // A hero id outside the profile's level list counts as level 1 instead of reading past its
    // end.
    L = idHr >= 0 && static_cast<size_t>(idHr) < GameManager::Get().levelHero.size()
            ? GameManager::Get().levelHero[idHr]
            : 1;
    ResetFields(L);
    _InfoHr = DataController::Get().GetHeroByID(idHr);
    _StatHr = DataController::Get().GetStatHeroByID(idHr);
    auto growth = DataController::Get().GetAttributeHeroByID(idHr);
    // All three records are checked before anything is added, so a failed lookup leaves the fields
    // as ResetFields set them.
    if (!_InfoHr || !_StatHr || !growth) return false;

    AddWornItems(idHr);
    CalculateSet();
    // Runs while only items and set bonuses are summed. Moving the talents, potions or growth
    // ahead of it would put them into the sums that the item boost and cut work on.
    ChallengeItem();
    const GameManager& gm = GameManager::Get();
    AddTalents(gm.levelTalentAtkFake, gm.levelTalentDefFake, gm.levelTalentSupportFake, true);
    UsePotions();

    AddAwakeningAndGrowth(idHr, *_InfoHr, *_StatHr, *growth);
    idChangeSkin = hero_skin::Shown(DataController::Get(), *_InfoHr);
    return true;
}

bool SetDataRavudeGamePlay::SetDataInfo(int idHr) {
    int L = 0;
    if (!Accumulate(idHr, L)) return false;
    // Only hero 1 has this passive, and a campaign challenge can switch it off.
    const bool passive = idHr == 1 && !(_challenges && _challenges->isChallengeSkillPassive);
    Finish(L, *_InfoHr, passive, GameManager::Get().Tutorial == 0);
    // Must follow Finish, since the penalties work on the finished row. The first-battle bonus is
    // therefore reduced along with the rest.
    ApplyChallenges();
    return true;
}

bool SetDataRavudeGamePlay::SetDataCompetitor(int idCompetitor, int LevelHeroBot,
                                              const TalentArena& talentArena, const HeroInfo& InfoheroBot,
                                              const std::vector<std::shared_ptr<ItemController>>& listItem) {
    // The opponent's artifact is never recorded: what the last own hero left stays.
    const int keptArtifact = idArtifact, keptArtifactLevel = levelArtifiact;
    const int L = LevelHeroBot;
    ResetFields(L);
    // Has to come after ResetFields, which puts the chance back to 30.
    percentHurt = 70;
    idArtifact = keptArtifact;
    levelArtifiact = keptArtifactLevel;
    _StatHr = DataController::Get().GetStatHeroByID(idCompetitor);
    auto growth = DataController::Get().GetAttributeHeroByID(idCompetitor);
    if (!_StatHr || !growth) return false;

    // Every listed item counts, an artifact by its main and sub stats like any other piece.
    for (const auto& listed : listItem) {
        if (!listed) continue;
        itemAll = GetListItemByID(listed->ItemID, listItem);
        if (!itemAll) continue;
        AddItem(*itemAll, true);
        // With several type 1 items in the list, the last one decides idRedItem.
        if (itemAll->type == 1) idRedItem = itemAll->levelID;
    }
    // Another player's full set is no progress of this player's missions.
    CalculateSet(false);
    const float bossReduction = percentReduceBossDmg;
    AddTalents(talentArena.talentAttack, talentArena.talentDefense, talentArena.talentSupport, false);
    // The opponent's talents reduce no boss damage, and its cooldown takes the support talent alone.
    percentReduceBossDmg = bossReduction;
    timeCd -= percentCDSkill;

    const int quality = AddAwakeningAndGrowth(idCompetitor, InfoheroBot, *_StatHr, *growth);
    idChangeSkin = quality == 0 ? 1 : (quality == 1 ? 2 : 3);
    // A nonzero skin overrides the look chosen by awakening quality, whatever that quality is.
    if (InfoheroBot.skin != 0) idChangeSkin = 4;
    Finish(L, InfoheroBot, idCompetitor == 1, false);
    return true;
}

// Runs once per reset: it writes the total back into crit and adds the passive to atkSpeed, so a
// second run on the same sums would count both twice.
void SetDataRavudeGamePlay::Finish(int L, const HeroInfo& info, bool passive, bool firstBattleBoost) {
    HeroStat& row = *_StatHr;
    const float lv = static_cast<float>(L - 1);
    {
        // The percentage applies to the whole sum, not to the items alone. With hp 200, iHP 10,
        // level 11 and curHP 500 the sum is 800, and percentHp 25 makes it 1000.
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
        // Turns a rating into a chance of at most 30. A rating of 50 gives 15 in the first band
        // (cap 100) but 3.75 in the second (cap 400), so the same gear is worth less at higher
        // levels.
        row.dodge = std::min(Trunc(d + d * percentDodge / 100) * 30 / capEvasion[indexCap], 30.0f);
    }
    {
        float c = crit + row.curCrit;
        crit = Trunc(c + c * percentCritRate / 100);
        row.crit = std::min(crit * 30 / capCritRate[indexCap], 30.0f);
    }
    {
        float a = antiMagic + row.curAntiMagic;
        // Same conversion with a ceiling of 40: a rating of 350 against the cap of 700 gives 20.
        row.antiMagic =
            std::min(Trunc(a + a * percentAntiMagic / 100) * 40 / capMagicResist[indexCap], 40.0f);
    }
    row.timecd = Trunc(timeCd + row.iTimecd * lv + row.curTimecd);

    float v = speed;
    if (passive) {
        // A record with fewer than four skill levels counts as level 0, which still grants the
        // flat 22 and 5. Level 5 gives 64 attack speed and 18 speed, both added before the
        // percentages below.
        const float s = info.lvlSk.size() > 3 ? static_cast<float>(info.lvlSk[3]) : 0.0f;
        atkSpeed += s * 8.4f + 22;
        v = speed + s * 2.6f + 5;
    }
    row.speed = v + Trunc(v * percentSpeed / 100);
    // The base row's curSpeed enters only here and not row.speed. A row.speed of 150 with a
    // curSpeed of 110 gives 2.
    speedTrust = std::min(row.speed / 150 + row.curSpeed / 110, 3.5f);
    curAtkSpeed = atkSpeed + atkSpeed * percentAtkSpeed / 100;
    if (firstBattleBoost) {
        // Added after the percentage, so it is a flat 0.12 on the final attack speed factor.
        curAtkSpeed += 120;
        row.hp += 1500;
        row.attack += 200;
    }
    // Converts the rating to a factor around 1: 500 becomes 1.5.
    row.atkSpeed = curAtkSpeed / 1000 + 1;
}

void SetDataRavudeGamePlay::UsePotions() {
    // The first hero of the battle takes the marked potions, paying one of each; the calculator keeps
    // them for the battle's other heroes.
    const support_potions::Taken taken = support_potions::TakeForBattle(GameManager::Get());
    // The order must match both the taken array and kPercent, because all three are read by the
    // same index.
    bool* flags[support_potions::kKinds] = {&isAtkSupport, &isHpSupport, &isArmorSupport, &isCritSupport,
                                            &isSpeedSupport};
    for (size_t i = 0; i < taken.size(); ++i)
        if (taken[i]) *flags[i] = true;
    using support_potions::kPercent;
    // The flags stay set, while the percentages are reset for each hero, so they are added again
    // every time.
    if (isAtkSupport) percentAtk += kPercent[0];
    if (isHpSupport) percentHp += kPercent[1];
    if (isArmorSupport) percentArmor += kPercent[2];
    if (isCritSupport) percentCritRate += kPercent[3];
    if (isSpeedSupport) percentSpeed += kPercent[4];
}

void SetDataRavudeGamePlay::ApplyChallenges() {
    if (!_challenges || !_StatHr) return;
    const CampaignChallenges& c = *_challenges;
    HeroStat& row = *_StatHr;
    if (c.isChallengeHp) row.hp = Trunc(row.hp - row.hp * c.percentDesHp / 100);
    if (c.isChallengeAtkSpd) {
        curAtkSpeed = Trunc(curAtkSpeed - curAtkSpeed * c.percentDesAtkSpd / 100);
        // The factor is derived again because Finish computed it from the uncut rating.
        row.atkSpeed = curAtkSpeed / 1000 + 1;
    }
    if (c.isChallengeAtk) row.attack -= row.attack * c.percentDesAtk / 100;
    if (c.isChallengeSpd) speed = Trunc(speed - speed * c.percentDesSpd / 100);
    if (c.isChallengeArmor) row.armor = Trunc(row.armor - row.armor * c.percentDesArmor / 100);
    // Crit and dodge lose points rather than a share: 12 less 20 ends at 0, not below.
    if (c.isChallengeCrit) row.crit = std::max(row.crit - c.percentDesCrit, 0.0f);
    if (c.isChallengeDodge) row.dodge = std::max(row.dodge - c.percentDesDodge, 0.0f);
    if (c.isChallengeCDSkill) row.timecd -= 20;
}

void SetDataRavudeGamePlay::ChallengeItem() {
    // The boost applies with or without a campaign and comes first, so an item challenge cuts the
    // boosted sums.
    SupportTalentBoost();
    if (_challenges && _challenges->isChallengeItem)
        CutItems(static_cast<float>(_challenges->percentDesItem));
}

ENGINE_COMPONENT(SetDataRavudeGamePlay);
