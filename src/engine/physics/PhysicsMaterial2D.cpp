/*
 * Clamps negative friction and bounciness to 0 after loading and logs one warning with the asset's
 * path; values above 1 stay as loaded.
 */
#include "engine/physics/PhysicsMaterial2D.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

void PhysicsMaterial2D::OnLoaded() {
    if (friction < 0 || bounciness < 0) {
        Log::Warning("physics material '{}': negative friction or bounciness taken as 0", path());
        friction = std::max(friction, 0.0f);
        bounciness = std::max(bounciness, 0.0f);
    }
}

}  // namespace engine

ENGINE_ASSET(engine::PhysicsMaterial2D);
