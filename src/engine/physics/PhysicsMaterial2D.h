#pragma once
// A 2D surface material (a data asset): friction and bounciness of the colliders that use it.
#include "engine/Asset.h"
#include "engine/Reflection.h"

namespace engine {

class PhysicsMaterial2D : public Asset {
public:
    static constexpr float kDefaultFriction = 0.4f;
    static constexpr float kDefaultBounciness = 0.0f;

    float friction = kDefaultFriction;      // 0 ice .. 1 rubber
    float bounciness = kDefaultBounciness;  // 0 no bounce .. 1 full bounce

    void Fields(FieldVisitor& f) override {
        f("friction", friction);
        f("bounciness", bounciness);
    }
    void OnLoaded() override;
};

}  // namespace engine
