/*
 * Moves the object toward a point beside the player, either by a tweened glide or by steps scaled
 * to frame time. Update picks between the two from the distance to the player in x and y. Both set
 * isMove, which blocks a new glide until ChangeIsMove clears it, while _tweenMove holds the id of
 * the glide to cancel.
 */
#include "battle/actors/minions/PetController.h"

#include <cmath>

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

void PetController::Fields(engine::FieldVisitor& f) {
    f("_player", _player);
}

// The bound field fills only _player, so it goes through SetPlayer to look up the matching actor.
void PetController::Awake() {
    SetPlayer(_player.Get());
}

void PetController::SetPlayer(engine::GameObject* player) {
    _player = player;
    _actor = player ? player->GetInterface<Framework::Character::Actor>() : nullptr;
}

void PetController::ChangeIsMove() {
    engine::Tweens::Current().Kill(_tweenMove);
    _tweenMove = 0;
    isMove = false;
}

void PetController::OnDisable() {
    engine::Tweens::Current().Kill(_tweenMove);
    _tweenMove = 0;
}

// Needs a player. For a player at (5, 2) it gives (4, 3) when isRight is 1 and (6, 3) for other
// values, including the initial 0.
engine::Vector3 PetController::RestingPoint() const {
    engine::Vector3 player = _player->transform()->position();
    return player + (isRight != 1 ? engine::Vector3{1, 1, 0} : engine::Vector3{-1, 1, 0});
}

void PetController::CatchUpStep() {
    if (!_player) return;
    engine::Transform* self = transform();
    engine::Vector3 at = self->position();
    engine::Vector3 to = RestingPoint() - at;
    float distance = std::sqrt(to.SqrMagnitude());
    float step = CatchUpSpeed * engine::Time::deltaTime();
    // At 3 units a second a 0.02 s frame moves 0.06 units. A shorter remainder lands exactly on
    // the point, which also keeps a zero distance out of the division.
    self->SetPosition(distance <= step || distance <= 0 ? RestingPoint() : at + to * (step / distance));
    self->SetLocalScale(isRight != 1 ? engine::Vector3{1, 1, 1} : engine::Vector3{-1, 1, 1});
    isMove = true;
}

void PetController::Update() {
    engine::GameObject* player = _player.Get();
    if (!player) return;
    if (Framework::Character::Actor* actor = _actor.Get()) isRight = actor->MovementEngine()->DirectionSign();
    engine::Vector3 a = transform()->position(), b = player->transform()->position();
    float dx = a.x - b.x, dy = a.y - b.y;
    if (std::sqrt(dx * dx + dy * dy) > CatchUpDistance) {
        // A running glide would go on setting the position against the catch-up steps, so it is
        // cancelled first.
        engine::Tweens::Current().Kill(_tweenMove);
        _tweenMove = 0;
        CatchUpStep();
        return;
    }
    if (isMove) return;
    engine::Ref<PetController> self = this;
    engine::Tween t = engine::Tweens::Current().MoveTo(transform(), RestingPoint(), GlideDuration);
    // The glide's target is fixed when it starts. The closing step heads for the resting point as
    // it is by then, and the reference is tested because the callback runs later.
    t.Easing(engine::Ease::Linear).Bind(gameObject()).WhenDone([self] {
        if (self) self->CatchUpStep();
    });
    _tweenMove = t.id();
    transform()->SetLocalScale(isRight != 1 ? engine::Vector3{-1, 1, 1} : engine::Vector3{1, 1, 1});
    isMove = true;
}

ENGINE_COMPONENT(PetController);
