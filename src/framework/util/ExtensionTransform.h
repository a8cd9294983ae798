#pragma once
// Operations on transforms: destroying children, finding or making a child, turning a 2D sprite towards
// a target and centring the main camera on a point.
#include <string>

#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"

class ExtensionTransform {
public:
    // The viewport point the camera helpers cast through.
    static constexpr engine::Vector3 CenterViewportPoint{0.5f, 0.5f, 0};

    // Destroys every direct child at once, the last child first.
    static void DestroyChildren(engine::Transform* transform);
    // Destroys at once every descendant (inactive ones included, never the transform itself) whose name
    // equals name (exact) or contains it, from the last found to the first.
    static void DestroyChildren(engine::Transform* transform, const std::string& name, bool exact = true);
    // The child at that name or path; with canCreateIfNull a missing one is made (at local position 0).
    static engine::Transform* GetChildByName(engine::Transform* transform, const std::string& name,
                                             bool canCreateIfNull = false);

    // Turns the transform about z by the angle between the world's right axis and the way to the target:
    // positive when the transform lies below the target.
    static void LookAtAxisX2D(engine::Transform* trans, engine::Vector3 target);
    static void LookAtAxisX2D(engine::Transform* trans, const engine::Transform* target) {
        if (target) LookAtAxisX2D(trans, target->position());
    }
    // The same against the up axis: positive when the target lies left of the transform.
    static void LookAtAxisY2D(engine::Transform* trans, engine::Vector3 target);
    static void LookAtAxisY2D(engine::Transform* trans, const engine::Transform* target) {
        if (target) LookAtAxisY2D(trans, target->position());
    }

    // Casts a 3D ray through the centre of the main camera's view; when it meets a collider at h, tweens
    // the camera object by (target - h), keeping its height, linearly over duration. An empty tween when
    // the ray meets nothing.
    static engine::Tween CenterToCameraViewport(const engine::Transform* trans, engine::Transform* camTrans,
                                                float duration);
    static engine::Tween CenterToCameraViewport(engine::Vector3 targetPosition, engine::Transform* camTrans,
                                                float duration);
};
