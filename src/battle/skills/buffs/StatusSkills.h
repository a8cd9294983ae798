#pragma once
// Skills and components that answer with statuses:
//  - StatusShield: while it executes, every hit on its caster (optionally basic attacks only, within a
//    radius) puts its statuses on the attacker.
//  - StatusOnHealthBelow: its actor gets statuses once per enable, the first time its health falls to a
//    threshold.
//  - IronWill: its caster gets a status for every target its bone-chain skill strikes.
#include <vector>

#include "battle/skills/BaseSkill.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace Framework::Skills {

class StatusShield : public BaseSkill {
public:
    void EngineEnable() override;
    void EngineDisable() override;
    void OnHit(Character::Actor* attacker, int targetId, int skillId);
    void Fields(engine::FieldVisitor& f) override;

private:
    std::vector<engine::Ref<engine::GameObject>> _statuses;
    bool _onlyNormalAttack = false;
    float _radius = 0;
};

class StatusOnHealthBelow : public engine::Behaviour {
public:
    bool Active() const { return _active; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    float _threshold = 0;
    std::vector<engine::Ref<engine::GameObject>> _statuses;
    engine::Ref<Character::Actor> _actor;
    bool _active = false;
};

class IronWill : public BaseSkill {
public:
    BaseSkill* BoneChain() const { return _boneChain.Get(); }
    // A skill that reports the targets it strikes; another kind of skill is not followed. Set while
    // enabled, the new chain is followed at once.
    void SetBoneChain(BaseSkill* chain);
    engine::GameObject* Status() const { return _status.Get(); }

    void EngineEnable() override;
    void EngineDisable() override;
    void OnChainHit(Character::Actor* target);
    void Fields(engine::FieldVisitor& f) override;

private:
    void Follow();
    void Unfollow();

    engine::Ref<BaseSkill> _boneChain;
    engine::Ref<engine::GameObject> _status;
    engine::Ref<BaseSkill> _subscribed;
};

}  // namespace Framework::Skills
