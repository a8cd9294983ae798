#pragma once
// Numeric limits of a FollowCamera's view in world units, each side on or off on its own.
#include "engine/Reflection.h"

namespace engine {

struct CameraBounds {
    bool useLeft = false, useRight = false, useBottom = false, useTop = false;
    float left = 0, right = 0, bottom = 0, top = 0;

    void Fields(FieldVisitor& f) {
        f("useLeft", useLeft);
        f("left", left);
        f("useRight", useRight);
        f("right", right);
        f("useBottom", useBottom);
        f("bottom", bottom);
        f("useTop", useTop);
        f("top", top);
    }
};

}  // namespace engine
