#pragma once
// The Shiva boss: its golem skill opens the vulnerable window when the last golem of the current colour
// falls. The rotation counts of this boss are kept here.
#include "battle/actors/Actor.h"
#include "battle/actors/bosses/ShivaMechanic.h"
#include "engine/Ref.h"

namespace Framework::Character {

class ShivaActor : public Actor {
public:
    bool Vulnerable = false;

    AI::ShivaMechanic* Mechanic() const { return _mechanic.Get(); }
    AI::ShivaMechanic::Counters& MechanicCounters() { return _counters; }

    engine::Transform* CachedTransform() const override;
    bool InsideCircle(engine::Vector2 center, float radius) const override;
    void Initialize() override;
    void Reset() override;

    void ResetMechanic();

    void Fields(engine::FieldVisitor& f) override;

private:
    void ClearFlagsAndCounts();

    engine::Ref<AI::ShivaMechanic> _mechanic;
    engine::Ref<engine::Transform> _root;
    AI::ShivaMechanic::Counters _counters;
};

}  // namespace Framework::Character
