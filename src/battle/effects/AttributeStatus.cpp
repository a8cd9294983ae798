/*
 * Adds a modifier to the attributes of the actor found on its object or a parent, tints that actor
 * in Execute, and undoes both in End. The actor found at the start is kept in _actor for the later
 * steps.
 */
#include "battle/effects/AttributeStatus.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IAnimationEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "framework/attributes/AttributeGroup.h"

namespace Framework::Status {

namespace {
constexpr engine::Color kCyan{0, 1, 1, 1};
}

void AttributeStatus::Fields(engine::FieldVisitor& f) {
    BaseStatus::Fields(f);
    f("_mod", _mod);
    f("_color", _color);
}

void AttributeStatus::StartStatus() {
    BaseStatus::StartStatus();
    _actor = gameObject()->GetInterfaceInParent<Character::Actor>();
    Character::Actor* actor = _actor.Get();
    if (!actor) return;
    // Registered with this status as the source, so End can remove it by source even if SetValue
    // has changed _mod in the meantime.
    if (Attributes::AttributeGroup* group = actor->Attribute())
        group->AddModifier(_mod.AttributeName(), _mod.Modifier(), this);
    // Worked out from the tags at each start, replacing whatever _color held.
    _color =
        HasTag(StatusTag::SLOW_MS) || HasTag(StatusTag::DEBUFF_ATKSPEED) ? kCyan : engine::Color::White();
}

void AttributeStatus::Execute() {
    if (Character::Actor* actor = _actor.Get())
        if (Character::IAnimationEngine* anim = actor->AnimationEngine()) anim->SetTintColor(_color);
}

void AttributeStatus::End() {
    BaseStatus::End();
    Character::Actor* actor = _actor.Get();
    if (!actor) return;
    if (Attributes::AttributeGroup* group = actor->Attribute()) group->RemoveModifiersFromSource(this);
    if (Character::IAnimationEngine* anim = actor->AnimationEngine())
        anim->SetTintColor(engine::Color::White());
    // An Execute after this finds no actor and leaves the tint alone; the next start looks the
    // actor up again.
    _actor = nullptr;
}

}  // namespace Framework::Status

ENGINE_COMPONENT(Framework::Status::AttributeStatus);
