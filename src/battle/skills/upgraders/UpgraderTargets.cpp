/*
 * Writes modifier values in place, without scaling, so callers divide percentages by 100 first.
 */
#include "battle/skills/upgraders/UpgraderTargets.h"

#include "battle/effects/AttributeStatus.h"
#include "battle/skills/PassiveAttribute.h"

namespace Framework::Skills::UpgraderTargets {

void SetModValue(Status::AttributeStatus& status, float value) {
    status.Mod().Modifier()->SetValue(value);
}

bool SetFirstMod(PassiveAttribute* passive, float value) {
    if (!passive || passive->Mods().empty()) return false;
    // Later modifiers of the passive keep their values.
    passive->Mods()[0].SetValue(value);
    return true;
}

}  // namespace Framework::Skills::UpgraderTargets
