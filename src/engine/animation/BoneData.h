#pragma once
// The set-up pose of one bone: a named point, offset from its parent bone (or from the skeleton's
// root when it has none). A parent must be listed before its children.
#include <string>

#include "engine/Math.h"
#include "engine/Reflection.h"

namespace engine {

struct BoneData {
    std::string name;
    std::string parent;    // empty: a child of the skeleton's root
    Vector2 position{};    // offset from the parent, in the skeleton's units
    int parentIndex = -1;  // resolved by the skeleton data when it is indexed

    void Fields(FieldVisitor& f) {
        f("name", name);
        f("parent", parent);
        f("position", position);
    }
};

}  // namespace engine
