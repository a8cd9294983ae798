/*
 * Trades places between this trigger's skill and a target skill in the scheduler, then trades them
 * back. OnCast hears the CAST_SKILL battle event, rolls the chance and swaps this skill in;
 * OnExitCasting hears this skill's own exit event and undoes the swap. _swapped links the two, so
 * an exit that no swap preceded changes nothing.
 */
#include "battle/skills/triggers/SwapSkillOnCasting.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "framework/util/MathUtils.h"

namespace Framework::Skills {

using Character::BattleEvents;

void SwapSkillOnCasting::Fields(engine::FieldVisitor& f) {
    f("_targetSkill", _targetSkill);
    f("_chance", _chance);
}

void SwapSkillOnCasting::Awake() {
    TriggerBase::Awake();
    if (BaseSkill* skill = Skill()) {
        // Subscribed from Awake to OnDestroy, unlike the battle event, which follows enable and
        // disable. A swap already made can therefore still be undone if this component is disabled
        // before the skill exits.
        skill->OnExitEvent().AddListener(this, &SwapSkillOnCasting::OnExitCasting);
        _listenedSkill = skill;
    }
}

void SwapSkillOnCasting::OnDestroy() {
    if (BaseSkill* skill = _listenedSkill.Get())
        skill->OnExitEvent().RemoveListener(this, &SwapSkillOnCasting::OnExitCasting);
}

void SwapSkillOnCasting::OnEnable() {
    BattleEvents::Listen(BattleEvents::Key::CAST_SKILL,
                         BattleEvents::SkillHandler(this, &SwapSkillOnCasting::OnCast));
}

void SwapSkillOnCasting::OnDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::CAST_SKILL,
                           BattleEvents::SkillHandler(this, &SwapSkillOnCasting::OnCast));
}

void SwapSkillOnCasting::OnCast(Character::Actor* caster, BaseSkill* cast) {
    BaseSkill* skill = Skill();
    Character::ISkillEngine* scheduler = Scheduler();
    if (!skill || !caster || caster != skill->Caster() || skill->IsLocked() || !scheduler ||
        scheduler->IsLocked())
        return;
    // The event reports casts of other skills too, so the cast must be exactly the target; an
    // unset target matches nothing, because a null cast is refused first.
    if (!cast || cast != _targetSkill.Get()) return;
    _swapped = BrackwynGames::Util::MathUtils::RandomBoolean(_chance);
    // The flag is set before the swap, so an exit raised inside the swap already finds it. With
    // target id 3 and own id 7, this call passes (3, 7) and the exit passes (7, 3).
    if (_swapped) scheduler->SwapActiveSkillById(cast->Id(), skill->Id());
}

void SwapSkillOnCasting::OnExitCasting() {
    if (!_swapped) return;
    // Cleared first: the swap ticks the scheduler, which may end this skill's run again right inside it.
    _swapped = false;
    if (BaseSkill* skill = Skill(); skill && _targetSkill && Scheduler())
        Scheduler()->SwapActiveSkillById(skill->Id(), _targetSkill->Id());
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::SwapSkillOnCasting);
