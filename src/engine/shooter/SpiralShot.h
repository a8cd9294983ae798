#pragma once
// A spiral: each bullet of the shot turns `_shiftAngle` further than the one before, starting at the
// aim angle. With a delay between bullets the stream sweeps round like a sprinkler.
//
// Template fields: those of PatternShot, and
//   "_shiftAngle": degrees added per bullet (default 15; negative turns clockwise)
#include "engine/shooter/PatternShot.h"

namespace engine {

class SpiralShot : public PatternShot {
public:
    float shiftAngle() const { return _shiftAngle; }
    void SetShiftAngle(float degrees) { _shiftAngle = degrees; }

    float BulletAngle(int index, int count) override;
    void Fields(FieldVisitor& f) override;

private:
    float _shiftAngle = 15;
};

}  // namespace engine
