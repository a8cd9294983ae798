#pragma once
// Places the children evenly on a circle around its own position in the x-z plane (an editing tool).
#include "engine/Component.h"
#include "engine/Reflection.h"

namespace BrackwynGames::Util {

class CircleChildrenAlignment : public engine::Behaviour {
public:
    float _radius = 1;
    int _button = 0;  // read by nothing
    // Child k of n goes to the angle 360 / n x k degrees, each keeping its own y.
    void Align();
    void Fields(engine::FieldVisitor& f) override {
        f("_radius", _radius);
        f("_button", _button);
    }
};

}  // namespace BrackwynGames::Util
