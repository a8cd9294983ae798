/*
 * Collects the templates that are set and hands them to the target's status engine in one call,
 * with this object and its instance id as the source.
 */
#include "battle/tasks/items/ApplyStatusAction.h"

#include "battle/actors/Actor.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Items {

void ApplyStatusAction::Fields(engine::FieldVisitor& f) {
    f("_statusTemplates", _statusTemplates);
}

void ApplyStatusAction::Apply(Character::Actor* actor) {
    if (!actor) return;
    std::vector<engine::GameObject*> templates;
    // Empty references are left out, so the engine receives no null templates from this list.
    for (const auto& t : _statusTemplates)
        if (t) templates.push_back(t.Get());
    actor->StatusEngine()->AddStatuses(gameObject(), gameObject()->GetInstanceID(), templates);
}

}  // namespace Framework::Items

ENGINE_COMPONENT(Framework::Items::ApplyStatusAction);
