#pragma once
// One thing a FollowCamera follows: a transform, how much it pulls the camera on each axis, and an
// offset from its position. The blend runs from 0 to 1 while a target fades in and back while it
// fades out; a target whose transform is gone is skipped (and stays in the list, keeping indices).
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace engine {

struct CameraTarget {
    Ref<Transform> transform;
    float weightX = 1;  // influence on the camera's x (0: none)
    float weightY = 1;
    Vector2 offset{};  // added to the transform's position

    // Runtime: the fade of the target's influence (not stored).
    float blend = 1;
    float blendRate = 0;  // per second; negative while fading out
    bool leaving = false;

    void Fields(FieldVisitor& f) {
        f("transform", transform);
        f("weightX", weightX);
        f("weightY", weightY);
        f("offset", offset);
    }
};

}  // namespace engine
