/*
 * Gathers a hero's bonuses into the fields inherited from HeroStatSum, then folds them into one
 * HeroTotals. SetDataInfo takes its input from the profile, while SetDataInfoBot takes it from its
 * arguments; both reset first, add items, sets, talents and growth in that order, and finish in
 * FillSums. HeroPower and TeamPower run the profile path and rate the result. All calls share
 * sums_, so each one overwrites the last.
 */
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

}  // namespace

bool SetDataRavude::SetDataInfo(int idHr) {
    // Cleared before the lookups, so a failed call leaves zeros and not the previous hero's
    // results.
    sums_ = HeroTotals{};
    const auto& levels = GameManager::Get().levelHero;
    // An id outside the level list is summed as level 1.
    const int L =
        idHr >= 0 && static_cast<size_t>(idHr) < levels.size() ? levels[static_cast<size_t>(idHr)] : 1;
    ResetSums();
    auto info = DataController::Get().GetHeroByID(idHr);
    auto row = DataController::Get().GetStatHeroByID(idHr);
    auto growth = DataController::Get().GetAttributeHeroByID(idHr);
    if (!info || !row || !growth) return false;

    AddWornItems(idHr);
    CalculateSet();
    // Placed before the talents and growth, so the item cut runs while only items and sets have
    // been added.
    ChallengeItem();
    const GameManager& gm = GameManager::Get();
    AddTalents(gm.levelTalentAtkFake, gm.levelTalentDefFake, gm.levelTalentSupportFake, true);
    AddAwakeningAndGrowth(idHr, *info, *row, *growth);
    FillSums(*row, L, true);
    return true;
}

bool SetDataRavude::SetDataInfoBot(int idHr, int LevelHeroBot, const TalentArena& talentArena,
                                   const HeroInfo& InfoheroBot,
                                   const std::vector<std::shared_ptr<ItemController>>& listItem) {
    sums_ = HeroTotals{};
    ResetSums();
    auto row = DataController::Get().GetStatHeroByID(idHr);
    auto growth = DataController::Get().GetAttributeHeroByID(idHr);
    if (!row || !growth) return false;

    for (const auto& listed : listItem) {
        if (!listed) continue;
        itemAll = GetListItemByID(listed->ItemID, listItem);
        if (itemAll) AddItem(*itemAll, false);
    }
    CalculateSet();
    AddTalents(talentArena.talentAttack, talentArena.talentDefense, talentArena.talentSupport, false);
    // The percents go on the item sums only.
    crit = Trunc(crit + crit * percentCritRate / 100);
    antiMagic = Trunc(antiMagic + antiMagic * percentAntiMagic / 100);
    dodge = Trunc(dodge + dodge * percentDodge / 100);
    AddAwakeningAndGrowth(idHr, InfoheroBot, *row, *growth);
    FillSums(*row, LevelHeroBot, false);
    return true;
}

void SetDataRavude::FillSums(const HeroStat& row, int L, bool percentsOnSums) {
    // Counts the steps above level 1: level 10 gives 9, and level 1 or below gives 0.
    const float m = static_cast<float>(L < 2 ? 0 : L - 1);
    HeroTotals& t = sums_;
    {
        // The percent covers base, items and growth together: curAtk 100, atk 50 and iAtk 10 at
        // level 6 make 200, and 20 percent more gives 240.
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
        // Only the bonus is cut, so the base keeps its fraction: 10.5 with 15 percent adds 1 and
        // gives 11.5.
        t.sumSpeed = s + Trunc(s * percentSpeed / 100);
    }
    // The row's attack speed: the table's, or what the last battle computation wrote there.
    t.sumAtkSpeed = row.curAtkSpeed + atkSpeed / 1000 + row.atkSpeed * percentAtkSpeed / 100;
    {
        const float c = crit + row.curCrit;
        // Crit is cut to a whole number on the profile path only; anti-magic and dodge below keep
        // their fractions on both.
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
    // Cooldown grows with level like attack and health, but no percent is applied here.
    t.sumTimeCd = timeCd + row.curTimecd + row.iTimecd * m;
    t.critDamage = critDamage;
}

void SetDataRavude::ChallengeItem() {
    // Runs whether or not the cut is switched on.
    SupportTalentBoost();
    if (isChallengeItem) CutItems(static_cast<float>(percentDesItem));
}

int SetDataRavude::HeroPower(int idHr) {
    return SetDataInfo(idHr) ? SetPowerHero::PowerOf(sums_) : 0;
}

int SetDataRavude::TeamPower(const std::vector<int>& team) {
    int sum = 0;
    // Each member reuses sums_, so afterwards Sums() holds the last filled slot's hero, not a team
    // total.
    for (int id : team)
        if (id != -1) sum += HeroPower(id);
    return sum;
}

ENGINE_COMPONENT(SetDataRavude);
