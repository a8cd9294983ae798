#include "battle/skills/upgraders/UpgraderTargets.h"

#include "battle/effects/AttributeStatus.h"

namespace Framework::Skills::UpgraderTargets {

void SetModValue(Status::AttributeStatus& status, float value) { status.Mod().Modifier()->SetValue(value); }

}  // namespace Framework::Skills::UpgraderTargets
