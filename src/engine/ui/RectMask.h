#pragma once
// Clips the drawing of the object's subtree to its rect, and keeps the pointer from hitting anything
// of the subtree outside it (a scroll view's viewport).
#include "engine/Component.h"

namespace engine {

class RectMask : public Behaviour {
public:
    void Awake() override;
};

}  // namespace engine
