/*
 * Apply searches a circle around the target, filters the colliders by tag and team, and remembers
 * each ally it reaches in _targets. Remove works from that memory instead of searching again, so
 * an ally that has since walked out of the circle still loses the modifier.
 */
#include "battle/tasks/items/ApplyModifierByTagAction.h"

#include <algorithm>
#include <span>

#include "battle/actors/Actor.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "framework/attributes/AttributeGroup.h"

namespace Framework::Items {

void ApplyModifierByTagAction::Fields(engine::FieldVisitor& f) {
    f("_tag", _tag);
    f("_radius", _radius);
    f("_modifierData", _modifierData);
}

void ApplyModifierByTagAction::Apply(Character::Actor* actor) {
    if (!actor) return;
    _colliders.fill(nullptr);
    engine::Vector3 at = actor->CachedTransform()->position();
    // The buffer has 10 slots, which caps one search. The filters run afterwards, so colliders
    // with another tag or team take up slots too.
    int n =
        engine::Physics2D::OverlapCircleNonAlloc(engine::Vector2{at.x, at.y}, _radius, std::span(_colliders));
    for (int i = 0; i < n; ++i) {
        engine::Collider2D* c = _colliders[static_cast<size_t>(i)];
        if (!c || c->gameObject()->tag() != _tag) continue;
        auto* ally = c->gameObject()->GetComponent<Character::Actor>();
        // The target passes the team test against itself, so it also receives the modifier when
        // its own tagged collider is found.
        if (!ally || ally->TeamId() != actor->TeamId() || !ally->Attribute()) continue;
        if (std::none_of(_targets.begin(), _targets.end(), [ally](const auto& t) { return t.Get() == ally; }))
            _targets.push_back(ally);
        ally->Attribute()->AddModifier(_modifierData.AttributeName(), _modifierData.Modifier());
    }
}

// The argument is ignored, since the allies come from _targets. References that no longer resolve
// are skipped.
void ApplyModifierByTagAction::Remove(Character::Actor*) {
    for (const auto& ref : _targets)
        if (Character::Actor* ally = ref.Get(); ally && ally->Attribute())
            ally->Attribute()->RemoveModifier(_modifierData.AttributeName(), _modifierData.Modifier());
    // Emptying the list makes a second Remove without a new Apply do nothing.
    _targets.clear();
}

}  // namespace Framework::Items

ENGINE_COMPONENT(Framework::Items::ApplyModifierByTagAction);
