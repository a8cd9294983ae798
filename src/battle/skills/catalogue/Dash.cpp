/*
 * Moves the caster to a destination fixed once, at cast time. OnCasting picks the direction,
 * shortens the path at an obstacle and locks input; the animation event, or the cast itself when
 * no event is named, then starts the move. OnExecuting travels step by step or waits for the
 * blink's animation, and plays the hit animation after a collision. OnExit releases the input lock
 * and returns the caster to idle.
 */
#include "battle/skills/catalogue/Dash.h"

#include <array>
#include <span>

#include "battle/actors/Actor.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IPlayerInput.h"
#include "battle/actors/MovementEngine.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/animation/Event.h"
#include "engine/animation/SkeletonData.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Physics2D.h"

namespace Framework::Skills {

namespace {
engine::Vector3 ClampToBound(Character::IMovementEngine* movement, engine::Vector3 p) {
    return movement->Bound(p);
}
}  // namespace

void Dash::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_distance", _distance);
    f("_blink", _blink);
    f("_speed", _speed);
    f("_eventName", _eventName);
    f("_ghostEffect", _ghostEffect);
    f("_hitAnimation", _hitAnimation);
}

void Dash::EngineAwake() {
    BaseSkill::EngineAwake();
    if (Character::Actor* caster = Caster())
        _movementEngine = caster->gameObject()->GetComponent<Character::MovementEngine>();
}

void Dash::EngineStart() {
    BaseSkill::EngineStart();
    Character::Actor* caster = Caster();
    // With no event name or no matching event data nothing is subscribed, and _subscribedCaster
    // stays null so that EngineDestroy has nothing to undo.
    if (!caster || _eventName.empty()) return;
    _dashEventData = caster->AnimationEngine()->FindEvent(_eventName);
    if (!_dashEventData) return;
    caster->AnimationEngine()->SubcribeEvent(
        this, [this](engine::TrackEntry& entry, const engine::Event& e) { OnDash(entry, e); });
    _subscribedCaster = caster;
}

void Dash::EngineDestroy() {
    // Unsubscribes from the actor that was actually subscribed to, without relying on Caster() at
    // this point.
    if (Character::Actor* caster = _subscribedCaster.Get()) caster->AnimationEngine()->UnsubcribeEvent(this);
    _subscribedCaster = nullptr;
    BaseSkill::EngineDestroy();
}

void Dash::SetGhost(bool on) {
    if (engine::Behaviour* ghost = _ghostEffect.Get()) ghost->SetEnabled(on);
}

void Dash::OnCasting() {
    BaseSkill::OnCasting();
    Character::Actor* caster = Caster();
    if (!caster) return;
    _startDash = false;
    _startHitAnimation = false;
    caster->PlayerInput()->SetLock(true);

    Character::IMovementEngine* movement = caster->MovementEngine();
    _startingPos = caster->CachedTransform()->position();
    // The direction must be read before SetIsMoving(false) below, because IsMoving decides between
    // the movement and the facing direction.
    engine::Vector3 direction =
        movement->IsMoving() ? movement->CurrentDirection() : movement->FacingDirection();
    engine::Vector3 rawEnd = _startingPos + direction * _distance;
    movement->SetIsMoving(false);
    // Clamping before the linecast keeps the test to the stretch the caster can really cover, so
    // an obstacle beyond the bound does not count as hit.
    engine::Vector3 end = ClampToBound(movement, rawEnd);

    std::array<engine::RaycastHit2D, 1> hits{};
    int n = engine::Physics2D::LinecastNonAlloc(engine::Vector2{_startingPos.x, _startingPos.y},
                                                engine::Vector2{end.x, end.y}, std::span(hits),
                                                movement->ObstacleMask());
    if (n > 0 && hits[0]) {
        engine::Vector3 point{hits[0].point.x, hits[0].point.y, _startingPos.z};
        engine::Vector3 back = point - _startingPos;
        float len = back.Magnitude();
        // When the line already starts on the obstacle the length is 0; the zero vector avoids a
        // division by zero and leaves the end at the hit point.
        engine::Vector3 unit = len > 0 ? back / len : engine::Vector3{};
        // From (0, 0) heading along x with distance 5, an obstacle at x = 3 and a width of 1 give
        // an end at x = 2.5.
        end = point - unit * (caster->Width() / 2);
        _hitObstacle = true;
    } else {
        _hitObstacle = false;
    }
    // Clamped again because the obstacle branch may have replaced the end point.
    _destination = ClampToBound(movement, end);

    SetGhost(true);
    if (_eventName.empty()) _startDash = true;
    if (engine::Engine* e = engine::Engine::CurrentOrNull())
        e->Module<engine::Audio>().PlayGroup("CharacterSound", "Dash", 1);
}

void Dash::OnExecuting() {
    BaseSkill::OnExecuting();
    Character::Actor* caster = Caster();
    if (!caster) {
        SetIsExecuting(false);
        return;
    }
    Character::IAnimationEngine* anim = caster->AnimationEngine();
    // Only a blink ends with its casting animation; a travelled dash ends on arrival, however long
    // the animation runs.
    if (anim->EnsureSetAnimation(CastingAnimation(), false) && _blink && anim->IsCurrentAnimationComplete()) {
        SetIsExecuting(false);
        return;
    }
    if (_startDash && !_blink && !_startHitAnimation) {
        Character::MovementEngine* movement = _movementEngine.Get();
        bool moved = movement && movement->MoveTo(_destination, _speed);
        // A missing movement engine or a refused move counts as arrival, so the skill cannot keep
        // waiting for a destination it will not reach.
        bool finished = !moved;
        if (!finished) {
            engine::Vector3 d = caster->CachedTransform()->position() - _destination;
            // The limit is squared: 0.0001 means within 0.01 units of the destination.
            finished = d.SqrMagnitude() <= 0.0001f;
        }
        if (finished) {
            if (_hitObstacle) {
                // The block below picks this up in the same call, so the hit animation follows
                // without a gap.
                _startHitAnimation = true;
            } else {
                SetIsExecuting(false);
                return;
            }
        }
    }
    if (_startHitAnimation) {
        // If the hit animation cannot be ensured, the skill ends at once; otherwise it stays
        // executing until that animation completes.
        if (anim->EnsureSetAnimation(_hitAnimation, false)) {
            SetGhost(false);
            if (!anim->IsCurrentAnimationComplete()) return;
        }
        SetIsExecuting(false);
    }
}

void Dash::OnDash(engine::TrackEntry&, const engine::Event& e) {
    if (IsLocked() || !_dashEventData || e.data != _dashEventData) return;
    Character::Actor* caster = Caster();
    // The event belongs to the caster's animations, not to this skill, so it counts only while the
    // casting animation is playing.
    if (!caster || !caster->AnimationEngine()->IsPlaying(CastingAnimation())) return;
    if (_blink) {
        caster->MovementEngine()->Teleport(_destination);
        // Without a hit animation the flag stays off, and the blink ends with its casting
        // animation.
        if (_hitObstacle && !_hitAnimation.empty()) _startHitAnimation = true;
    } else {
        _startDash = true;
    }
}

void Dash::OnExit() {
    BaseSkill::OnExit();
    SetGhost(false);
    Character::Actor* caster = Caster();
    if (!caster) return;
    caster->PlayerInput()->SetLock(false);
    caster->AnimationEngine()->ChangeAnimation("idle", true);
    caster->BackToDefaultState();
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::Dash);
