/*
 * While enabled, this listens for CAST_SKILL events from every actor, and OnCast passes on to the
 * inherited Fire just those that come from the holder.
 */
#include "battle/tasks/items/AfterCastingSkillAction.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/skills/BaseSkill.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Items {

using Character::BattleEvents;

void AfterCastingSkillAction::Fields(engine::FieldVisitor& f) {
    TriggerItemAction::Fields(f);
}

void AfterCastingSkillAction::OnEnable() {
    BattleEvents::Listen(BattleEvents::Key::CAST_SKILL,
                         BattleEvents::SkillHandler(this, &AfterCastingSkillAction::OnCast));
}

// The handler is rebuilt from the same object and method as in OnEnable, so the two calls must
// change together.
void AfterCastingSkillAction::OnDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::CAST_SKILL,
                           BattleEvents::SkillHandler(this, &AfterCastingSkillAction::OnCast));
}

void AfterCastingSkillAction::OnCast(Character::Actor* caster, Skills::BaseSkill* skill) {
    if (!Holder() || caster != Holder() || !skill) return;
    // Both ends are inclusive: ids 0, 1 and 2 go on to Fire, while -1 and 3 return here.
    if (skill->Id() < 0 || skill->Id() > 2) return;
    Fire(caster);
}

}  // namespace Framework::Items

ENGINE_COMPONENT(Framework::Items::AfterCastingSkillAction);
