#pragma once
// A pooled battlefield trap (a plain component, not a unit). The first enemy that stands in its trigger
// at its height is pulled onto it, given the trap's status and damaged; the trap then waits until that
// status is over, plays its end and goes back to the pool. An untouched trap expires after _duration.
// The status each victim gets lasts _duration: the trap sets it on the victim's own status instance
// and never on the status template, which other traps and skills share.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
class Transform;
}  // namespace engine
namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Character {

class Actor;

class Trap : public engine::Behaviour {
public:
    int32_t EnemyMask() const { return _enemyMask; }
    void SetEnemyMask(int32_t mask) { _enemyMask = mask; }
    engine::GameObject* StatusPrefab() const { return _status.Get(); }
    float Duration() const { return _duration; }
    bool Triggered() const { return _trigger; }
    Actor* Target() const { return _target.Get(); }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerStay2D(engine::Collider2D* other) override;

private:
    void Spring(Actor* actor);
    void Finish();
    // Plays the animation once; true once it has played through. An animation the trap's skeleton
    // cannot play (no skeleton, unknown name) counts as played, so the trap never hangs on it.
    bool PlayedThrough(const std::string& name, bool loop);

    std::string _startingAnimation = "start";
    std::string _triggerAnimation = "attack";
    std::string _idleAnimation = "idle";
    std::string _endAnimation = "die";
    int32_t _enemyMask = 0;
    float _diffY = 0.2f;
    float _duration = 0;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    engine::Ref<engine::GameObject> _status;
    engine::Transform* _trans = nullptr;
    engine::Ref<engine::SkeletonAnimation> _skeleton;
    bool _trigger = false;
    float _timer = 0;
    engine::Ref<Actor> _target;
    bool _doneAnimationTrigger = false;
};

}  // namespace Framework::Character
