/*
 * Releases one team heal for each cast, mostly driven by the caster's animation. EngineStart turns
 * the event name into an event data pointer and subscribes OnCast, which calls BuffTeam when that
 * event fires during the casting animation. OnCasting stops and locks the caster's movement,
 * OnExecuting ends the skill when the animation has finished, and OnExit lifts the lock. BuffTeam
 * heals through BattleEvents and calls DebuffEnemies for the damage.
 */
#include "battle/skills/strikes/HolyBurst.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/DamageDealer.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/animation/Event.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Skills {

using Character::Actor;
using Character::BattleEvents;

void HolyBurst::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_effect", _effect);
    f("_effectOffset", _effectOffset);
    f("_casterBuffHpPercentage", _casterBuffHpPercentage);
    f("_allyBuffHpPercentage", _allyBuffHpPercentage);
    f("_debuffEnemyRadius", _debuffEnemyRadius);
    f("_allowAlliesDamageEnemies", _allowAlliesDamageEnemies);
    f("_eventName", _eventName);
    f("_damageDealer", _damageDealer);
}

void HolyBurst::EngineStart() {
    BaseSkill::EngineStart();
    _castEventData = CasterEvents::Find(Caster(), _eventName);
    if (_castEventData)
        _events.Subscribe(this, Caster(),
                          [this](engine::TrackEntry& entry, const engine::Event& e) { OnCast(entry, e); });
}

void HolyBurst::EngineDestroy() {
    // The handler captures this, so it has to be gone before the component is.
    _events.Unsubscribe(this);
    BaseSkill::EngineDestroy();
}

void HolyBurst::OnCasting() {
    BaseSkill::OnCasting();
    Actor* caster = Caster();
    if (!caster) return;
    caster->MovementEngine()->SetIsMoving(false);
    caster->MovementEngine()->SetBlockMovement(true);
    // With no casting animation there is no event to wait for, so the heal is released here and
    // the skill ends at once.
    if (CastingAnimation().empty()) {
        BuffTeam();
        SetIsExecuting(false);
    }
}

void HolyBurst::OnExecuting() {
    BaseSkill::OnExecuting();
    if (!CastingAnimation().empty() && CasterEvents::Finished(Caster(), CastingAnimation(), false))
        SetIsExecuting(false);
}

void HolyBurst::OnCast(engine::TrackEntry&, const engine::Event& e) {
    Actor* caster = Caster();
    // The caster may raise the same event from another animation, so both the event data and the
    // playing animation must match.
    if (!_castEventData || e.data != _castEventData || !caster ||
        !caster->AnimationEngine()->IsPlaying(CastingAnimation()))
        return;
    BuffTeam();
}

void HolyBurst::ShowEffect(Actor* at) const {
    if (engine::GameObject* effect = _effect.Get())
        BrackwynGames::Pooling::PoolFactory::Spawn(effect, at->CachedTransform()->position() + _effectOffset,
                                                   engine::Quaternion::Identity());
}

void HolyBurst::BuffTeam() {
    Actor* caster = Caster();
    if (!caster) return;
    ShowEffect(caster);
    // The percentages are plain fractions: with 2000 maximum health, 0.3 heals the caster for 600.
    // A caster without a health component gives 0, yet effects and damage still run.
    float maxHealth = caster->Health() ? caster->Health()->MaxHealth() : 0;
    BattleEvents::HealthChange(caster->gameObject()->GetInstanceID(), maxHealth * _casterBuffHpPercentage);
    float amount = maxHealth * _allyBuffHpPercentage;
    for (Actor* ally : Snapshot(caster->TargetFinder()->InSightAllies())) {
        if (ally->gameObject()->tag() != "Hero") continue;
        ShowEffect(ally);
        BattleEvents::HealthChange(ally->gameObject()->GetInstanceID(), amount);
        BattleEvents::PiwiBuffHealth(amount);
        // With the flag off, only the pass whose ally is the caster deals damage. With it on, an
        // enemy close to several healed allies is hit once for each.
        if (_allowAlliesDamageEnemies || ally == caster) DebuffEnemies(ally);
    }
}

void HolyBurst::DebuffEnemies(Actor* centre) {
    Actor* caster = Caster();
    Damage::DamageDealer* dealer = _damageDealer.Get();
    if (!caster || !centre || !dealer) return;
    engine::Vector3 at = centre->CachedTransform()->position();
    // Enemies come from the sight of the centre actor, but the damage is credited to the caster.
    // Squared lengths are compared: a radius of 0.5 gives 0.25, so an offset of (0.3, 0.3) is hit
    // at 0.18 and (0.4, 0.4) is missed at 0.32.
    for (Actor* enemy : Snapshot(centre->TargetFinder()->InSightEnemy()))
        if ((enemy->CachedTransform()->position() - at).SqrMagnitude() <=
            _debuffEnemyRadius * _debuffEnemyRadius)
            dealer->DealDamage(caster, enemy, Id());
}

void HolyBurst::OnExit() {
    BaseSkill::OnExit();
    if (Actor* caster = Caster()) caster->MovementEngine()->SetBlockMovement(false);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::HolyBurst);
