/*
 * Projects a world position into viewport coordinates and tests them, edges included; without a
 * camera nothing counts as inside.
 */
#include "framework/util/ExtensionCamera.h"

#include "engine/render/Camera.h"

bool ExtensionCamera::CheckPointInsideCamera(const engine::Camera* camera, engine::Vector3 position) {
    if (!camera) return false;
    engine::Vector3 v = camera->WorldToViewportPoint(position);
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1 && v.z > 0;
}
