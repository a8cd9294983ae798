/*
 * Turns a kill into experience in the profile and, at a threshold, into a level. Credit adds to
 * expHero and LevelUp reads the same entry, so a level-up is looked for after the credit;
 * RaiseRecord reads the level already raised, so it follows LevelUp.
 */
#include "flow/setup/BattleExperience.h"

#include <algorithm>

#include "game/data/DataController.h"
#include "game/profile/GameManager.h"

namespace BattleExperience {

int OfKill(int monsterLevel) {
    return static_cast<int>(static_cast<float>(monsterLevel) * 1.5f);
}

int Share(int e, int n, bool doubleDays) {
    // Multiplying before dividing leaves the integer cut to the end: e = 7 among three heroes
    // gives 49 / 10 = 4, doubled to 8 below. A count outside 1 to 3 gives 0.
    int share = n == 1 ? e : (n == 2 ? e * 4 / 5 : (n == 3 ? e * 7 / 10 : 0));
    if (doubleDays) share *= 2;
    return share;
}

int Credit(GameManager& profile, int heroId, int x) {
    const int h = heroId;
    if (h < 0 || static_cast<size_t>(h) >= profile.levelHero.size() ||
        static_cast<size_t>(h) >= profile.expHero.size())
        return 0;
    if (profile.levelHero[h] > kMaxLevel - 1) return 0;
    if (h == kCompanion && profile._saveSupportStartGame < 2) return 0;
    x = std::max(x, 1);
    profile.expHero[h] += x;
    return x;
}

bool LevelUp(GameManager& profile, int heroId) {
    const int h = heroId;
    if (h < 0 || static_cast<size_t>(h) >= profile.levelHero.size() ||
        static_cast<size_t>(h) >= profile.expHero.size())
        return false;
    const int level = profile.levelHero[h];
    if (level < 1 || static_cast<size_t>(level - 1) >= GameManager::maxExpLevelHero.size()) return false;
    // The table starts at level 1, so a level 1 hero is measured against entry 0.
    if (static_cast<float>(profile.expHero[h]) < GameManager::maxExpLevelHero[level - 1]) return false;
    profile.expHero[h] = 0;
    profile.levelHero[h] += 1;
    return true;
}

void RaiseRecord(DataController& data, const GameManager& profile, int heroId) {
    auto info = data.GetHeroByID(heroId);
    if (!info) return;
    info->pointLevel += 1;
    if (auto stat = data.GetStatHeroByID(heroId)) info->energy = stat->EnergyCap(profile.levelHero[heroId]);
}

}  // namespace BattleExperience
