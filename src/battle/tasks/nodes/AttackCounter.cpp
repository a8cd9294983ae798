/*
 * Clears the hit count when a wave ends and when the component is disabled, and listens for the
 * wave event only while enabled. Unlisten names the same object and method as Listen, and the two
 * must be kept in step.
 */
#include "battle/tasks/nodes/AttackCounter.h"

#include "battle/actors/BattleEvents.h"
#include "engine/Reflection.h"

namespace Framework::Tasks {

using Character::BattleEvents;

void AttackCounter::OnEnable() {
    BattleEvents::Listen(BattleEvents::Key::END_WAVE,
                         BattleEvents::EndWaveHandler(this, &AttackCounter::OnEndWave));
}

void AttackCounter::OnDisable() {
    _count = 0;
    BattleEvents::Unlisten(BattleEvents::Key::END_WAVE,
                           BattleEvents::EndWaveHandler(this, &AttackCounter::OnEndWave));
}

void AttackCounter::OnEndWave(const std::vector<engine::GameObject*>*) {
    _count = 0;
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::AttackCounter);
