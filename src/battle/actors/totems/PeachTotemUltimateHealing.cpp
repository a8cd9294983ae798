/*
 * Awake looks up the minion link once; Execute then runs a clock while that link leads to a master
 * and raises a health change event for the master.
 */
#include "battle/actors/totems/PeachTotemUltimateHealing.h"

#include "battle/actors/BattleEvents.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/minions/Minion.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"

namespace Framework::Character {

void PeachTotemUltimateHealing::Awake() {
    State::Awake();
    _minion = gameObject()->GetComponent<Minion>();
}

Actor* PeachTotemUltimateHealing::Master() const {
    const Minion* link = _minion.Get();
    return link ? link->Master() : nullptr;
}

void PeachTotemUltimateHealing::Fields(engine::FieldVisitor& f) {
    State::Fields(f);
    f("_percentageHealth", _percentageHealth);
}

void PeachTotemUltimateHealing::Execute() {
    State::Execute();
    Actor* master = Master();
    if (!master) return;
    _timer += engine::Time::deltaTime();
    if (_timer < 1) return;
    // The overshoot is dropped: with frames of 0.4 s the heal comes at 1.2 s, and the next one 1.2
    // s later.
    _timer = 0;
    const IHealth* health = master->Health();
    // A share of 0.05 and a maximum of 2000 give 100; a master without health gives 0.
    BattleEvents::HealthChange(master->gameObject()->GetInstanceID(),
                               _percentageHealth * (health ? health->MaxHealth() : 0));
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::PeachTotemUltimateHealing);
