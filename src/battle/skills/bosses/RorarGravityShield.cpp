/*
 * A single speed modifier, made in the constructor and shared with the wearer's attribute group,
 * carries the slow. OnBegin zeroes it and hands it over, OnTick changes its value as the seconds
 * pass, and OnFinish takes the same object out again, so the three must run in that order.
 */
#include "battle/skills/bosses/RorarGravityShield.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IAnimationEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"
#include "framework/util/ColorValue.h"

namespace Framework::Status {

using BrackwynGames::Attributes::AttributeModifier;
using BrackwynGames::Attributes::AttributeModType;

RorarGravityShield::RorarGravityShield()
    : _speedMod(std::make_shared<AttributeModifier>(0.0f, AttributeModType::PercentAdd)) {}

void RorarGravityShield::OnBegin(Character::Actor& actor) {
    _durationTimer = 0;
    _currentDebuffStage = 0;
    // Zeroed before it is added, so a second run does not start with the slow the last one ended
    // on.
    _speedMod->SetValue(0);
    engine::GameObject* source = SourceObject();
    _rorar = source ? source->GetInterface<Character::Actor>() : nullptr;
    if (Attributes::AttributeGroup* group = actor.Attribute())
        group->AddModifier(AttributeKey::MOVEMENT_SPEED, _speedMod, this);
}

void RorarGravityShield::OnTick(Character::Actor& actor) {
    if (Character::IAnimationEngine* anim = actor.AnimationEngine())
        anim->SetTintColor(ColorValue::BLUE_LIGHT);
    _durationTimer += engine::Time::deltaTime();
    // A long frame may pass several steps at once, each in turn.
    for (int stage = _currentDebuffStage; stage < 3 && _durationTimer >= static_cast<float>(stage + 1);
         ++stage) {
        // If one frame takes the timer from 0.9 to 2.1, steps 0 and 1 are taken and step 2 fails
        // at 3, so the slow ends at -0.6.
        _currentDebuffStage = stage + 1;
        _speedMod->SetValue(STAGE_SLOWS[stage]);
        // The value was changed on the modifier itself, so the group has to be told to take it up.
        if (Attributes::AttributeGroup* group = actor.Attribute())
            group->UpdateModifierValues(AttributeKey::MOVEMENT_SPEED);
    }
}

void RorarGravityShield::OnFinish(Character::Actor& actor) {
    if (Attributes::AttributeGroup* group = actor.Attribute())
        group->RemoveModifier(AttributeKey::MOVEMENT_SPEED, _speedMod);
    if (Character::IAnimationEngine* anim = actor.AnimationEngine()) anim->SetTintColor(ColorValue::WHITE);
    _rorar = nullptr;
}

}  // namespace Framework::Status

ENGINE_COMPONENT(Framework::Status::RorarGravityShield);
