#pragma once
// A projectile that sticks to the first actor it hits: it stops flying, hangs under the actor and shows
// a mark above the actor's head for a while. Its end-of-duration event is raised once per flight, when
// the time is up or earlier when the actor dies; what it does (as a rule Despawn) is bound on the
// template. Each spawn flies again from the template's state.
#include "battle/effects/projectiles/Bullet2D.h"

namespace BrackwynGames::Bullet2D {

class StickyBullet2D : public Bullet2D {
public:
    Framework::Character::Actor* StuckTarget() const { return target.Get(); }
    bool Ended() const { return end; }
    engine::EventList& EndDurationEvent() { return onEndDuration; }

    void OnImpact(Framework::Character::Actor* hit) override;
    void Reset() override;
    // Lets go of the actor it hangs under and goes back to the pool (to be bound to onEndDuration).
    void Despawn();

    void Fields(engine::FieldVisitor& f) override;

protected:
    void EngineAwake() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineUpdate() override;

private:
    void EndStick();

    engine::Ref<engine::GameObject> bulletGraphic;
    engine::Ref<engine::Transform> markGraphic;
    float duration = 0;
    engine::EventList onEndDuration;

    engine::Ref<Framework::Character::Actor> target;
    engine::Vector3 defaultPos{};
    float timer = 0;
    bool startTimer = false;
    bool end = false;
};

}  // namespace BrackwynGames::Bullet2D
