#pragma once
// The stuns: a unit that cannot act. Stun, StunStopMotion and Shackle share one guard: at start the
// unit becomes immune to Panic and Taunt (the ones it has are cleared), its skills are locked and
// interrupted; at the end the skills unlock, the immunities go and the unit returns to its default
// state as the very last step. Each kind adds its own per-frame locks.
#include <string>

#include "battle/effects/status/ActorStatus.h"
#include "engine/Ref.h"

namespace engine {
class SkeletonAnimation;
}

namespace Framework::Status {

class ControlStatus : public ActorStatus {
protected:
    void OnBegin(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;
    // The kind's own undo, run before the guard's.
    virtual void Release(Character::Actor& actor) {}
    // Input locked when the player drives the unit, not moving, animation at normal speed.
    static void HoldStill(Character::Actor& actor);
};

class Stun : public ControlStatus {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnBegin(Character::Actor& actor) override;
    void OnTick(Character::Actor& actor) override;
    void Release(Character::Actor& actor) override;

private:
    bool _graphicOverhead = true;
};

// A stun that freezes the pose: the animation plays on at a tenth of its speed.
class StunStopMotion : public ControlStatus {
protected:
    void OnTick(Character::Actor& actor) override;
    void Release(Character::Actor& actor) override;
};

class Shackle : public ControlStatus {
public:
    static constexpr float IDLE_DELAY = 0.667f;

protected:
    void EngineAwake() override;
    void OnBegin(Character::Actor& actor) override;
    void OnTick(Character::Actor& actor) override;
    void Release(Character::Actor& actor) override;

private:
    engine::Ref<engine::SkeletonAnimation> _anim;
    int _idleCall = 0;
};

}  // namespace Framework::Status
