/*
 * Swaps a unit's team for a time and restores it from what was saved at the start. OnBegin records
 * the input state and team before changing them, OnTick renews the input block and tint, and
 * OnFinish puts the saved values back. The two modifiers live as long as the status object and
 * join the unit's attributes only while it runs.
 */
#include "battle/effects/status/Charm.h"
#include "engine/Reflection.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IPlayerInput.h"
#include "battle/effects/status/SkillLocks.h"
#include "battle/skills/ISkillEngine.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"

namespace Framework::Status {

using BrackwynGames::Attributes::AttributeModifier;
using BrackwynGames::Attributes::AttributeModType;
using Character::Actor;

void Charm::EngineAwake() {
    ActorStatus::EngineAwake();
    _damageMod = std::make_shared<AttributeModifier>(DAMAGE_CUT, AttributeModType::PercentAdd, this);
    _damageReceiveMod = std::make_shared<AttributeModifier>(DAMAGE_CUT, AttributeModType::PercentAdd, this);
}

void Charm::OnBegin(Actor& actor) {
    // Must be read before the next line switches the input off, or the end would restore the wrong
    // state.
    _playerInputActive = actor.PlayerInput()->Active();
    actor.PlayerInput()->SetActive(false);
    _originalTeamId = actor.TeamId();
    // Interrupted before the swap, so no skill begun for the old team runs on under the new one.
    actor.SkillEngine()->InterrupAllSkills();
    actor.SwapTeam();
    if (Attributes::AttributeGroup* group = actor.Attribute()) {
        group->AddModifier(AttributeKey::DAMAGE, _damageMod, this);
        group->AddModifier(AttributeKey::DAMAGE_RECEIVE_MULTIPLIER, _damageReceiveMod, this);
    }
    SkillLocks::SetActiveSkillsIgnored(actor, true);
}

void Charm::OnTick(Actor& actor) {
    // Repeated each frame, so input switched on by other code does not stay on.
    actor.PlayerInput()->SetActive(false);
    actor.AnimationEngine()->SetTintColor(engine::Color{1, 0, 1, 1});
}

void Charm::OnFinish(Actor& actor) {
    actor.PlayerInput()->SetActive(_playerInputActive);
    actor.AnimationEngine()->SetTintColor(engine::Color::White());
    // Skipped when the unit is already back on its team.
    if (actor.TeamId() != _originalTeamId) actor.ChangeTeam(_originalTeamId);
    if (Attributes::AttributeGroup* group = actor.Attribute()) {
        group->RemoveModifier(AttributeKey::DAMAGE, _damageMod);
        group->RemoveModifier(AttributeKey::DAMAGE_RECEIVE_MULTIPLIER, _damageReceiveMod);
    }
    SkillLocks::SetActiveSkillsIgnored(actor, false);
}

}  // namespace Framework::Status

ENGINE_COMPONENT(Framework::Status::Charm);
