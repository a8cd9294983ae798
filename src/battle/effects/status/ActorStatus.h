#pragma once
// The base of every status kind that acts on the unit it hangs under. It finds that unit when the
// status starts and forgets it when the status ends; a kind writes its rule in three hooks that run
// only while it has a unit: OnBegin (after the base start), OnTick (every frame) and OnFinish. OnFinish
// is the one place a kind undoes what it changed on its unit, and it runs on every ending: the duration
// ran out, a clear stopped it, its unit died or went back to its pool.
#include "battle/effects/BaseStatus.h"
#include "engine/Ref.h"

namespace Framework::Character {
class Actor;
}

namespace Framework::Status {

class ActorStatus : public BaseStatus {
public:
    // The unit the running status acts on, none before its start and after its end.
    Character::Actor* Holder() const { return _actor.Get(); }

    void StartStatus() final;

protected:
    void Execute() final;
    void End() final;

    virtual void OnBegin(Character::Actor& actor) {}
    virtual void OnTick(Character::Actor& actor) {}
    virtual void OnFinish(Character::Actor& actor) {}

    // False while the scene is being torn down: an ending then spawns nothing (no pool is left).
    static bool SceneAlive();
    // Moves the status object up by the unit's height, so its visual floats over the head.
    void RaiseOverHead(Character::Actor& actor);

private:
    engine::Ref<Character::Actor> _actor;
};

}  // namespace Framework::Status
