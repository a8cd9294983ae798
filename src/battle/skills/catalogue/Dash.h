#pragma once
// The dash (skill id 6): a short, fast move of the caster along its movement (or facing) direction,
// travelled at a speed or taken in one jump at the dash event, stopped half the caster's width short of
// an obstacle and kept inside the movement bound. The player's input is locked while it runs. The dodge
// and pursuit states read its distance through IDashSkill.
#include <string>

#include "battle/actors/states/IDashSkill.h"
#include "battle/skills/BaseSkill.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
struct Event;
struct EventData;
class TrackEntry;
}  // namespace engine
namespace Framework::Character {
class MovementEngine;
}

namespace Framework::Skills {

class Dash : public BaseSkill, public Character::IDashSkill {
public:
    float Distance() const { return _distance; }
    float DashDistance() const override { return _distance; }
    bool Blink() const { return _blink; }
    engine::Vector3 Destination() const { return _destination; }
    bool HitObstacle() const { return _hitObstacle; }

    void EngineAwake() override;
    void EngineStart() override;
    void EngineDestroy() override;
    void OnDash(engine::TrackEntry& entry, const engine::Event& e);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;
    void OnExecuting() override;
    void OnExit() override;

private:
    void SetGhost(bool on);

    float _distance = 0;
    bool _blink = false;
    float _speed = 0;
    std::string _eventName;
    engine::Ref<engine::Behaviour> _ghostEffect;
    std::string _hitAnimation;
    engine::Vector3 _destination{};
    engine::Vector3 _startingPos{};
    engine::Ref<Character::MovementEngine> _movementEngine;
    bool _hitObstacle = false;
    bool _startDash = false;
    bool _startHitAnimation = false;
    const engine::EventData* _dashEventData = nullptr;
    engine::Ref<Character::Actor> _subscribedCaster;
};

}  // namespace Framework::Skills
