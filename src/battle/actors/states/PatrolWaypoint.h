#pragma once
// A marker on a patrol waypoint object with stop settings for patrollers that want them; the patrol
// state itself takes its waits from its own settings.
#include "engine/Component.h"

namespace Framework::Character {

class PatrolWaypoint : public engine::Behaviour {
public:
    float StopProbability = 0.5f;
    float StopDuration = 3;
    float StopDurationVariation = 2;

    void Fields(engine::FieldVisitor& f) override;
};

}  // namespace Framework::Character
