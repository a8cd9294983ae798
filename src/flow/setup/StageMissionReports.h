#pragma once
// StageMissionReports: what the campaign battle raises on the game bus for the stage-challenge tracker
// (MissionGamePlayController) to judge its three missions by: the heroes' health after every change of
// it, and the end-of-stage summary of the team.
class BattleTeam;

namespace StageMissionReports {

// The health of every hero entry (in percent of its maximum): the leader raises "HealthHero" (0 below
// perHP, else 1), "HealthHero2" (0 above perHP, else 1) and "LeaderUnderHealth"; every hero raises
// "ManyRavudeUnderHealth".
void Health(const BattleTeam& team, int leader, int perHP);

struct TeamHealth {
    int standing = 0;   // heroes still standing
    float current = 0;  // their health
    float max = 0;      // their maximum health, plus that of the fallen
};
// The standing heroes' totals, with fallenMax (the fallen heroes' maximum health) added to the maximum.
TeamHealth Standing(const BattleTeam& team, float fallenMax);
// The end-of-stage summary: "HealthTeam" (the team's health in percent), "UseLeader", "UseHeroInBattle",
// "UseOneHero", "FinishStageWithTime", "RavudeBattle", and "NeverDie" (1 when no placed hero has fallen).
void EndOfStage(const TeamHealth& health, int placed);

}  // namespace StageMissionReports
