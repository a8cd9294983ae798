#pragma once
// What the hero upgraders share beyond their base: writing the modifier value of an attribute status
// (a status template under the hero, so the statuses spawned from it afterwards carry the value).
namespace Framework::Status {
class AttributeStatus;
}

namespace Framework::Skills::UpgraderTargets {

void SetModValue(Status::AttributeStatus& status, float value);

}  // namespace Framework::Skills::UpgraderTargets
