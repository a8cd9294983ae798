#pragma once
// BattleOutcome: the steps with which every mode ends a fight. The controller decides once (its
// isWinLose) and then freezes the field on a defeat or lets its heroes cheer on a victory, and opens its
// result screen after the mode's delay.
namespace engine {
class Engine;
class GameObject;
class Transform;
}  // namespace engine
class BattleTeam;

namespace BattleOutcome {

// A defeat: every standing enemy of the battle takes its victory pose, and every standing hero's input
// goes on, so that its brain stops.
void FreezeOnDefeat();
// A victory: every standing hero of the team takes its victory pose.
void Cheer(const BattleTeam& team);
// Makes the result screen from its template (a resource path) under parent; none, logged, when the
// template did not load.
engine::GameObject* OpenResult(engine::Engine& engine, const char* path, engine::Transform* parent);

}  // namespace BattleOutcome
