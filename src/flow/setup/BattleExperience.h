#pragma once
// BattleExperience: the experience a battle hands its heroes for kills, and their level-ups. A kill is
// worth the spawner's monster level x 1.5; the heroes on the field share it (the whole for one, 4/5 each
// for two, 7/10 each for three), twice that on double-experience days; every standing hero gets at least
// 1. A hero reaching its level's need goes up one level with its experience back at 0 (what lies beyond
// the need is dropped, so a kill gives one level at most); from level 45 on a hero gains nothing.
//
// The controller counts the heroes on the field and reacts to a level-up (attributes again for the new
// level, full health, the level texts); these functions keep the profile's side of it.
class GameManager;
class DataController;

namespace BattleExperience {

inline constexpr int kMaxLevel = 45;
inline constexpr int kCompanion = 4;  // the companion dragon gains only once it has joined for good

int OfKill(int monsterLevel);
// Each hero's share of e among n heroes on the field (fallen heroes whose objects remain count).
int Share(int e, int n, bool doubleDays);
// Adds x, at least 1, to the hero's experience in the profile; the amount added, 0 when the hero gains
// nothing (an unknown hero, level 45 reached, or the companion before it has joined).
int Credit(GameManager& profile, int heroId, int x);
// When the hero's experience has reached its level's need: the experience back to 0 and one level up;
// true then. A hero without a level (0) or beyond the table gains none.
bool LevelUp(GameManager& profile, int heroId);
// The level-up's mark on the hero's record: one skill point, and its energy filled to the new cap.
void RaiseRecord(DataController& data, const GameManager& profile, int heroId);

}  // namespace BattleExperience
