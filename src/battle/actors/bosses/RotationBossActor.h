#pragma once
// A boss driven by a BossRotationMechanic (Bazus, Shiva): it names its mechanic asset, keeps its own
// rotation counts, tells the rotation when to rest and when its summoned minions steer it, and stands for
// its position by its root. Every circle counts it as inside. A new life clears its counts and flags.
#include "battle/actors/Actor.h"
#include "battle/actors/bosses/BossRotationMechanic.h"
#include "engine/Ref.h"

namespace Framework::Character {

class RotationBossActor : public Actor {
public:
    AI::BossRotationMechanic* Mechanic() const { return _mechanic.Get(); }
    AI::BossRotationCounts& MechanicCounters() { return _counters; }
    // While true the rotation requests nothing.
    virtual bool RotationRests() const { return false; }
    // While true the summon rotation runs in place of the main one.
    virtual bool InSummonPhase() const { return false; }
    // True once after the summoned minions all fell; the rotation then starts afresh.
    virtual bool TakeSummonEnded() { return false; }

    // Stands for the boss's position (its own transform when the template names no root).
    engine::Transform* CachedTransform() const override;
    bool InsideCircle(engine::Vector2 center, float radius) const override;
    // The machine's own initialisation, then every flag and count cleared.
    void Initialize() override;
    // A pooled boss spawned again starts a new life like a fresh one.
    void Reset() override;

    void Fields(engine::FieldVisitor& f) override;

protected:
    // Clears the flags of the boss kind (its counts are cleared with them).
    virtual void ClearFlags() {}

private:
    void ClearFlagsAndCounts();

    engine::Ref<AI::BossRotationMechanic> _mechanic;
    engine::Ref<engine::Transform> _root;
    AI::BossRotationCounts _counters;
};

}  // namespace Framework::Character
