/*
 * Adds one modifier object, owned jointly with the attribute group, to the caster's movement
 * speed. Begin and RemoveBuff share that same object, which is how the removal finds what was
 * added.
 */
#include "battle/tasks/nodes/SetBuffSpeed.h"

#include "battle/actors/Actor.h"
#include "engine/Reflection.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"

namespace Framework::Tasks {

// Created here because Fields dereferences it, which may come before any Begin.
SetBuffSpeed::SetBuffSpeed() : _mod(std::make_shared<BrackwynGames::Attributes::AttributeModifier>()) {}

void SetBuffSpeed::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_mod", *_mod);
}

void SetBuffSpeed::Begin() {
    SkillTask::Begin();
    Character::Actor* caster = Caster();
    Attributes::AttributeGroup* group = caster ? caster->Attribute() : nullptr;
    if (group) {
        auto* speed = group->GetAttribute(AttributeKey::MOVEMENT_SPEED);
        // Looks for this very object, so beginning again while the buff is on doesn't stack it.
        if (speed && !speed->HasModifier(_mod.get())) group->AddModifier(AttributeKey::MOVEMENT_SPEED, _mod);
    }
    SetIsCompleted(true);
}

void SetBuffSpeed::RemoveBuff() {
    Character::Actor* caster = Caster();
    if (Attributes::AttributeGroup* group = caster ? caster->Attribute() : nullptr)
        group->RemoveModifier(AttributeKey::MOVEMENT_SPEED, _mod);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::SetBuffSpeed);
ENGINE_METHOD(Framework::Tasks::SetBuffSpeed, RemoveBuff);
