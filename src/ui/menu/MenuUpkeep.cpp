/*
 * Brings the saved profile and the record lists in line with what the menu expects, changing the
 * objects passed in and keeping no state of its own. The two upgrades each test a marker in the
 * data itself and report whether they ran. Mission progress goes through one raise-only helper, so
 * repeating a call with the same profile changes nothing. The talent reset has no marker, so its
 * caller decides when it runs.
 */
#include "ui/menu/MenuUpkeep.h"

#include <algorithm>
#include <numeric>

#include "game/data/DataController.h"
#include "game/items/ResetAllOldItem.h"
#include "game/profile/GameManager.h"
#include "ui/menu/MenuCalendar.h"

namespace ravude::ui {
namespace {

// An id without a mission record is skipped. Only a larger value replaces the progress: 7 over 5
// stores 7, while 5 over 7 leaves 7.
void Raise(DataController& data, int id, int value) {
    auto mission = data.GetMissionMainByID(id);
    if (mission && mission->progress < value) mission->progress = static_cast<float>(value);
}

int FiveStarStages(const std::vector<int>& stars) {
    return static_cast<int>(std::count(stars.begin(), stars.end(), 5));
}

// Assignment takes over the length as well as the values, so the two lists match even if their
// sizes differed before.
void CopyInto(std::vector<int>& fake, const std::vector<int>& levels) {
    fake = levels;
}

}  // namespace

bool UpgradeDailyList(DataController& data, MenuCalendar& calendar) {
    if (data.ListMissionDaily.size() != 17) return false;
    calendar.RefreshNewMission();
    // Index 16 is the 17th record, so the list must still hold at least 17 after the refresh.
    data.ListMissionDaily.erase(data.ListMissionDaily.begin() + 16);
    return true;
}

bool UpgradeEventMarker(GameManager& p, const std::string& eventStartStamp) {
    if (p.countOutputGame == 3) return false;
    p.countOutputGame = 3;
    p.isEvent = 1;
    p._saveTimeEvent = eventStartStamp;
    // The list keeps its length; only its values become 0.
    std::fill(p.numberItemEvent.begin(), p.numberItemEvent.end(), 0);
    p.numberSnowman = 0;
    p.pointEvent = 0;
    return true;
}

void SetTalentFake(GameManager& p) {
    CopyInto(p.levelTalentAtkFake, p.levelTalentAtk);
    CopyInto(p.levelTalentDefFake, p.levelTalentDef);
    CopyInto(p.levelTalentSupportFake, p.levelTalentSupport);
}

void FixBagItems(DataController& data) {
    item_rebuild::ResetAll(data);
}

void CheckVersion(GameManager& p, const std::string& appVersion) {
    if (p._saveVersion != appVersion) p._saveVersion = appVersion;
}

void SetMission(const GameManager& p, DataController& data) {
    Raise(data, 43, p.levelTeam);
    SetMissionlevelHero(p, data);
    SetMissionHaveRavude(p, data);
    SetMissionStar(p, data);
}

void SetMissionlevelHero(const GameManager& p, DataController& data) {
    // The raises leave the highest level, whatever the order: levels 3, 0 and 7 bring mission 44
    // to at least 7.
    for (int level : p.levelHero)
        if (level > 0) Raise(data, 44, level);
}

void SetMissionHaveRavude(const GameManager& p, DataController& data) {
    Raise(data, 50, static_cast<int>(std::count_if(p.levelHero.begin(), p.levelHero.end(), [](int level) {
              return level > 0;
          })));
}

void SetMissionStar(const GameManager& p, DataController& data) {
    Raise(data, 54, FiveStarStages(p.key_starEasy));
    Raise(data, 55, FiveStarStages(p.key_starHard));
    Raise(data, 56, FiveStarStages(p.key_starHell));
    auto sum = [](const std::vector<int>& stars) { return std::accumulate(stars.begin(), stars.end(), 0); };
    // Mission 58 adds up every star, not just full stages. Easy {5, 3}, hard {5} and an empty hell
    // list give 1, 1 and 0 five-star stages, but a sum of 13.
    Raise(data, 58, sum(p.key_starEasy) + sum(p.key_starHard) + sum(p.key_starHell));
}

void ResetTalent(GameManager& p, DataController& data) {
    constexpr int kPointsTaken = 5;
    // This has to come before the talents are zeroed below, because it reads one of them. The size
    // check covers a profile whose list is too short to hold index 11.
    if (p.levelTalentSupport.size() > 11 && p.levelTalentSupport[11] >= 1) {
        for (size_t id = 0; id < data.ListHeroInfo.size(); ++id) {
            if (id >= p.levelHero.size() || p.levelHero[id] <= 0 || !data.ListHeroInfo[id]) continue;
            HeroInfo& hero = *data.ListHeroInfo[id];
            if (hero.pointLevel >= kPointsTaken) {
                hero.pointLevel -= kPointsTaken;
                continue;
            }
            // With pointLevel 3, two of the five points are still owed, so pointLevel drops to 0
            // and LowerSkills is called with 2. A hero with 8 never gets here and simply keeps 3.
            const int left = kPointsTaken - hero.pointLevel;
            hero.pointLevel = 0;
            hero.LowerSkills(left);
        }
    }
    // Recomputed from the level instead of added to the old total: team level 20 gives 19 points,
    // level 1 gives 0.
    p.totalPointTeam = p.levelTeam - 1;
    for (std::vector<int>* talents :
         {&p.levelTalentAtk, &p.levelTalentDef, &p.levelTalentSupport, &p.levelTalentAtkFake,
          &p.levelTalentDefFake, &p.levelTalentSupportFake})
        std::fill(talents->begin(), talents->end(), 0);
}

}  // namespace ravude::ui
