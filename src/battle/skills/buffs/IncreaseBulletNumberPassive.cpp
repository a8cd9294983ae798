/*
 * Raises another skill's projectile count by chance when that skill's caster casts, then puts the
 * normal count back. Waking finds the bullet and combo components below the target skill and notes
 * the normal count; enabling an unlocked passive subscribes to casts and combo hits. A cast may
 * then raise the count, and the target's exit or the end of a combo hit leads to RestoreNumber.
 * The exit listener stays from awake to destroy, the other two from enable to disable.
 */
#include "battle/skills/buffs/IncreaseBulletNumberPassive.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/tasks/IBulletNumberChangable.h"
#include "battle/tasks/IComboEvent.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "framework/util/MathUtils.h"

namespace Framework::Skills {

using Character::BattleEvents;

void IncreaseBulletNumberPassive::Fields(engine::FieldVisitor& f) {
    PassiveSkill::Fields(f);
    f("_targetSkill", _targetSkill);
    f("_bulletNumber", _bulletNumber);
    f("_chance", _chance);
}

void IncreaseBulletNumberPassive::EngineAwake() {
    PassiveSkill::EngineAwake();
    BaseSkill* target = _targetSkill.Get();
    if (!target) return;
    // Kept as engine::Object references and cast back to the interface at each use, so BulletSkill
    // and Combo give null when nothing was found.
    _bulletSkill = dynamic_cast<engine::Object*>(
        target->gameObject()->GetInterfaceInChildren<Tasks::IBulletNumberChangable>(true));
    _combo =
        dynamic_cast<engine::Object*>(target->gameObject()->GetInterfaceInChildren<Tasks::IComboEvent>(true));
    target->OnExitEvent().AddListener(this, &IncreaseBulletNumberPassive::OnExitCasting);
    // Read once, before this passive has changed the count, so a raised number is not taken for
    // the normal one.
    if (auto* bullets = BulletSkill()) _oldNumber = bullets->BulletNumber();
}

Tasks::IBulletNumberChangable* IncreaseBulletNumberPassive::BulletSkill() const {
    return dynamic_cast<Tasks::IBulletNumberChangable*>(_bulletSkill.Get());
}

Tasks::IComboEvent* IncreaseBulletNumberPassive::Combo() const {
    return dynamic_cast<Tasks::IComboEvent*>(_combo.Get());
}

void IncreaseBulletNumberPassive::EngineDestroy() {
    if (BaseSkill* target = _targetSkill.Get())
        target->OnExitEvent().RemoveListener(this, &IncreaseBulletNumberPassive::OnExitCasting);
    PassiveSkill::EngineDestroy();
}

void IncreaseBulletNumberPassive::EngineEnable() {
    PassiveSkill::EngineEnable();
    if (IsLocked()) return;
    BattleEvents::Listen(BattleEvents::Key::CAST_SKILL,
                         BattleEvents::SkillHandler(this, &IncreaseBulletNumberPassive::OnCastSkill));
    if (auto* combo = Combo())
        combo->EndPerComboHitEvent().AddListener(this, &IncreaseBulletNumberPassive::EndPerComboHit);
    _listening = true;
}

void IncreaseBulletNumberPassive::EngineDisable() {
    // Only what the enable added comes off: a skill locked at its enable never listened.
    if (_listening) {
        BattleEvents::Unlisten(BattleEvents::Key::CAST_SKILL,
                               BattleEvents::SkillHandler(this, &IncreaseBulletNumberPassive::OnCastSkill));
        if (auto* combo = Combo())
            combo->EndPerComboHitEvent().RemoveListener(this, &IncreaseBulletNumberPassive::EndPerComboHit);
        // Cleared so that a second disable without an enable between them removes nothing.
        _listening = false;
    }
    PassiveSkill::EngineDisable();
}

// The skill argument is ignored, so whichever skill the target's caster uses makes a draw. With
// _chance 0.25 and _bulletNumber 2, about one cast in four sets the count to 2; a miss leaves it
// as it is.
void IncreaseBulletNumberPassive::OnCastSkill(Character::Actor* caster, BaseSkill*) {
    BaseSkill* target = _targetSkill.Get();
    auto* bullets = BulletSkill();
    if (!target || !caster || caster != target->Caster() || !bullets) return;
    if (BrackwynGames::Util::MathUtils::RandomBoolean(_chance)) bullets->SetBulletNumber(_bulletNumber);
}

void IncreaseBulletNumberPassive::OnExitCasting() {
    RestoreNumber();
}

void IncreaseBulletNumberPassive::EndPerComboHit() {
    RestoreNumber();
}

void IncreaseBulletNumberPassive::RestoreNumber() {
    if (auto* bullets = BulletSkill()) bullets->SetBulletNumber(_oldNumber);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::IncreaseBulletNumberPassive);
