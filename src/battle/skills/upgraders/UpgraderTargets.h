#pragma once
// What the hero upgraders share beyond their base: writing the modifier value of an attribute status
// (a status template under the hero, so the statuses spawned from it afterwards carry the value) and the
// first modifier of a passive attribute skill.
namespace Framework::Status {
class AttributeStatus;
}
namespace Framework::Skills {
class PassiveAttribute;
}

namespace Framework::Skills::UpgraderTargets {

void SetModValue(Status::AttributeStatus& status, float value);
// False (nothing written) when there is no passive or it holds no modifier.
bool SetFirstMod(PassiveAttribute* passive, float value);

}  // namespace Framework::Skills::UpgraderTargets
