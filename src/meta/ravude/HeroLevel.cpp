/*
 * Applies hero growth directly to the profile's level, experience and currency fields and to the
 * hero's record. UseSoulStones pays and passes its gain to GainExp, which raises levels one by one
 * and calls BonusLevelUp for each. LearnSkill spends the skill points earned that way, and
 * ResetSkills returns them for gems. The checks come before the first write, so a refused call
 * leaves the profile as it was.
 */
#include "meta/ravude/HeroLevel.h"

#include <algorithm>
#include <cmath>

#include "framework/events/EventManager.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "meta/ravude/BonusLevelUp.h"

namespace hero_level {

namespace {

// The pointer leads into the profile's own vector, so writing through it changes the stored level;
// null means an id outside the list.
int* LevelOf(int idHr) {
    if (idHr < 0 || static_cast<size_t>(idHr) >= GameManager::Get().levelHero.size()) return nullptr;
    return &GameManager::Get().levelHero[static_cast<size_t>(idHr)];
}

bool Owned(int idHr) {
    const int* level = LevelOf(idHr);
    return level && *level >= 1;
}

// The table starts at level 1 in entry 0, so a caller must make sure the level is at least 1.
float LevelExp(int level) {
    return GameManager::maxExpLevelHero[static_cast<size_t>(level - 1)];
}

}  // namespace

int ExpGain(int level) {
    if (level < 1 || level > kMaxLevel) return 0;
    // The division is done in float and then cut: a level costing 1100 gives 5 + 100 = 105.
    return static_cast<int>(LevelExp(level) / 200) + 100;
}

std::vector<int> GainExp(int idHr, int amount, BonusLevelUp& bonus) {
    std::vector<int> levels;
    auto info = DataController::Get().GetHeroByID(idHr);
    int* level = LevelOf(idHr);
    if (!level || *level < 1 || !info) return levels;
    // Must precede the reference below, which a later resize could leave dangling.
    if (GameManager::Get().expHero.size() < GameManager::Get().levelHero.size())
        GameManager::Get().expHero.resize(GameManager::Get().levelHero.size(), 0);
    int& exp = GameManager::Get().expHero[static_cast<size_t>(idHr)];
    exp += amount;
    // One gain can complete several levels: 250 experience against costs of 100 and 120 leaves
    // 150, then 30, and gains two levels. The cap test comes first, so the cost at kMaxLevel is
    // not consulted.
    while (*level < kMaxLevel && static_cast<float>(exp) >= LevelExp(*level)) {
        exp -= static_cast<int>(LevelExp(*level));
        *level += 1;
        info->pointLevel += 1;
        // Uses the level just raised, so the refill reaches the new maximum; without a stat row
        // the energy stays as it was.
        if (auto stat = DataController::Get().GetStatHeroByID(idHr)) info->energy = stat->EnergyCap(*level);
        levels.push_back(*level);
        // Called inside the loop so that a milestone passed in the middle of a chain still gets
        // its mail.
        bonus.bonusLevelHeroMail(idHr, *level);
    }
    if (*level >= kMaxLevel) exp = 0;
    return levels;
}

UseResult UseSoulStones(int idHr, BonusLevelUp& bonus) {
    UseResult result;
    auto info = DataController::Get().GetHeroByID(idHr);
    int* level = LevelOf(idHr);
    if (!level || *level < 1 || !info) {
        result.notice = kNoticeNotOwned;
        return result;
    }
    if (*level > kMaxLevel - 1) {
        result.notice = kNoticeMaxLevel;
        return result;
    }
    if (GameManager::Get().totalStone < kStonesPerUse) {
        result.notice = kNoticeFewStones;
        return result;
    }
    GameManager::Get().totalStone -= kStonesPerUse;
    // The gain is fixed by the level before the chain starts; levels reached during it don't
    // change the amount.
    result.gain = ExpGain(*level);
    result.levels = GainExp(idHr, result.gain, bonus);

    EventManager::TriggerEvent("MissionSystem", 60, 1);
    EventManager::TriggerEvent("MissionSystem", 1005, 1);
    GameManager::LogSpendCurrency("LevelUp", "Stone", kStonesPerUse);
    return result;
}

int RequiredLevel(int skill, int skillLevel) {
    if (skill < 0 || skill >= static_cast<int>(GameManager::levelRequiedSkill.size())) return 0;
    const auto& row = GameManager::levelRequiedSkill[static_cast<size_t>(skill)];
    // Row entry n is the hero level needed to go from skill level n to n + 1, so a skill level
    // past the row's end gives 0.
    if (skillLevel < 0 || skillLevel >= static_cast<int>(row.size())) return 0;
    return row[static_cast<size_t>(skillLevel)];
}

int LearnSkill(int idHr, int skill) {
    auto info = DataController::Get().GetHeroByID(idHr);
    if (!Owned(idHr) || !info) return kNoticeNotOwned;
    if (skill < 0 || static_cast<size_t>(skill) >= info->lvlSk.size()) return kNoticeNone;
    const int required = RequiredLevel(skill, info->lvlSk[static_cast<size_t>(skill)]);
    if (required == 0) return kNoticeNone;
    // Owned has already passed, so LevelOf can't return null here.
    if (*LevelOf(idHr) < required) return kNoticeLevelTooLow;
    if (info->pointLevel < 1) return kNoticeNoPoint;
    info->pointLevel -= 1;
    info->lvlSk[static_cast<size_t>(skill)] += 1;
    EventManager::TriggerEvent("MissionSystem", 61, 1);
    return 0;
}

int ResetPoints(int idHr) {
    const int* level = LevelOf(idHr);
    int points = level ? *level : 0;
    // The support talent's points count for a hero that received them, not for one that joined later.
    const auto& given = GameManager::Get().talentSkillPoints;
    // A missing or negative entry counts as 0: a level 12 hero given 3 points gets 15.
    if (idHr >= 0 && static_cast<size_t>(idHr) < given.size())
        points += std::max(given[static_cast<size_t>(idHr)], 0);
    return points;
}

int CanResetSkills(int idHr) {
    if (!Owned(idHr) || !DataController::Get().GetHeroByID(idHr)) return kNoticeNotOwned;
    if (GameManager::Get().totalGem < kResetGems) return kNoticeFewGems;
    return 0;
}

int ResetSkills(int idHr) {
    // The same check guarantees the hero record used below.
    if (int notice = CanResetSkills(idHr)) return notice;
    auto info = DataController::Get().GetHeroByID(idHr);
    GameManager::Get().totalGem -= kResetGems;
    GameManager::Get().progressSpendGemEvent += kResetGems;
    // Assigned, not added: the total covers spent and unspent points alike, so adding would count
    // the unspent ones twice.
    info->pointLevel = ResetPoints(idHr);
    std::fill(info->lvlSk.begin(), info->lvlSk.end(), 0);
    GameManager::LogSpendCurrency("ResetSkill", "Gem", kResetGems);
    return 0;
}

}  // namespace hero_level
