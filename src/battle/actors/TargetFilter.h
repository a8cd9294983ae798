#pragma once
// A marker component of the target-filter family, without behaviour of its own.
#include "engine/Component.h"

namespace Framework::TargetFilter {

class TargetFilter : public engine::Behaviour {};

}  // namespace Framework::TargetFilter
