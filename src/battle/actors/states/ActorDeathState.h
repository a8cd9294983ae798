#pragma once
// Dying: the unit announces "acdie", leaves the enemy list and the battlefield registry at once, locks
// its parts and plays its die animation; then it announces "endieanim" and goes back to the pool,
// parked on the right edge of its movement bound (or stays where it fell when DespawnOnDeath is off).
// Hears "killby" for its own unit from creation on, to pick the die animation by the killer's facing.
#include <optional>
#include <string>
#include <vector>

#include "battle/actors/Actor.h"
#include "framework/statemachine/State.h"

namespace Framework::Character {

class ActorDeathState : public BrackwynGames::StateMachine::State<Actor> {
public:
    bool DespawnOnDeath() const { return _despawnOnDeath; }
    void SetDespawnOnDeath(bool value) { _despawnOnDeath = value; }
    const std::string& AnimationName() const { return _animation; }
    void SetAnimationName(const std::string& name) { _animation = name; }
    bool IgnoreDeathAnimation = false;

    void Initialize() override;
    void Enter() override;
    void Execute() override;
    void OnKilledBy(Actor* killed, Actor* killer, int skillId);
    void InvokeDeathEvent();

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _despawnOnDeath = true;
    std::string _animation;
    std::optional<std::vector<std::string>> _dieAnimationNames;
    bool _fireEvent = false;
    bool _subscribed = false;
};

}  // namespace Framework::Character
