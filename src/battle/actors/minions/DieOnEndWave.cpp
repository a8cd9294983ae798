/*
 * Ties the unit's life to the wave: the health part is looked up once on creation and set to 0
 * when the wave ends. The hero list sent with the event is not used.
 */
#include "battle/actors/minions/DieOnEndWave.h"

#include "battle/actors/IHealth.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Character {

void DieOnEndWave::Awake() {
    _health = gameObject()->GetInterface<IHealth>();
}

void DieOnEndWave::OnEnable() {
    BattleEvents::Listen(BattleEvents::Key::END_WAVE,
                         BattleEvents::EndWaveHandler(this, &DieOnEndWave::OnEndWave));
}

void DieOnEndWave::OnDisable() {
    // The handler is rebuilt from the same object and method as in OnEnable, so that it matches
    // the one registered there.
    BattleEvents::Unlisten(BattleEvents::Key::END_WAVE,
                           BattleEvents::EndWaveHandler(this, &DieOnEndWave::OnEndWave));
}

void DieOnEndWave::OnEndWave(const BattleEvents::HeroList*) {
    if (IHealth* health = _health.Get()) health->SetCurrentHealth(0);
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::DieOnEndWave);
