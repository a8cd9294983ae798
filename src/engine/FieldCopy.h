#pragma once
// Copies one object's serialized fields onto another of the same type, remapping references that
// point inside the copied tree to their counterparts in the copy.
#include <unordered_map>

#include "engine/Reflection.h"

namespace engine {

using RemapTable = std::unordered_map<const Object*, Object*>;

void CopyFields(Object& from, Object& to, const RemapTable& remap);

}  // namespace engine
