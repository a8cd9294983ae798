#pragma once
// A list of battle units that may outlive some of its members: entries read as none once gone.
#include <vector>

#include "engine/Ref.h"

namespace Framework::Character {

class Actor;
using ActorList = std::vector<engine::Ref<Actor>>;

}  // namespace Framework::Character
