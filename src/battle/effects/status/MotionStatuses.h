#pragma once
// The statuses that move, steer, link or restyle their unit: KnockBack (a push straight back from where
// it faces), Slide (carried along its current direction at the slide speed, in units per second),
// FlipMovementDirection (the joystick steers the other way), LimitDistanceLink (a chain to its giver,
// broken by either's fall), Ghost (immune to physical damage through a companion status, and hurt
// differently by magic), GhostEffectStatus (afterimages trail the unit), Invisible (skipped by targeting
// until it is hit or casts), GraphicStatus (a visual shown with the unit), ChangeAnimationSetStatus and Rage
// (another animation set).
#include <memory>
#include <string>

#include "battle/effects/status/ActorStatus.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "framework/attributes/AttributeModifier.h"

namespace engine {
class Afterimage;
class GameObject;
}  // namespace engine
namespace Framework {
class Chains;
}
namespace Framework::Skills {
class BaseSkill;
}

namespace Framework::Status {

class KnockBack : public ActorStatus {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnBegin(Character::Actor& actor) override;

private:
    float _distance = 1;
};

class Slide : public ActorStatus {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnTick(Character::Actor& actor) override;

private:
    float _slideSpeed = 1;
};

class FlipMovementDirection : public ActorStatus {
protected:
    void OnTick(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;
};

class LimitDistanceLink : public ActorStatus {
public:
    Character::Actor* Owner() const { return _owner.Get(); }
    void OnHealthZero(int id);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void EngineEnable() override;
    void EngineDisable() override;
    void OnBegin(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;

private:
    engine::Ref<Character::Actor> _target;
    engine::Ref<Character::Actor> _owner;
    engine::Ref<Chains> _chains;
};

class Ghost : public ActorStatus {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void EngineAwake() override;
    void OnBegin(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;

private:
    engine::Ref<engine::GameObject> _immunePhysicalDamage;
    float _magicalDamageReceiveModValue = 0;
    engine::Ref<BaseStatus> _immuneStatus;
    std::shared_ptr<BrackwynGames::Attributes::AttributeModifier> _magicalReceiveDamageMod;
};

// Afterimages trail the unit while it runs: the afterimage of the unit's figure is switched on in this
// status's colour, and off again, in the colour it had, when the status ends.
class GhostEffectStatus : public ActorStatus {
public:
    engine::Afterimage* Effect() const { return _ghostEffect.Get(); }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnBegin(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;

private:
    engine::Color _color{0.55f, 0.75f, 1, 0.6f};
    engine::Ref<engine::Afterimage> _ghostEffect;
    engine::Color _defaultColor;
};

class Invisible : public ActorStatus {
public:
    static constexpr float ALPHA = 0.1f;
    void OnHit(Character::Actor* attacker, int id, int skillId);
    void OnCastSkill(Character::Actor* caster, Skills::BaseSkill* skill);

protected:
    void EngineAwake() override;
    void OnDestroy() override;
    void OnTick(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;
};

class GraphicStatus : public ActorStatus {
public:
    void SetActiveRenderer(bool active) override;
};

class ChangeAnimationSetStatus : public ActorStatus {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnBegin(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;

private:
    std::string _setKeyword;
};

class Rage : public ActorStatus {
public:
    static constexpr const char* ANIMATION_SET = "rage";

protected:
    void OnBegin(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;
};

}  // namespace Framework::Status
