#pragma once
// The healing skills. Every heal is an "hchange" on the battle bus for the healed actor's object, which
// its health part scales by "healing mul" and applies.
//  - HealthAlliesByDamage: each hit its caster lands offers its damage as health to the allies around.
//  - HealingLinkAround: heals the allies in sight in a chain of decreasing shares of their health.
//  - HealthMaster: a minion's skill that heals its master by a share of the master's maximum health.
//  - Medicine: may throw a pill that lands in a ring around the caster.
#include <vector>

#include "battle/skills/BaseSkill.h"
#include "battle/skills/buffs/AnimatedSkill.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace Framework::Character {
class Minion;
}

namespace Framework::Skills {

class HealthAlliesByDamage : public BaseSkill {
public:
    void EngineEnable() override;
    void EngineDisable() override;
    void OnDamageResult(Character::Actor* attacker, Character::Actor* defender, float damage, int skillId);
    void Fields(engine::FieldVisitor& f) override;

private:
    float _range = 0;
};

class HealingLinkAround : public AnimatedSkill {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;
    void OnExecuting() override;

private:
    engine::Ref<engine::GameObject> _effect;
    std::vector<float> _healingStagePercentages;
};

class HealthMaster : public BaseSkill {
public:
    void EngineAwake() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;

private:
    float _percentage = 0;
    engine::Ref<Character::Minion> _minion;
};

class Medicine : public BaseSkill {
public:
    float ChanceToSpawn() const { return _chanceToSpawn; }
    void SetChanceToSpawn(float v) { _chanceToSpawn = v; }
    // The landing point of the last pill thrown.
    engine::Vector3 LastLanding() const { return _lastLanding; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;

private:
    float _chanceToSpawn = 0.1f;
    float _radiusInner = 1;
    float _radiusOuter = 1;
    engine::Ref<engine::Transform> _firePoint;
    std::vector<engine::Ref<engine::GameObject>> _pills;
    engine::Vector3 _lastLanding{};
};

}  // namespace Framework::Skills
