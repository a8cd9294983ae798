#pragma once
// The peach totem's attack: a volley every _firePeriod seconds, on alternating sides (the first, fired
// on entering, on a random side). A volley places the aim marker at a random point beside the totem
// and fires one projectile at each of the marker's children; the marker shows for 1 s.
#include "battle/actors/Actor.h"
#include "engine/Ref.h"
#include "framework/statemachine/State.h"
#include "framework/util/Bound2D.h"

namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Character {

class PeachTotemAttackState : public BrackwynGames::StateMachine::State<Actor> {
public:
    void Enter() override;
    void Execute() override;
    void Fire();

    float FireSide() const { return _fireSide; }
    int TweenId() const { return _tweenId; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    // A pending hide of the aim marker is cancelled.
    void OnDisable() override;

private:
    void SetAimVisible(bool visible);

    std::string _animation = "idle";
    engine::Ref<engine::GameObject> _bullet;
    engine::Ref<engine::Transform> _firePoint;
    engine::Ref<engine::Transform> _aimTrans;
    float _firePeriod = 5;
    BrackwynGames::Util::Bound2D _targetBound;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    float _fireSide = 1;
    float _fireTimer = 0;
    int _tweenId = 0;
};

}  // namespace Framework::Character
