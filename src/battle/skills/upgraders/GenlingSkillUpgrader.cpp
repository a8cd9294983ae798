/*
 * Hands each skill slot to a setter of its own, which reads the level's values and writes them
 * into dealers, statuses, surfaces or a skill. The setters mostly follow one order: look up the
 * table, stop if there is no entry, check the target, then write. Both damage setters also copy
 * the owner's base attack into their dealers. The ice shield's dealers are shared by two slots:
 * SetIceShield gives them their damage, and SetDebuff adds an effect to them.
 */
#include "battle/skills/upgraders/GenlingSkillUpgrader.h"

#include "battle/actors/Actor.h"
#include "battle/effects/AttributeStatus.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/StatusDamageEffect.h"
#include "battle/effects/status/CompositeStatus.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/upgraders/UpgraderTargets.h"
#include "battle/tasks/AreaDamageTask.h"
#include "battle/tasks/nodes/SpawnSurface.h"
#include "engine/Reflection.h"
#include "framework/attributes/AttributeGroup.h"

namespace Framework::Skills {

// A member missing from this list is not seen by the visitor, so a new table or target needs a
// line here as well as in the class.
void GenlingSkillUpgrader::Fields(engine::FieldVisitor& f) {
    f("_snowmanDamageDealer", _snowmanDamageDealer);
    f("_coldFeetSlowStatus", _coldFeetSlowStatus);
    f("_coldFeetSlowAtkSpeedStatus", _coldFeetSlowAtkSpeedStatus);
    f("_iceShieldDamageDealer", _iceShieldDamageDealer);
    f("_spawnConcordSurfaceTask", _spawnConcordSurfaceTask);
    f("_concordBuff", _concordBuff);
    f("_rebirthSkill", _rebirthSkill);
    f("_debuffEffect", _debuffEffect);
    f("_debuffDamageStatus", _debuffDamageStatus);
    f("SnowmanDamages", SnowmanDamages);
    f("SlowPercentages", SlowPercentages);
    f("IceShieldDamages", IceShieldDamages);
    f("BuffSpeedPercentages", BuffSpeedPercentages);
    f("BuffEvasionPercentages", BuffEvasionPercentages);
    f("RebirthCooldowns", RebirthCooldowns);
    f("DebuffDamagePercentages", DebuffDamagePercentages);
}

void GenlingSkillUpgrader::OnSetUpgrade(int skillId, int level) {
    switch (skillId) {
        case 0:
            SetSnowman(level);
            break;
        case 1:
            SetColdFeet(level);
            break;
        case 2:
            SetIceShield(level);
            break;
        case 3:
            SetConcord(level);
            break;
        case 4:
            SetRebirth(level);
            break;
        case 5:
            SetDebuff(level);
            break;
        default:
            break;
    }
}

// Falls back to 0 when there is no owner or the owner has no attribute group, so callers need no
// check of their own but may then write a zero source.
float GenlingSkillUpgrader::BaseAttack() const {
    Character::Actor* owner = Owner();
    Attributes::AttributeGroup* group = owner ? owner->Attribute() : nullptr;
    return group ? group->GetAttributeBaseValue("attack") : 0.0f;
}

void GenlingSkillUpgrader::SetSnowman(int level) {
    const float* damage = Entry(SnowmanDamages, level, "SnowmanDamages");
    if (!damage) return;
    if (!_snowmanDamageDealer) {
        Missing("_snowmanDamageDealer");
        return;
    }
    // The attack is read at the moment the level is set. Later changes to the owner's base attack
    // reach the dealer only when the setter runs again.
    _snowmanDamageDealer->Source().SetValue(BaseAttack());
    SetDamagePercent(_snowmanDamageDealer.Get(), *damage, "_snowmanDamageDealer");
}

void GenlingSkillUpgrader::SetColdFeet(int level) {
    const float* slow = Entry(SlowPercentages, level, "SlowPercentages");
    if (!slow) return;
    // Both lists take the same value, and pointers to them avoid copying the vectors. The table
    // holds a positive slow, so the sign is turned: 30 becomes -0.3.
    for (const auto* list : {&_coldFeetSlowStatus, &_coldFeetSlowAtkSpeedStatus})
        for (const auto& status : *list) {
            if (!status) {
                Missing("_coldFeetSlowStatus");
                continue;
            }
            UpgraderTargets::SetModValue(*status, -*slow / 100);
        }
}

void GenlingSkillUpgrader::SetIceShield(int level) {
    const float* damage = Entry(IceShieldDamages, level, "IceShieldDamages");
    if (!damage) return;
    Character::Actor* owner = Owner();
    // An empty slot in the list is reported and skipped, so the dealers after it still get their
    // damage.
    for (const auto& dealer : _iceShieldDamageDealer) {
        if (!dealer) {
            Missing("_iceShieldDamageDealer");
            continue;
        }
        dealer->Source().SetValue(BaseAttack());
        SetDamagePercent(dealer.Get(), *damage, "_iceShieldDamageDealer");
        // Not every dealer needs an AreaDamageTask: the mask is set where one is found on the same
        // game object. Without an owner there is no enemy mask to copy, and the area keeps the one
        // it has.
        if (auto* area = dealer->gameObject()->GetComponent<Tasks::AreaDamageTask>(); area && owner)
            area->SetEnemyMask(owner->EnemyLayerMask());
    }
}

void GenlingSkillUpgrader::SetConcord(int level) {
    // An unlearnt level keeps the surfaces out of the skill and leaves the buff alone.
    for (const auto& task : _spawnConcordSurfaceTask)
        if (task) task->SetIgnore(level < 0);
    // Level 0 counts as learnt: it passes this test and the surfaces are no longer ignored, while
    // -1 stops here with the surfaces switched off.
    if (level < 0) return;
    const float* speed = Entry(BuffSpeedPercentages, level, "BuffSpeedPercentages");
    const float* evasion = Entry(BuffEvasionPercentages, level, "BuffEvasionPercentages");
    // The surfaces have already been switched by now, so a missing entry holds back only the
    // buff's values.
    if (!speed || !evasion) return;
    if (!_concordBuff) {
        Missing("_concordBuff");
        return;
    }
    // The order of the sub-statuses carries meaning: 0 takes the speed and 1 the evasion. Swapping
    // them in the buff would swap the two bonuses without a report, as both are AttributeStatus.
    const auto& subs = _concordBuff->SubStatuses();
    auto* speedStatus = subs.size() > 0 ? FoundOn<Status::AttributeStatus>(subs[0].Get()) : nullptr;
    auto* evasionStatus = subs.size() > 1 ? FoundOn<Status::AttributeStatus>(subs[1].Get()) : nullptr;
    // Both are resolved before either is written, so the buff does not end up with the speed of
    // one level and the evasion of another.
    if (!speedStatus || !evasionStatus) {
        Missing("_concordBuff's attribute sub-statuses 0 and 1");
        return;
    }
    UpgraderTargets::SetModValue(*speedStatus, *speed / 100);
    UpgraderTargets::SetModValue(*evasionStatus, *evasion / 100);
}

void GenlingSkillUpgrader::SetRebirth(int level) {
    const float* cooldown = Entry(RebirthCooldowns, level, "RebirthCooldowns");
    if (!cooldown) return;
    if (!_rebirthSkill) {
        Missing("_rebirthSkill");
        return;
    }
    // The cooldown goes in as it stands, with no division by 100.
    _rebirthSkill->SetCooldown(*cooldown);
}

void GenlingSkillUpgrader::SetDebuff(int level) {
    const float* debuff = Entry(DebuffDamagePercentages, level, "DebuffDamagePercentages");
    if (!debuff) return;
    if (!_debuffDamageStatus || !_debuffEffect) {
        // If the effect is set, the status must be the one that is absent. With both absent, only
        // the effect is named.
        Missing(_debuffEffect ? "_debuffDamageStatus" : "_debuffEffect");
        return;
    }
    // The value is written before the effect is attached, and negative: 15 becomes -0.15.
    UpgraderTargets::SetModValue(*_debuffDamageStatus, -*debuff / 100);
    // The debuff joins each dealer once: setting the level again only changes the debuff's value.
    for (const auto& dealer : _iceShieldDamageDealer)
        AddEffectOnce(dealer.Get(), _debuffEffect.Get(), "_iceShieldDamageDealer");
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::GenlingSkillUpgrader);
