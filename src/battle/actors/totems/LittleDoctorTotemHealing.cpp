/*
 * Pulses at a fixed period, healing heroes and optionally damaging enemies within the totem's
 * sight. Awake caches the minion component through which Master finds the summoner, and Initialize
 * reads that summoner's maximum health once. Each pulse in Execute heals first and then deals
 * damage, with the line-of-sight trigger tested separately for each unit.
 */
#include "battle/actors/totems/LittleDoctorTotemHealing.h"

#include <vector>

#include "battle/actors/BattleEvents.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/minions/Minion.h"
#include "battle/effects/DamageDealer.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Framework::Character {

void LittleDoctorTotemHealing::Awake() {
    State::Awake();
    _minion = gameObject()->GetComponent<Minion>();
}

Actor* LittleDoctorTotemHealing::Master() const {
    const Minion* link = _minion.Get();
    return link ? link->Master() : nullptr;
}

void LittleDoctorTotemHealing::Fields(engine::FieldVisitor& f) {
    State::Fields(f);
    f("_healingPercentage", _healingPercentage);
    f("_healingPeriod", _healingPeriod);
    f("_animation", _animation);
    f("_damageDealer", _damageDealer);
}

void LittleDoctorTotemHealing::Initialize() {
    State::Initialize();
    // Without a master or its health component the stored value stays as it was, initially 0, and
    // the pulses then heal 0. Later changes to the master's maximum health do not reach the totem.
    if (Actor* master = Master())
        if (const IHealth* health = master->Health()) _maxMasterHealth = health->MaxHealth();
}

void LittleDoctorTotemHealing::Enter() {
    State::Enter();
    // The first pulse comes one full period after entry, not at once.
    _timer = 0;
    if (!_animation.empty()) machine()->AnimationEngine()->ChangeAnimation(_animation, true);
}

void LittleDoctorTotemHealing::Execute() {
    State::Execute();
    _timer += engine::Time::deltaTime();
    if (_timer < _healingPeriod) return;
    _timer = 0;
    Actor* totem = machine();
    // The percentage is a fraction: 0.1 of a master's 2000 health heals 200, the same for each
    // hero whatever that hero's own maximum.
    const float amount = _healingPercentage * _maxMasterHealth;
    for (const engine::Ref<Actor>& ref : totem->TargetFinder()->InSightAllies()) {
        Actor* ally = ref.Get();
        if (!ally || ally->gameObject()->tag() != "Hero") continue;
        if (!totem->IsInsideLOS(ally->CachedTransform()->position())) continue;
        BattleEvents::HealthChange(ally->gameObject()->GetInstanceID(), amount);
        // Posted once per healed hero, so two heroes in range give two events.
        BattleEvents::PiwiBuffHealth(amount);
    }
    Damage::DamageDealer* dealer = _damageDealer.Get();
    // The damage dealer is optional; without one the pulse ends after healing.
    if (!dealer) return;
    Actor* master = Master();
    // A copy: a hit may kill an enemy, which changes the registry's list.
    std::vector<engine::Ref<Actor>> enemies = totem->TargetFinder()->InSightEnemy();
    for (const engine::Ref<Actor>& ref : enemies) {
        Actor* enemy = ref.Get();
        if (!enemy || !totem->IsInsideLOS(enemy->CachedTransform()->position())) continue;
        dealer->DealDamage(master, enemy, 0);
    }
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::LittleDoctorTotemHealing);
