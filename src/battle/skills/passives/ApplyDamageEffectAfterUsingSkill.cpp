/*
 * Switches between idle and active. A monitored cast by the own caster adds the effect and sets
 * _active; exits of the applied skill are then counted until _numberOfUse is reached, which
 * removes the effect and returns to idle.
 */
#include "battle/skills/passives/ApplyDamageEffectAfterUsingSkill.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/effects/BaseDamageEffect.h"
#include "battle/effects/DamageDealer.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Skills {

using Character::BattleEvents;

void ApplyDamageEffectAfterUsingSkill::Fields(engine::FieldVisitor& f) {
    PassiveSkill::Fields(f);
    f("_monitorSkills", _monitorSkills);
    f("_appliedSkill", _appliedSkill);
    f("_damageEffect", _damageEffect);
    f("_appliedDamageDealer", _appliedDamageDealer);
    f("_numberOfUse", _numberOfUse);
}

void ApplyDamageEffectAfterUsingSkill::EngineEnable() {
    PassiveSkill::EngineEnable();
    BattleEvents::Listen(BattleEvents::Key::CAST_SKILL,
                         BattleEvents::SkillHandler(this, &ApplyDamageEffectAfterUsingSkill::OnCast));
}

void ApplyDamageEffectAfterUsingSkill::EngineDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::CAST_SKILL,
                           BattleEvents::SkillHandler(this, &ApplyDamageEffectAfterUsingSkill::OnCast));
    PassiveSkill::EngineDisable();
}

void ApplyDamageEffectAfterUsingSkill::EngineStart() {
    PassiveSkill::EngineStart();
    // _listenedSkill records where the listener was placed: it prevents a second registration and
    // lets EngineDestroy remove it from that same skill.
    if (BaseSkill* applied = _appliedSkill.Get(); applied && !_listenedSkill) {
        applied->OnExitEvent().AddListener(this, &ApplyDamageEffectAfterUsingSkill::OnAppliedExit);
        _listenedSkill = applied;
    }
}

void ApplyDamageEffectAfterUsingSkill::EngineDestroy() {
    if (BaseSkill* applied = _listenedSkill.Get())
        applied->OnExitEvent().RemoveListener(this, &ApplyDamageEffectAfterUsingSkill::OnAppliedExit);
    PassiveSkill::EngineDestroy();
}

void ApplyDamageEffectAfterUsingSkill::OnCast(Character::Actor* caster, BaseSkill* skill) {
    // While active, further monitored casts are ignored: they neither add the effect again nor
    // restart the count.
    if (!caster || caster != Caster() || _active) return;
    for (const auto& ref : _monitorSkills)
        if (ref.Get() == skill && skill) {
            if (auto* dealer = _appliedDamageDealer.Get(); dealer && _damageEffect)
                dealer->AddEffect(_damageEffect.Get());
            _useCount = 0;
            _active = true;
            return;
        }
}

void ApplyDamageEffectAfterUsingSkill::OnAppliedExit() {
    if (!_active) return;
    // With _numberOfUse at 2, the first exit counts 1 and returns, the second removes the effect.
    // The value must be at least 1, because the count is raised before the comparison and 0 would
    // never match.
    if (++_useCount != _numberOfUse) return;
    if (auto* dealer = _appliedDamageDealer.Get(); dealer && _damageEffect)
        dealer->RemoveEffect(_damageEffect.Get());
    _useCount = 0;
    _active = false;
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::ApplyDamageEffectAfterUsingSkill);
