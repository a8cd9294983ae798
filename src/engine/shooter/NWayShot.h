#pragma once
// A fan: the shot's bullets spread evenly around its aim angle, neighbours `_betweenAngle` apart
// (bullet 0 on the clockwise edge). An odd count puts one bullet on the aim itself.
//
// Template fields: those of PatternShot, and
//   "_betweenAngle": degrees between two neighbouring bullets (default 10)
#include "engine/shooter/PatternShot.h"

namespace engine {

class NWayShot : public PatternShot {
public:
    float betweenAngle() const { return _betweenAngle; }
    void SetBetweenAngle(float degrees) { _betweenAngle = degrees; }

    float BulletAngle(int index, int count) override;
    void Fields(FieldVisitor& f) override;

private:
    float _betweenAngle = 10;
};

}  // namespace engine
