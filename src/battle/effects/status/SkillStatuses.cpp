/*
 * Two of these statuses put a shared modifier on skills or their damage dealers in OnBegin and
 * keep refs to the receivers, so that OnFinish can undo exactly that. ResetCooldownChance instead
 * listens for cast events while its component is enabled and acts on single casts of its holder.
 */
#include "battle/effects/status/SkillStatuses.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/effects/DamageDealer.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "framework/util/MathUtils.h"

namespace Framework::Status {

using BrackwynGames::Attributes::AttributeModifier;
using BrackwynGames::EventSystem::EventKey;
using Character::Actor;
using Character::BattleEvents;
using Skills::BaseSkill;

void ModifyActiveSkillCooldown::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_mod", _mod);
}

void ModifyActiveSkillCooldown::OnBegin(Actor& actor) {
    // A fresh copy of the template for each run. The same pointer is handed to the skills and
    // later to the removal, so it must be kept until OnFinish.
    _applied = std::make_shared<AttributeModifier>(_mod);
    _applied->Source = this;
    _skills.clear();
    for (const auto& ref : Character::ISkillEngine::SkillList(actor.SkillEngine()->ActiveSkills()))
        if (BaseSkill* s = ref.Get(); s && Applies(actor, *s)) {
            s->AddCooldownModifier(_applied);
            _skills.emplace_back(s);
        }
}

void ModifyActiveSkillCooldown::OnFinish(Actor&) {
    // Off exactly the skills it went on: a skill that joined meanwhile never had it, one that left the
    // active list still carries it otherwise.
    for (const auto& ref : _skills)
        if (BaseSkill* s = ref.Get()) s->RemoveCooldownModifier(_applied);
    _skills.clear();
    _applied.reset();
}

// All three conditions must hold for a skill to be spared: a unit tagged "Hero" with id 8 misses
// the modifier on skill 2 but gets it on skill 1, and a unit with id 8 and another tag gets it on
// both.
bool BradSkill3BuffCooldown::Applies(Actor& actor, BaseSkill& skill) const {
    const bool spared = actor.gameObject()->tag() == "Hero" && actor.Id() == HERO_ID;
    return !spared || skill.Id() != SPARED_SKILL;
}

void ModifyActiveSkillDamage::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_mod", _mod);
}

void ModifyActiveSkillDamage::OnBegin(Actor& actor) {
    _applied = std::make_shared<AttributeModifier>(_mod);
    _applied->Source = this;
    _dealers.clear();
    // Goes by the ids 0, 1 and 2 rather than the active list; an id without a skill, or a skill
    // without a dealer, is passed over.
    for (int id = 0; id <= 2; ++id) {
        BaseSkill* skill = actor.SkillEngine()->GetSkillById(id);
        if (!skill) continue;
        if (auto* dealer = skill->gameObject()->GetComponentInChildren<Damage::DamageDealer>(true)) {
            dealer->Source().AddModifier(_applied);
            _dealers.emplace_back(dealer);
        }
    }
}

void ModifyActiveSkillDamage::OnFinish(Actor&) {
    for (const auto& ref : _dealers)
        if (Damage::DamageDealer* dealer = ref.Get())
            dealer->Source().DamageAttribute().RemoveModifier(_applied);
    _dealers.clear();
    _applied.reset();
}

void ResetCooldownChance::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_chance", _chance);
}

void ResetCooldownChance::EngineEnable() {
    ActorStatus::EngineEnable();
    BattleEvents::Listen(EventKey::CAST_SKILL,
                         BattleEvents::SkillHandler(this, &ResetCooldownChance::OnCastSkill));
}

void ResetCooldownChance::EngineDisable() {
    // The handler is built again from the same object and method as in EngineEnable, which is how
    // the listener to remove is named.
    BattleEvents::Unlisten(EventKey::CAST_SKILL,
                           BattleEvents::SkillHandler(this, &ResetCooldownChance::OnCastSkill));
    ActorStatus::EngineDisable();
}

void ResetCooldownChance::OnCastSkill(Actor* caster, BaseSkill* skill) {
    // Listening follows the component, not the run, so casts can arrive before the status begins
    // or after it ends; casts by other units are dropped too.
    if (!IsRunning() || !caster || caster != Holder() || !skill) return;
    if (skill->Id() < 0 || skill->Id() > 2) return;
    // Rolled anew for each cast; a failed roll leaves the skill's flag untouched.
    if (BrackwynGames::Util::MathUtils::RandomBoolean(_chance)) skill->SetCastNoCooldown(true);
}

}  // namespace Framework::Status

ENGINE_COMPONENT(Framework::Status::ModifyActiveSkillCooldown);
ENGINE_COMPONENT(Framework::Status::BradSkill3BuffCooldown);
ENGINE_COMPONENT(Framework::Status::ModifyActiveSkillDamage);
ENGINE_COMPONENT(Framework::Status::ResetCooldownChance);
