/*
 * Takes a killed actor out of the battle and then despawns it. The kill event picks the death
 * animation, Enter shuts down the actor's engines and registrations, and Execute plays the
 * animation until it completes. InvokeDeathEvent then announces the end and hands the object to
 * the pool. _fireEvent lets this last step run once per Enter.
 */
#include "battle/actors/states/ActorDeathState.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleAudio.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/BattleSetupContext.h"
#include "battle/actors/GlobalTargetFinder.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/IPlayerInput.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Character {

void ActorDeathState::Fields(engine::FieldVisitor& f) {
    f("_despawnOnDeath", _despawnOnDeath);
    f("_animation", _animation);
}

void ActorDeathState::Awake() {
    State<Actor>::Awake();
    if (_subscribed) return;
    // Subscribed from Awake, not Enter, so a kill can be heard before the state becomes current.
    // _subscribed keeps the listener single and tells OnDestroy whether there is one to remove.
    BattleEvents::Bus::AddListener(BattleEvents::Key::KILLED_BY,
                                   BattleEvents::ActorsSkillHandler(this, &ActorDeathState::OnKilledBy));
    _subscribed = true;
}

void ActorDeathState::OnDestroy() {
    if (!_subscribed) return;
    BattleEvents::Unlisten(BattleEvents::Key::KILLED_BY,
                           BattleEvents::ActorsSkillHandler(this, &ActorDeathState::OnKilledBy));
    _subscribed = false;
}

void ActorDeathState::Initialize() {
    State<Actor>::Initialize();
    Actor* actor = machine();
    // Names are collected only when no animation is configured.
    if (_animation.empty() && actor)
        _dieAnimationNames = actor->AnimationEngine()->GetAnimationNamesContainString("die");
}

void ActorDeathState::OnKilledBy(Actor* killed, Actor* killer, int) {
    Actor* actor = machine();
    // The bus reports every kill, so those of other actors are dropped here.
    if (!actor || killed != actor || !_dieAnimationNames || _dieAnimationNames->empty()) return;
    const auto& names = *_dieAnimationNames;
    // With two or more names the first is for a killer in front, the second for one behind or for
    // no killer at all; further names are not used.
    if (names.size() >= 2)
        _animation = (killer && actor->IsInFrontOf(killer)) ? names[0] : names[1];
    else
        _animation = names[0];
}

void ActorDeathState::Enter() {
    State<Actor>::Enter();
    Actor* actor = machine();
    if (!actor) return;
    // Raised before anything below changes, so listeners run ahead of the removal from the
    // registries and of SetDie.
    BattleEvents::ActorDie(actor);
    // Only actors of team 1 are taken off the live enemies list.
    if (actor->TeamId() == 1)
        std::erase_if(
            IBattleSetupContext::Current().LiveEnemies(),
            [&](const engine::Ref<engine::GameObject>& g) { return g.Get() == actor->gameObject(); });
    if (GlobalTargetFinder* registry = GlobalTargetFinder::Instance())
        registry->Remove(actor->TeamId(), actor);
    BattleAudio::PlayEvent("HeroDead", transform()->position());
    actor->SetActiveHealthBar(false);
    actor->SetDie(true);
    actor->IsHurt = false;
    // Rearmed on each entry, so an actor that dies again after reuse can despawn again.
    _fireEvent = false;
    // Fallback for a death where OnKilledBy chose no name.
    if (_animation.empty() && _dieAnimationNames && !_dieAnimationNames->empty())
        _animation = _dieAnimationNames->front();
    if (IHealth* health = actor->Health()) health->SetCurrentHealth(0);
    actor->AnimationEngine()->SetLock(true);
    actor->MovementEngine()->SetIsMoving(false);
    actor->MovementEngine()->SetBlockMovement(true);
    actor->SetActiveCollider(false);
    actor->PlayerInput()->SetLock(true);
    actor->SkillEngine()->InterrupAllSkills();
    actor->SkillEngine()->SetIsLocked(true);
    actor->SkillEngine()->ResetAllSkills();
    actor->StatusEngine()->SetIsLocked(true);
    actor->StatusEngine()->ClearAllStatus(false);
}

void ActorDeathState::Execute() {
    State<Actor>::Execute();
    Actor* actor = machine();
    if (!actor || _fireEvent) return;
    if (!IgnoreDeathAnimation && !_animation.empty()) {
        bool playing = actor->AnimationEngine()->ForceEnsureSetAnimation(_animation, false);
        // Completion is asked for only when the call above returned true. Without _despawnOnDeath
        // the animation is requested on each Execute and the body stays.
        if (playing && _despawnOnDeath && actor->AnimationEngine()->IsCurrentAnimationComplete())
            InvokeDeathEvent();
    } else if (_despawnOnDeath) {
        // With no animation to wait for, the actor despawns on the first Execute.
        InvokeDeathEvent();
    }
}

void ActorDeathState::InvokeDeathEvent() {
    Actor* actor = machine();
    if (!actor) return;
    // Set before the event and the despawn, so an Execute that follows returns early.
    _fireEvent = true;
    // Raised before the despawn, while the object still belongs to this actor, and also when no
    // animation was played.
    BattleEvents::EndDeathAnimation(actor->gameObject()->GetInstanceID());
    const auto& bound = actor->MovementEngine()->MovementBound();
    // The parking spot is the right edge of the movement bounds at mid height.
    engine::Vector3 park{bound.XHigh, bound.Center().y, 0};
    BrackwynGames::Pooling::PoolFactory::DespawnMovingAway(actor->gameObject(), park);
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::ActorDeathState);
