#pragma once
// A named rectangle of the world (by its centre and size). While a FollowCamera's focus point lies in
// a room, the camera keeps its view inside that room.
#include <string>

#include "engine/Math.h"
#include "engine/Reflection.h"

namespace engine {

struct CameraRoom {
    std::string name;
    Vector2 center{};
    Vector2 size{};
    bool enabled = true;

    float left() const { return center.x - size.x / 2; }
    float right() const { return center.x + size.x / 2; }
    float bottom() const { return center.y - size.y / 2; }
    float top() const { return center.y + size.y / 2; }
    bool Contains(Vector2 p) const {
        return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top();
    }

    void Fields(FieldVisitor& f) {
        f("name", name);
        f("center", center);
        f("size", size);
        f("enabled", enabled);
    }
};

}  // namespace engine
