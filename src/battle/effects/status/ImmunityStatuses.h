#pragma once
// The statuses that make their unit immune to something or open it up. The switches they set are plain
// flags, not counts: kinds that set theirs every frame win it back from another status that lifted it,
// and the first to end lifts it for all. RemoveInvincible, which takes invincibility away while it
// runs, gives back at its end what it found.
#include <memory>
#include <string>

#include "battle/effects/DamageType.h"
#include "battle/effects/StatusTag.h"
#include "battle/effects/status/ActorStatus.h"
#include "framework/attributes/AttributeModifier.h"

namespace Framework::Status {

class ImmuneHurt : public ActorStatus {
protected:
    void OnBegin(Character::Actor& actor) override { OnTick(actor); }
    void OnTick(Character::Actor& actor) override;
};

// Immune to one damage type while it runs (set once, lifted at the end).
class ImmuneDamageTypeStatus : public ActorStatus {
protected:
    virtual Damage::DamageType Type() const = 0;
    void OnBegin(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;
};

class ImmuneMagicalDamage : public ImmuneDamageTypeStatus {
protected:
    Damage::DamageType Type() const override { return Damage::DamageType::MAGIC; }
};

class ImmunePhysicalDamage : public ImmuneDamageTypeStatus {
protected:
    Damage::DamageType Type() const override { return Damage::DamageType::PHYSICAL; }
};

class ImmuneNegativeStatus : public ActorStatus {
protected:
    void OnBegin(Character::Actor& actor) override;
    void OnTick(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;
};

class ImmuneStatusTag : public ActorStatus {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnBegin(Character::Actor& actor) override { OnTick(actor); }
    void OnTick(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;

private:
    StatusTag _tag = StatusTag::CC;
};

// Immune to one status kind, named by its class name in the template.
class ImmuneStatusType : public ActorStatus {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnBegin(Character::Actor& actor) override { OnTick(actor); }
    void OnTick(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;

private:
    const std::type_info* Kind() const;
    std::string _type;
};

class Invincible : public ActorStatus {
protected:
    void OnBegin(Character::Actor& actor) override { OnTick(actor); }
    void OnTick(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;
};

class RemoveInvincible : public ActorStatus {
protected:
    void OnBegin(Character::Actor& actor) override;
    void OnTick(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;

private:
    bool _wasInvincible = false;
};

class MagicResistance : public ActorStatus {
protected:
    void OnBegin(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;
};

class Purity : public ActorStatus {
protected:
    void OnBegin(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;
};

// Negative statuses placed on the unit while it runs last longer or shorter by its modifier.
class NegativeStatusDurationStatus : public ActorStatus {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnBegin(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;

private:
    BrackwynGames::Attributes::AttributeModifier _modifier;
    std::shared_ptr<BrackwynGames::Attributes::AttributeModifier> _applied;
};

class Vulnerable : public ActorStatus {
public:
    bool IsNegative() const override { return true; }
    float ReceiveMoreDamagePercentage() const { return _receiveMoreDamagePercentage; }
    void SetReceiveMoreDamagePercentage(float v) { _receiveMoreDamagePercentage = v; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnBegin(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;

private:
    float _receiveMoreDamagePercentage = 0;
    std::shared_ptr<BrackwynGames::Attributes::AttributeModifier> _mod;
};

// Turns the unit's next physical or magic hit to nothing when a skill strikes it from the front.
class ImmuneFrontDamage : public ActorStatus {
public:
    void OnHit(Character::Actor* attacker, int hitId, int skillId);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void EngineAwake() override;
    void EngineEnable() override;
    void EngineDisable() override;

private:
    bool _immuneOneHit = false;
    std::shared_ptr<BrackwynGames::Attributes::AttributeModifier> _mod;
};

}  // namespace Framework::Status
