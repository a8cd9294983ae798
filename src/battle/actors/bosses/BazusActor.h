#pragma once
// The Bazus boss: a unit whose summoning skill raises IsInSkill4 while its minions live and, once they
// all fell, opens the vulnerable window and asks for skill 2 next. Its mechanic decision reads these
// flags; the rotation counts of this boss are kept here.
#include "battle/actors/Actor.h"
#include "battle/actors/bosses/BazusMechanic.h"
#include "engine/Ref.h"

namespace Framework::Character {

class BazusActor : public Actor {
public:
    bool IsInSkill4 = false;
    bool WaitForCastingSkill2 = false;
    bool Vulnerable = false;

    AI::BazusMechanic* Mechanic() const { return _mechanic.Get(); }
    AI::BazusMechanic::Counters& MechanicCounters() { return _counters; }

    // Stands for the boss's position (its own transform when the template names no root).
    engine::Transform* CachedTransform() const override;
    // Every circle counts the boss as inside.
    bool InsideCircle(engine::Vector2 center, float radius) const override;
    // The machine's own initialisation, then every flag and count cleared.
    void Initialize() override;
    // A pooled boss spawned again starts a new life like a fresh one.
    void Reset() override;

    void Fields(engine::FieldVisitor& f) override;

private:
    void ClearFlagsAndCounts();

    engine::Ref<AI::BazusMechanic> _mechanic;
    engine::Ref<engine::Transform> _root;
    AI::BazusMechanic::Counters _counters;
};

}  // namespace Framework::Character
