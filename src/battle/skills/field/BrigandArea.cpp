/*
 * Turns one event of the casting animation into a spawned surface. The handler is linked once at
 * start and stays linked until destroy, so OnAttack has to turn away events that don't belong to a
 * running cast. The caster's movement is blocked from OnCasting to OnExit, while OnExecuting polls
 * the animation and ends the cast when it has finished.
 */
#include "battle/skills/field/BrigandArea.h"
#include "battle/skills/field/FieldStates.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/minions/LifeTimeActor.h"
#include "battle/effects/DamageDealer.h"
#include "battle/skills/CasterEvents.h"
#include "battle/skills/field/BrigandSurfaceState.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/animation/Event.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Skills {

using BrackwynGames::Pooling::PoolFactory;

void BrigandArea::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_eventName", _eventName);
    f("_briganSurface", _briganSurface);
    f("_damageDealer", _damageDealer);
}

void BrigandArea::EngineStart() {
    BaseSkill::EngineStart();
    _attackEventData =
        _eventLink.Link(this, Caster(), _eventName,
                        [this](engine::TrackEntry& entry, const engine::Event& e) { OnAttack(entry, e); });
}

void BrigandArea::EngineDestroy() {
    _eventLink.Unsubscribe(this);
    BaseSkill::EngineDestroy();
}

void BrigandArea::OnCasting() {
    if (Character::Actor* caster = Caster()) caster->MovementEngine()->SetBlockMovement(true);
}

void BrigandArea::OnExecuting() {
    if (CasterEvents::Finished(Caster(), CastingAnimation(), false)) SetIsExecuting(false);
}

void BrigandArea::OnExit() {
    BaseSkill::OnExit();
    if (Character::Actor* caster = Caster()) caster->MovementEngine()->SetBlockMovement(false);
}

void BrigandArea::OnAttack(engine::TrackEntry&, const engine::Event& e) {
    Character::Actor* caster = Caster();
    // Events are told apart by the address of the data that Link returned; while that is null no
    // event is accepted.
    if (!IsExecuting() || !caster || !_attackEventData || e.data != _attackEventData) return;
    if (!caster->AnimationEngine()->IsPlaying(CastingAnimation()) || !_briganSurface) return;
    auto* surface = PoolFactory::Spawn<Character::LifeTimeActor>(
        _briganSurface.Get(), caster->CachedTransform()->position(), engine::Quaternion::Identity());
    if (!surface) return;
    // The surface's state picks its victims by the surface's own mask, so the caster's has to be
    // copied over.
    surface->SetEnemyLayerMask(caster->EnemyLayerMask());
    if (auto* state = FindState<BrigandSurfaceState>(surface)) {
        // The theft cap is worked out in this call from the caster's base attack at this moment; a
        // later change of it doesn't reach the surface.
        state->SetMaster(caster);
        state->SetDamageDealer(_damageDealer.Get());
    }
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::BrigandArea);
