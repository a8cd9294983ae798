#pragma once
// A charge: the caster runs a fixed distance along its facing (stopping at an obstacle, kept inside its
// movement bound) with a trigger around it, and every enemy the trigger touches is hit once, up to a
// limit. Hits on heroes carry no on-hit effects.
#include <array>
#include <set>

#include "battle/skills/BaseSkill.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine
namespace Framework::Damage {
class DamageDealer;
class BaseDamageEffect;
}  // namespace Framework::Damage

namespace Framework::Skills {

class SoulControl : public BaseSkill {
public:
    engine::Vector3 Destination() const { return _dest; }
    int TargetCounter() const { return _targetCounter; }
    Damage::DamageDealer* DamageDealer() const { return _damageDealer.Get(); }

    void EngineAwake() override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;
    void OnExecuting() override;
    void OnExit() override;

private:
    float _distance = 0;
    float _speed = 0;
    engine::Ref<engine::GameObject> _effect;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    engine::Ref<Damage::BaseDamageEffect> _damageEffect;  // kept in the configuration; nothing reads it
    int _maxZombieTarget = 0;
    engine::Vector3 _dest{};
    std::set<int> _targetIds;
    std::array<engine::RaycastHit2D, 1> _hits{};
    int _targetCounter = 0;
    engine::Ref<engine::Collider2D> _collider;
};

}  // namespace Framework::Skills
