#pragma once
// Detects basic-attack contacts on its unit ("tryattack" with skill id -1) while its component is
// enabled, whether or not it is the current state, and fires its event with the hit's direction.
#include <string>

#include "battle/actors/Actor.h"
#include "engine/Math.h"
#include "engine/ui/EventList.h"
#include "framework/statemachine/State.h"

namespace engine {
class GameObject;
}

namespace Framework::Character {

class HitDetectionState : public BrackwynGames::StateMachine::State<Actor> {
public:
    engine::Vector3 HitDirection() const { return _dir; }
    void OnTryAttack(Actor* attacker, engine::GameObject* target, int skillId);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _usingTagFilter = false;
    std::string _tag;
    engine::EventList _onDetectingHit;
    engine::Vector3 _dir{};
};

}  // namespace Framework::Character
