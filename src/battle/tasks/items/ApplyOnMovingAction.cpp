/*
 * Polls the holder's movement each frame and acts only on a change, with _isMoving remembering the
 * last state acted on.
 */
#include "battle/tasks/items/ApplyOnMovingAction.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IMovementEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Items {

using Character::BattleEvents;

void ApplyOnMovingAction::Fields(engine::FieldVisitor& f) {
    TriggerItemAction::Fields(f);
}

void ApplyOnMovingAction::Update() {
    Character::Actor* holder = Holder();
    if (!holder) return;
    bool moving = holder->MovementEngine()->IsMoving();
    // Frames of still, moving, moving, still give one Fire on the second and one TakeBack on the
    // fourth.
    if (!_isMoving && moving) {
        _isMoving = true;
        Fire(holder);
    } else if (_isMoving && !moving) {
        _isMoving = false;
        TakeBack(holder);
    }
}

}  // namespace Framework::Items

ENGINE_COMPONENT(Framework::Items::ApplyOnMovingAction);
