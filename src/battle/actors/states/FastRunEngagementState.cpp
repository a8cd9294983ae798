/*
 * Runs a unit to a point in its movement bound, brakes, and passes control to a configured state.
 * Enter picks the destination, Execute takes the unit through run and brake, and HandOver is the
 * shared way out for arrival, a hit and a repeated entry. Exit marks the run-in as spent whichever
 * way it ended, and Reset makes it available again.
 */
#include "battle/actors/states/FastRunEngagementState.h"

#include "battle/actors/BattleEvents.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "framework/util/ExtensionVector3.h"
#include "framework/util/MathUtils.h"

namespace Framework::Character {

void FastRunEngagementState::Fields(engine::FieldVisitor& f) {
    f("_nextState", _nextState.Text());
    f("_runAnim", _runAnim);
    f("_brakeAnim", _brakeAnim);
}

void FastRunEngagementState::Awake() {
    State<Actor>::Awake();
    // The flag keeps this object to one HIT listener; OnDestroy removes it with a handler built
    // from the same object and method.
    if (_subscribed) return;
    BattleEvents::Listen(BattleEvents::Key::HIT,
                         BattleEvents::HitHandler(this, &FastRunEngagementState::OnHit));
    _subscribed = true;
}

void FastRunEngagementState::OnDestroy() {
    if (!_subscribed) return;
    BattleEvents::Unlisten(BattleEvents::Key::HIT,
                           BattleEvents::HitHandler(this, &FastRunEngagementState::OnHit));
    _subscribed = false;
}

void FastRunEngagementState::OnHit(Actor* attacker, int defenderId, int skillId) {
    if (defenderId != gameObject()->GetInstanceID() || !isActive()) return;
    HandOver();
}

void FastRunEngagementState::HandOver() {
    Actor* actor = machine();
    if (!actor) return;
    // When the configured type does not resolve, no switch is requested and the unit stays in this
    // state.
    if (const std::type_info* next = _nextState.Type()) actor->ChangeState(*next);
}

void FastRunEngagementState::Enter() {
    State<Actor>::Enter();
    if (_engaged) {
        HandOver();
        return;
    }
    Actor* actor = machine();
    if (!actor) return;
    IMovementEngine* movement = actor->MovementEngine();
    movement->SetUsingMovementBound(false);
    const auto& bound = movement->MovementBound();
    engine::Vector2 centre = bound.Center();
    movement->LookAt({centre.x, centre.y, 0});
    _dest = BrackwynGames::Util::MathUtils::Bound2D(actor->CachedTransform()->position(), bound);
    // LookAt runs first, so the sign is read after the unit has turned to the centre. With a width
    // of 10 and a sign of -1, the target lies 0 to 5 units left of the bounded start point.
    _dest.x += engine::Random::Range(0.0f, bound.Width() * 0.5f) * movement->DirectionSign();
}

void FastRunEngagementState::Execute() {
    State<Actor>::Execute();
    Actor* actor = machine();
    if (!actor) return;
    IMovementEngine* movement = actor->MovementEngine();
    actor->AnimationEngine()->ChangeAnimation(_brake ? _brakeAnim : _runAnim, true);
    movement->MoveTo(_dest);
    if (!ExtensionVector3::Compare(actor->CachedTransform()->position(), _dest)) return;
    // The first arrival only extends the target: a unit 1.5 wide with sign 1 slides 3 units
    // further. The second arrival hands over.
    if (!_brake) {
        _brake = true;
        _dest.x += 2 * actor->Width() * movement->DirectionSign();
    } else {
        HandOver();
    }
}

void FastRunEngagementState::Exit() {
    State<Actor>::Exit();
    _engaged = true;
    if (Actor* actor = machine()) actor->MovementEngine()->SetUsingMovementBound(true);
}

// _dest needs no clearing, because Enter computes it anew for a fresh run-in.
void FastRunEngagementState::Reset() {
    State<Actor>::Reset();
    _engaged = false;
    _brake = false;
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::FastRunEngagementState);
