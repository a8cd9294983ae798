/*
 * Turns a skill level into values on damage dealers, skills and the status templates of buff
 * tasks. OnSetUpgrade chooses by slot; for buffs it goes through StatusTemplate, which finds a
 * game object by index, and SetStatusMod, which writes to the AttributeStatus on it. Failures
 * along that path collapse into a null pointer and one report through Missing. Percentages are
 * divided by 100 before they are stored, except the damage, which SetDamagePercent takes as it is.
 */
#include "battle/skills/upgraders/HeroBradUpgrader.h"

#include "battle/actors/Actor.h"
#include "battle/effects/AttributeStatus.h"
#include "battle/effects/BaseDamageEffect.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/status/SkillStatuses.h"
#include "battle/skills/BaseSkill.h"
#include "battle/tasks/nodes/BuffTask.h"
#include "engine/GameObject.h"

namespace Framework::Skills {

void HeroBradUpgrader::Fields(engine::FieldVisitor& f) {
    f("_windSongDamageDealer", _windSongDamageDealer);
    f("_soundOfAngelBuff", _soundOfAngelBuff);
    f("_memoryClocks", _memoryClocks);
    f("_quickStepBuff", _quickStepBuff);
    f("_immortalSongEffect", _immortalSongEffect);
    f("_arlmCallBuff", _arlmCallBuff);
    f("_windSongDamage", _windSongDamage);
    f("_magicalDamageBuff", _magicalDamageBuff);
    f("_magicResistBuff", _magicResistBuff);
    f("_cooldownReductionBuff", _cooldownReductionBuff);
    f("_speedBuffPercentage", _speedBuffPercentage);
    f("_panicChance", _panicChance);
    f("_resetCooldownChance", _resetCooldownChance);
}

// Null stands for no task, an index out of range or an empty entry. With two statuses, index 1 is
// the last one found and 2 gives null. The result is not owned by the caller.
engine::GameObject* HeroBradUpgrader::StatusTemplate(const Tasks::BuffTask* task, int index) {
    if (!task || index < 0 || static_cast<size_t>(index) >= task->Statuses().size()) return nullptr;
    return task->Statuses()[static_cast<size_t>(index)].Get();
}

// The value must already be a fraction, as it is stored unscaled; target_name serves only for the
// report.
void HeroBradUpgrader::SetStatusMod(Tasks::BuffTask* task, int index, float value,
                                    const char* target_name) const {
    if (auto* status = FoundOn<Status::AttributeStatus>(StatusTemplate(task, index)))
        status->SetValue(value);
    else
        Missing(target_name);
}

void HeroBradUpgrader::OnSetUpgrade(int skillId, int level) {
    switch (skillId) {
        case 0:
            if (const float* d = Entry(_windSongDamage, level, "_windSongDamage"))
                SetDamagePercent(_windSongDamageDealer.Get(), *d, "_windSongDamageDealer");
            break;
        // The two tables are applied independently: if one has no entry for the level, the other
        // bonus is still set. Status 0 takes the magical damage and status 1 the magic resistance,
        // so their order in the task matters.
        case 1:
            if (const float* m = Entry(_magicalDamageBuff, level, "_magicalDamageBuff"))
                SetStatusMod(_soundOfAngelBuff.Get(), 0, *m / 100, "_soundOfAngelBuff status 0");
            if (const float* r = Entry(_magicResistBuff, level, "_magicResistBuff"))
                SetStatusMod(_soundOfAngelBuff.Get(), 1, *r / 100, "_soundOfAngelBuff status 1");
            break;
        // With an entry of 2, each clock's skill gets a modifier of -2. The value is not divided
        // by 100, because it is in seconds.
        case 2:
            // The table holds the seconds a level takes off each clock's cooldown, so the modifier is the
            // entry with its sign turned: added as it stands, a reduction would lengthen the cooldown.
            if (const float* s = Entry(_cooldownReductionBuff, level, "_cooldownReductionBuff"))
                for (const auto& skill : _memoryClocks)
                    SetAddedCooldownModifier(skill.Get(), -*s, &_cooldownReductionBuff, "_memoryClocks");
            break;
        case 3:
            if (const float* s = Entry(_speedBuffPercentage, level, "_speedBuffPercentage"))
                SetStatusMod(_quickStepBuff.Get(), 0, *s / 100, "_quickStepBuff status 0");
            break;
        case 4:
            // The target is checked before the table here, so with no effect the table is not read
            // at all. An entry of 35 gives a chance of 0.35.
            if (!_immortalSongEffect) {
                Missing("_immortalSongEffect");
            } else if (const float* c = Entry(_panicChance, level, "_panicChance")) {
                _immortalSongEffect->SetChance(*c / 100);
            }
            break;
        case 5:
            // A pointer declared in the if stays in scope in the else branch, which is what lets
            // the last step use reset after the null test.
            if (auto* reset = FoundOn<Status::ResetCooldownChance>(StatusTemplate(_arlmCallBuff.Get(), 0));
                !reset) {
                Missing("_arlmCallBuff status 0 (a ResetCooldownChance)");
            } else if (const float* c = Entry(_resetCooldownChance, level, "_resetCooldownChance")) {
                reset->SetChance(*c / 100);
            }
            break;
        default:
            break;
    }
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::HeroBradUpgrader);
