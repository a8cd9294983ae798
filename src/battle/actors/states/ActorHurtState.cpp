/*
 * Ties the hurt event to the hit animation. OnHurt stores where the hit landed whichever state is
 * current, and Enter reads that position later, so the event has to arrive first for the animation
 * to match the hit. Execute then holds the unit still until the animation completes, and Exit
 * releases the locks.
 */
#include "battle/actors/states/ActorHurtState.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleAudio.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Character {

void ActorHurtState::Awake() {
    State<Actor>::Awake();
    // Guards against a second registration, which would handle one hit twice.
    if (_subscribed) return;
    BattleEvents::Bus::AddListener(BattleEvents::Key::HURT,
                                   BattleEvents::HurtHandler(this, &ActorHurtState::OnHurt));
    _subscribed = true;
}

void ActorHurtState::OnDestroy() {
    if (!_subscribed) return;
    // The handler is built from the same object and method as in Awake so that it matches the one
    // registered there; the bus must not keep a pointer to a destroyed state.
    BattleEvents::Unlisten(BattleEvents::Key::HURT, BattleEvents::HurtHandler(this, &ActorHurtState::OnHurt));
    _subscribed = false;
}

void ActorHurtState::OnHurt(int objectId, engine::Vector3 hitPosition) {
    // The event is shared by the units, so hits on others are filtered out by instance id.
    if (objectId != gameObject()->GetInstanceID()) return;
    _hitPosition = hitPosition;
    if (Actor* actor = machine()) actor->FlashingWhite();
}

void ActorHurtState::Enter() {
    State<Actor>::Enter();
    Actor* actor = machine();
    if (!actor) return;
    actor->SkillEngine()->SetIsLocked(true);
    float x = actor->CachedTransform()->position().x;
    bool facingRight = actor->MovementEngine()->FacingDirection().x > 0;
    // The choice goes by the side along x: for a unit at x = 4, a hit at 6 gives "hit1" and one at
    // 2 gives "hit2". Facing decides only a tie, where a unit facing right gets "hit1".
    bool fromFront = facingRight ? _hitPosition.x >= x : _hitPosition.x > x;
    _animation = fromFront ? _hitAnimationNames[0] : _hitAnimationNames[1];
    BattleAudio::PlayEvent("HeroHurt", transform()->position());
    actor->SkillEngine()->InterrupAllSkills();
}

void ActorHurtState::Execute() {
    State<Actor>::Execute();
    Actor* actor = machine();
    if (!actor) return;
    // Repeated every frame, so movement allowed by other code during the reaction is blocked
    // again.
    actor->MovementEngine()->SetIsMoving(false);
    actor->MovementEngine()->SetBlockMovement(true);
    // Completion is asked only after the hit animation is reported as set, so the end of an
    // earlier animation does not finish the reaction.
    if (actor->AnimationEngine()->ForceEnsureSetAnimation(_animation, false) &&
        actor->AnimationEngine()->IsCurrentAnimationComplete()) {
        actor->IsHurt = false;
        actor->BackToDefaultState();
    }
}

void ActorHurtState::Exit() {
    State<Actor>::Exit();
    Actor* actor = machine();
    if (!actor) return;
    // A status that blocks movement may outlast the hit, and its block must survive this exit.
    if (!actor->StatusEngine()->HasStatusWithTag(Status::StatusTag::BLOCK_MOVEMENT))
        actor->MovementEngine()->SetBlockMovement(false);
    actor->SkillEngine()->SetIsLocked(false);
    actor->IsHurt = false;
    actor->AnimationEngine()->SetWhiteFadingAmount(0);
    actor->BackToDefaultState();
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::ActorHurtState);
