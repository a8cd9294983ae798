/*
 * Polls the holder's movement each frame, with _applied remembering whether Fire is still to be
 * taken back.
 */
#include "battle/tasks/items/ApplyOnStandingAction.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IMovementEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Items {

using Character::BattleEvents;

void ApplyOnStandingAction::Fields(engine::FieldVisitor& f) {
    TriggerItemAction::Fields(f);
}

void ApplyOnStandingAction::Update() {
    Character::Actor* holder = Holder();
    if (!holder) return;
    bool moving = holder->MovementEngine()->IsMoving();
    if (_applied && moving) {
        _applied = false;
        TakeBack(holder);
    } else if (!_applied && !moving) {
        // As _applied starts false, a holder that is already standing on the first Update with a
        // holder set fires at once.
        _applied = true;
        Fire(holder);
    }
}

}  // namespace Framework::Items

ENGINE_COMPONENT(Framework::Items::ApplyOnStandingAction);
