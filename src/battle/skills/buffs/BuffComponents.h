#pragma once
// Small components that buff beside a skill: a status on the caster for each hit of the skill on its
// object while that skill executes, a flat damage bonus from the health its actor paid as a skill cost,
// and a kill-built bonus to the chance of a hit trigger that falls back when the trigger casts.
#include <memory>

#include "battle/skills/BaseSkill.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "framework/attributes/AttributeModifier.h"

namespace engine {
class GameObject;
}
namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Skills {

class CastOnHit;

class BuffOnHit : public engine::Behaviour {
public:
    void OnHit(Character::Actor* attacker, int targetId, int skillId);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> _status;
    engine::Ref<BaseSkill> _skill;
    bool _listening = false;
};

class BuffUsingSacrificeHealth : public engine::Behaviour {
public:
    float Bonus() const { return _mod ? _mod->Value() : 0; }
    void OnSacrificeHealth(int id, float amount);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<Damage::DamageDealer> _damageDealer;
    float _percentage = 0;
    engine::Ref<Character::Actor> _actor;
    BaseSkill::ModifierPtr _mod;
    bool _applied = false;
};

class IncreaseChanceOnKill : public engine::Behaviour {
public:
    float GatheredChance() const { return _chance; }
    void OnKilledBy(Character::Actor* killed, Character::Actor* killer, int skillId);
    void OnTriggeredCast();
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Ref<BaseSkill> _skill;
    engine::Ref<CastOnHit> _castOnHit;
    float _increaseChancePerKill = 0;
    float _chance = 0;
    float _baseChance = 0;
    engine::Ref<BaseSkill> _listenedSkill;
};

}  // namespace Framework::Skills
