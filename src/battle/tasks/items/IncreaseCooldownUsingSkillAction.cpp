/*
 * Listens for casts and keeps, in _mods, one entry per skill with its modifier and cast count. The
 * first cast of a skill creates the entry, and later ones raise the value of the same modifier.
 * Remove finds the modifiers by their source and forgets the counts.
 */
#include "battle/tasks/items/IncreaseCooldownUsingSkillAction.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Items {

using Character::BattleEvents;

void IncreaseCooldownUsingSkillAction::Fields(engine::FieldVisitor& f) {
    f("_percentage", _percentage);
}

void IncreaseCooldownUsingSkillAction::OnEnable() {
    BattleEvents::Listen(BattleEvents::Key::CAST_SKILL,
                         BattleEvents::SkillHandler(this, &IncreaseCooldownUsingSkillAction::OnCast));
}

void IncreaseCooldownUsingSkillAction::OnDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::CAST_SKILL,
                           BattleEvents::SkillHandler(this, &IncreaseCooldownUsingSkillAction::OnCast));
}

void IncreaseCooldownUsingSkillAction::OnCast(Character::Actor* caster, Skills::BaseSkill* skill) {
    if (!_actor || caster != _actor.Get() || !skill) return;
    // An entry whose modifier no longer reports an attribute is passed over, and the skill gets a
    // fresh modifier that counts from 1.
    for (SkillMod& m : _mods)
        if (m.skill.Get() == skill && m.mod->Attribute()) {
            ++m.casts;
            // Computed from the count rather than added up: with _percentage 0.1 the third cast
            // sets 0.3.
            m.mod->SetValue(_percentage * static_cast<float>(m.casts));
            return;
        }
    // Passing this as the source is what allows Remove to find the modifier again.
    auto mod = std::make_shared<BrackwynGames::Attributes::AttributeModifier>(
        _percentage, BrackwynGames::Attributes::AttributeModType::PercentAdd, this);
    skill->AddCooldownModifier(mod);
    _mods.push_back(SkillMod{skill, mod, 1});
}

void IncreaseCooldownUsingSkillAction::Remove(Character::Actor*) {
    if (Character::Actor* holder = _actor.Get()) {
        // Goes through all skills of the holder, not _mods, so modifiers whose entries were
        // replaced are covered too.
        const auto skills = holder->SkillEngine()->AllSkills();
        for (const auto& ref : skills)
            if (Skills::BaseSkill* s = ref.Get()) s->RemoveCooldownModifierFromSource(this);
    }
    _mods.clear();
}

}  // namespace Framework::Items

ENGINE_COMPONENT(Framework::Items::IncreaseCooldownUsingSkillAction);
