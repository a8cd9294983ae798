/*
 * Applies one of Simon's skill levels to the dealers, statuses and passives wired on the template.
 * Five skills are handled directly in the switch of OnSetUpgrade; iron will goes through
 * SetIronWill, because it also needs the owner's bone chain skill. Modifier values are stored as
 * percent and written as shares, whereas damage percentages and durations are passed on unscaled.
 */
#include "battle/skills/upgraders/SimonSkillUpgrader.h"

#include "battle/actors/Actor.h"
#include "battle/effects/AttributeStatus.h"
#include "battle/effects/DamageDealer.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/skills/PassiveAttribute.h"
#include "battle/skills/buffs/StatusSkills.h"
#include "battle/skills/strikes/BoneChain.h"
#include "battle/skills/upgraders/UpgraderTargets.h"
#include "engine/Reflection.h"

namespace Framework::Skills {

void SimonSkillUpgrader::Fields(engine::FieldVisitor& f) {
    f("_boneChainDamageDealer", _boneChainDamageDealer);
    f("_boneArmorStatus", _boneArmorStatus);
    f("_soulControlDamageDealer", _soulControlDamageDealer);
    f("_maxHPStatus", _maxHPStatus);
    f("_ironWill", _ironWill);
    f("_ironWillBuff", _ironWillBuff);
    f("_magicResistBuff", _magicResistBuff);
    f("BoneChainDamages", BoneChainDamages);
    f("BoneArmorDurations", BoneArmorDurations);
    f("SoulControlDamages", SoulControlDamages);
    f("MaxHPPercentages", MaxHPPercentages);
    f("ArmorPercentages", ArmorPercentages);
    f("MagicResistPercentages", MagicResistPercentages);
}

void SimonSkillUpgrader::OnSetUpgrade(int skillId, int level) {
    switch (skillId) {
        case 0:
            if (const float* d = Entry(BoneChainDamages, level, "BoneChainDamages"))
                SetDamagePercent(_boneChainDamageDealer.Get(), *d, "_boneChainDamageDealer");
            break;
        case 1:
            // The table is read once and the same duration goes to each listed status. An unset
            // slot is reported and the loop carries on, so the other statuses still get their
            // value.
            if (const float* d = Entry(BoneArmorDurations, level, "BoneArmorDurations"))
                for (const auto& status : _boneArmorStatus) {
                    if (status)
                        status->SetDuration(*d);
                    else
                        Missing("_boneArmorStatus");
                }
            break;
        case 2:
            if (const float* d = Entry(SoulControlDamages, level, "SoulControlDamages"))
                for (const auto& dealer : _soulControlDamageDealer)
                    SetDamagePercent(dealer.Get(), *d, "_soulControlDamageDealer");
            break;
        case 3:
            if (const float* p = Entry(MaxHPPercentages, level, "MaxHPPercentages")) {
                // SetFirstMod returns false both for an unset passive and for one without
                // modifiers, so the same name is reported in either case. An entry of 15 is
                // written as 0.15.
                if (!UpgraderTargets::SetFirstMod(_maxHPStatus.Get(), *p / 100)) Missing("_maxHPStatus");
            }
            break;
        case 4:
            SetIronWill(level);
            break;
        case 5:
            if (const float* p = Entry(MagicResistPercentages, level, "MagicResistPercentages")) {
                // SetModValue takes a reference, so the pointer has to be tested before it is
                // dereferenced.
                if (_magicResistBuff)
                    UpgraderTargets::SetModValue(*_magicResistBuff, *p / 100);
                else
                    Missing("_magicResistBuff");
            }
            break;
        default:
            break;
    }
}

// Links iron will to the owner's bone chain and writes its armour bonus. The entry and both
// targets are checked before anything is written, so a failed check leaves the link and the bonus
// as they were.
void SimonSkillUpgrader::SetIronWill(int level) {
    const float* armor = Entry(ArmorPercentages, level, "ArmorPercentages");
    if (!armor) return;
    if (!_ironWill || !_ironWillBuff) {
        // Names one target per call: when both are unset, _ironWill is the one reported.
        Missing(_ironWill ? "_ironWillBuff" : "_ironWill");
        return;
    }
    // Each step passes null along: without an owner, a skill engine or a skill with id 0, first is
    // null.
    Character::Actor* owner = Owner();
    Character::ISkillEngine* skills = owner ? owner->SkillEngine() : nullptr;
    BaseSkill* first = skills ? skills->GetSkillById(0) : nullptr;
    // The cast gives null when first is null or is not a BoneChain, and that null is handed on
    // without a report. The armour value below is written either way.
    _ironWill->SetBoneChain(dynamic_cast<BoneChain*>(first));
    UpgraderTargets::SetModValue(*_ironWillBuff, *armor / 100);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::SimonSkillUpgrader);
