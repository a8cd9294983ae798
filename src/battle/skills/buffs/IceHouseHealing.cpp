/*
 * Trigger callbacks decide whether healing is allowed, and Update counts time and heals the
 * structure's allies only while it is. The two sides share just the _canHeal flag.
 */
#include "battle/skills/buffs/IceHouseHealing.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/ITargetFinder.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"

namespace Framework::Skills {

void IceHouseHealing::Fields(engine::FieldVisitor& f) {
    f("_iceHouse", _iceHouse);
    f("_healthPercentage", _healthPercentage);
    f("_healthFlat", _healthFlat);
    f("_period", _period);
}

void IceHouseHealing::OnEnable() {
    _canHeal = false;
    _timer = 0;
}

void IceHouseHealing::OnTriggerStay2D(engine::Collider2D* other) {
    // Set while a tagged collider stays, not only when it enters. If one of two leaves and clears
    // the flag, the next report from the other sets it again.
    if (!_canHeal && other && other->gameObject()->CompareTag(kTriggerTag)) _canHeal = true;
}

void IceHouseHealing::OnTriggerExit2D(engine::Collider2D* other) {
    if (_canHeal && other && other->gameObject()->CompareTag(kTriggerTag)) _canHeal = false;
}

void IceHouseHealing::Update() {
    // Time stops outside the trigger but is kept: with a period of 1 s, 0.6 s inside before
    // leaving means healing 0.4 s after the return.
    if (!_canHeal) return;
    _timer += engine::Time::deltaTime();
    if (_timer < _period) return;
    _timer = 0;
    Character::Actor* house = _iceHouse.Get();
    if (!house) return;
    const Character::ActorList allies = house->TargetFinder()->InSightAllies();
    for (const auto& ref : allies) {
        Character::Actor* ally = ref.Get();
        if (!ally) continue;
        const float max = ally->Health() ? ally->Health()->MaxHealth() : 0;
        // An ally with 200 maximum health, a share of 0.1 and a flat 5 gets 25; one without a
        // health part gets only the flat 5.
        Character::BattleEvents::HealthChange(ally->gameObject()->GetInstanceID(),
                                              max * _healthPercentage + _healthFlat);
    }
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::IceHouseHealing);
