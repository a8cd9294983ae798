#pragma once
// A random spread: every bullet takes its own angle, drawn uniformly from a cone of `_spreadAngle`
// degrees centred on the aim angle, through the engine's seeded source (so a seed replays it).
//
// Template fields: those of PatternShot, and
//   "_spreadAngle": the width of the cone in degrees (default 30; below 0 counts as 0)
#include "engine/shooter/PatternShot.h"

namespace engine {

class RandomSpreadShot : public PatternShot {
public:
    float spreadAngle() const { return _spreadAngle; }
    void SetSpreadAngle(float degrees) { _spreadAngle = degrees; }

    float BulletAngle(int index, int count) override;
    void Fields(FieldVisitor& f) override;

private:
    float _spreadAngle = 30;
};

}  // namespace engine
