#pragma once
// The manual-control part of a hero. Three control modes: full auto (Active and SemiAuto off), auto
// attack with skills by hand (SemiAuto: the AI ignores every active skill but the basic attack and the
// buttons cast the others), and manual (Active: the AI is off, the joystick moves the hero, holding the
// attack button casts the basic attack, the buttons cast). Switching passes through a waiting flag that
// the next ticks settle.
#include <memory>
#include <vector>

#include "battle/actors/IPlayerInput.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace BrackwynGames::TaskManagement {
class Task;
}
namespace BrackwynGames::UI {
class HoldEventTrigger;
}

namespace Framework::Character {

class AutoAttack;
class MovementEngine;
class PathFinder;

class PlayerInput : public engine::Behaviour, public IPlayerInput {
public:
    PlayerInput();
    ~PlayerInput() override;

    void SetSemiAuto(bool value) override;
    bool SemiAuto() const override { return _semiAuto; }
    void SetActive(bool value) override;
    bool Active() const override { return _active; }
    void SetLock(bool value) override { _lock = value; }
    bool Lock() const override { return _lock; }
    bool IsHoldingAttackButton() const override;
    void SetIsUsingJoystick(bool value) override { _isUsingJoystick = value; }
    bool IsUsingJoystick() const override { return _isUsingJoystick; }
    void SetJoystickDirection(engine::Vector2 direction) override { _joystickDirection = direction; }
    engine::Vector2 JoystickDirection() const override { return _joystickDirection; }
    void SetJoystickDirectionScalar(float value) override { _joystickDirScalar = value; }
    float JoystickDirectionScalar() const override { return _joystickDirScalar; }
    void Initialize(Actor* actor, const std::vector<IMovementEngine*>& movementEngines) override;
    void Tick() override;
    void Toggle() override { SetActive(!_active); }
    void SetButtons(engine::Joystick* joystick, engine::Button* btnDash, engine::Button* btnAttack,
                    engine::Button* btnSkill0, engine::Button* btnSkill1, engine::Button* btnSkill2) override;

    AutoAttack* SemiAutoInput() const { return _autoAttack.get(); }
    bool WaitingToEnable() const { return _waitToEnableInput; }
    bool WaitingToDisable() const { return _waitToDisableInput; }

    // Joystick and buttons.
    void OnMoveStart();
    void OnMove(engine::Vector2 direction);
    void OnMoveEnd();
    void OnHoldAttack() { RequestCast(-1); }
    void OnClickDash() { RequestCast(6); }
    void OnClickSkill0() { RequestCast(0); }
    void OnClickSkill1() { RequestCast(1); }
    void OnClickSkill2() { RequestCast(2); }
    void RequestCast(int skillId);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnDestroy() override;

private:
    void Bind();
    void Unbind();
    // Puts the actor on the manual engine while the player steers it, on its path finder otherwise.
    void UseMovementEngineOfMode();
    // Lock, manual control off, blocked movement or a switch still settling.
    bool JoystickRefused() const;

    bool _active = false;
    bool _semiAuto = false;
    engine::Ref<engine::Joystick> _joystick;
    engine::Ref<engine::Button> _btnDash, _btnAttack, _btnSkill0, _btnSkill1, _btnSkill2;
    std::vector<engine::Ref<BrackwynGames::TaskManagement::Task>> _ignoreTasks;
    engine::Ref<Actor> _actor;
    engine::Ref<BrackwynGames::UI::HoldEventTrigger> _holdEventTrigger;
    engine::Ref<MovementEngine> _movementEngine;
    engine::Ref<PathFinder> _pathFinder;
    std::unique_ptr<AutoAttack> _autoAttack;
    bool _waitedToCast = false;
    int _waitedSkillId = -99;
    bool _waitToEnableInput = false;
    bool _waitToDisableInput = false;
    float _joystickDirScalar = 1;
    bool _lock = false;
    bool _isUsingJoystick = false;
    // The stick has the machine: a move start took effect (the behaviour states no longer steer).
    bool _steering = false;
    engine::Vector2 _joystickDirection{};
};

}  // namespace Framework::Character
