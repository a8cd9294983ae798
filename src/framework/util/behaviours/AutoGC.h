#pragma once
#include "engine/Component.h"

namespace Framework::Util {

// Asked for a full garbage collection when created; memory here is released as objects go, so there is
// no collector to run.
class AutoGC : public engine::Behaviour {};

}  // namespace Framework::Util
