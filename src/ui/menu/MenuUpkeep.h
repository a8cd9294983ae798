#pragma once
// MenuUpkeep: what the main menu keeps consistent in the profile each time it is created: the one-time
// upgrades of older saves, the plain copies of the talent levels that battles read, the app version, the
// catch-up of the system missions that count what the player already owns, and the talent reset of saves
// made by the first versions (after a cloud restore).
#include <string>

class GameManager;
class DataController;

namespace ravude::ui {

class MenuCalendar;

// An old save's 17-record daily list: the daily missions are rebuilt and the 17th record dropped.
bool UpgradeDailyList(DataController& data, MenuCalendar& calendar);
// The limited-event data set up once per save (countOutputGame 3 afterwards).
bool UpgradeEventMarker(GameManager& profile, const std::string& eventStartStamp);
void SetTalentFake(GameManager& profile);
// Every bag item rebuilt from the item catalogue (item_rebuild), then the app version the menu last ran
// with.
void FixBagItems(DataController& data);
void CheckVersion(GameManager& profile, const std::string& appVersion);
// Missions 43, 44, 50, 54, 55, 56 and 58 raised to what the profile already holds, never lowered.
void SetMission(const GameManager& profile, DataController& data);
void SetMissionlevelHero(const GameManager& profile, DataController& data);
void SetMissionHaveRavude(const GameManager& profile, DataController& data);
void SetMissionStar(const GameManager& profile, DataController& data);
// The talent reset of saves of the first versions: five skill points back from every owned hero when the
// support talent 11 was learned, every talent to 0 and the team's points given back.
void ResetTalent(GameManager& profile, DataController& data);

}  // namespace ravude::ui
