#pragma once
#include "engine/Math.h"

namespace engine {
class Camera;
}

class ExtensionCamera {
public:
    // Whether the position lies in the camera's view: viewport x and y in [0, 1] and in front of it.
    static bool CheckPointInsideCamera(const engine::Camera* camera, engine::Vector3 position);
};
