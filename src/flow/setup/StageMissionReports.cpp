/*
 * Turns a BattleTeam's health into events on the game bus, in two phases. Health reports
 * percentages hero by hero while the battle runs. At the end, Standing sums up the survivors and
 * EndOfStage raises the summary from that total.
 */
#include "flow/setup/StageMissionReports.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IHealth.h"
#include "flow/setup/BattleTeam.h"
#include "framework/events/EventManager.h"

using Framework::Character::Actor;

namespace StageMissionReports {

// The two flags are not opposites: when p equals perHP exactly, both are 1. They compare the
// untruncated p, while the third argument carries P, cut to a whole percent.
void Health(const BattleTeam& team, int leader, int perHP) {
    for (int k = 0; k < BattleTeam::kSize; ++k) {
        Actor* a = team.ActorAt(k);
        if (!a || !a->Health() || a->Health()->MaxHealth() <= 0) continue;
        const float p = a->Health()->CurrentHealth() / a->Health()->MaxHealth() * 100;
        const int P = static_cast<int>(p);
        if (team.HeroIdAt(k) == leader) {
            EventManager::TriggerEvent("HealthHero", p < static_cast<float>(perHP) ? 0 : 1, P);
            EventManager::TriggerEvent("HealthHero2", p > static_cast<float>(perHP) ? 0 : 1, P);
            EventManager::TriggerEvent("LeaderUnderHealth", P);
        }
        EventManager::TriggerEvent("ManyRavudeUnderHealth", P);
    }
}

// Fallen heroes add no current health, so fallenMax makes each loss lower the percentage: 300 of
// 400 standing plus 400 fallen gives 300 / 800, sent as 37.
TeamHealth Standing(const BattleTeam& team, float fallenMax) {
    TeamHealth t;
    for (int k = 0; k < team.Count(); ++k) {
        Actor* a = team.ActorAt(k);
        if (!a || team.Fallen(k) || !a->Health()) continue;
        ++t.standing;
        t.current += a->Health()->CurrentHealth();
        t.max += a->Health()->MaxHealth();
    }
    t.max += fallenMax;
    return t;
}

void EndOfStage(const TeamHealth& t, int placed) {
    EventManager::TriggerEvent("HealthTeam", t.max > 0 ? static_cast<int>(t.current / t.max * 100) : 0);
    for (const char* key :
         {"UseLeader", "UseHeroInBattle", "UseOneHero", "FinishStageWithTime", "RavudeBattle"})
        EventManager::TriggerEvent(key);
    EventManager::TriggerEvent("NeverDie", t.standing < placed ? 0 : 1);
}

}  // namespace StageMissionReports
