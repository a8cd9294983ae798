#pragma once
// Wanders inside a rectangle: walks to a random point of it at a set speed, then picks another.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Reflection.h"
#include "framework/util/Bound2D.h"

namespace Framework::Util {

class AutoMoveInBound : public engine::Behaviour {
public:
    float _speed = 0;
    BrackwynGames::Util::Bound2D _bounds;

    engine::Vector3 Destination() const { return _currentDest; }
    void Fields(engine::FieldVisitor& f) override {
        f("_speed", _speed);
        f("_bounds", _bounds);
    }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 _currentDest{};
};

}  // namespace Framework::Util
