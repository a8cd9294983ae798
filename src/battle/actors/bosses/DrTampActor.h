#pragma once
// The DrTamp boss: its hidden-colour lightning skill (id 2) sets AfterSkill3 and Vulnerable when it ends,
// its mechanic moves it from AfterSkill3 to IsInSkill2, and ResetIsInSkill2 (called by the mechanic when
// the stretch after skill 2 is over, and open to an event on the template) opens the vulnerable window
// again. The rotation counts of this boss are kept here.
#include "battle/actors/Actor.h"
#include "battle/actors/bosses/DrTampMechanic.h"
#include "engine/Ref.h"

namespace Framework::Character {

class DrTampActor : public Actor {
public:
    bool IsInSkill2 = false;
    bool AfterSkill3 = false;
    bool Vulnerable = false;

    AI::DrTampMechanic* Mechanic() const { return _mechanic.Get(); }
    AI::DrTampMechanic::Counters& MechanicCounters() { return _counters; }

    engine::Transform* CachedTransform() const override;
    bool InsideCircle(engine::Vector2 center, float radius) const override;
    void Initialize() override;
    void Reset() override;

    // Clears the rotation counts.
    void ResetMechanic();
    // Sets Vulnerable and clears IsInSkill2.
    void ResetIsInSkill2();

    void Fields(engine::FieldVisitor& f) override;

private:
    void ClearFlagsAndCounts();

    engine::Ref<AI::DrTampMechanic> _mechanic;
    engine::Ref<engine::Transform> _root;
    AI::DrTampMechanic::Counters _counters;
};

}  // namespace Framework::Character
