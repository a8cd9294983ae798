/*
 * Collects the set status templates and hands them to the holder's status engine in one call, with
 * this item's game object and its instance ID as source. Without a holder nothing is given.
 */
#include "battle/tasks/items/StatusItem.h"

#include "battle/actors/Actor.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Items {

void StatusItem::Fields(engine::FieldVisitor& f) {
    f("_statusTemplates", _statusTemplates);
}

void StatusItem::Begin() {
    Character::Actor* holder = Actor();
    if (!holder) return;
    std::vector<engine::GameObject*> templates;
    for (const auto& t : _statusTemplates)
        if (t) templates.push_back(t.Get());
    holder->StatusEngine()->AddStatuses(gameObject(), gameObject()->GetInstanceID(), templates);
}

}  // namespace Framework::Items

ENGINE_COMPONENT(Framework::Items::StatusItem);
