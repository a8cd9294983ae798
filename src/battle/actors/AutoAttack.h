#pragma once
// The semi-auto input of a hero: the AI keeps moving the hero and using its basic attack, while the
// dash and skill buttons cast those skills by hand. Owned by the hero's PlayerInput.
#include "battle/actors/IPlayerInput.h"
#include "engine/Ref.h"

namespace Framework::Character {

class AutoAttack : public IPlayerInput {
public:
    explicit AutoAttack(Actor* actor);
    ~AutoAttack() override;
    AutoAttack(const AutoAttack&) = delete;
    AutoAttack& operator=(const AutoAttack&) = delete;

    void SetSemiAuto(bool) override {}
    bool SemiAuto() const override { return false; }
    // On: every active skill but the basic attack is left out of the AI's choice, and the buttons bind.
    void SetActive(bool value) override;
    bool Active() const override { return _active; }
    void SetLock(bool value) override { _lock = value; }
    bool Lock() const override { return _lock; }
    bool IsHoldingAttackButton() const override { return false; }
    void SetIsUsingJoystick(bool value) override { _isUsingJoystick = value; }
    bool IsUsingJoystick() const override { return _isUsingJoystick; }
    void SetJoystickDirection(engine::Vector2 direction) override { _joystickDirection = direction; }
    engine::Vector2 JoystickDirection() const override { return _joystickDirection; }
    void SetJoystickDirectionScalar(float) override {}
    float JoystickDirectionScalar() const override { return 0; }
    void Initialize(Actor*, const std::vector<IMovementEngine*>&) override {}
    void Tick() override;
    void Toggle() override {}
    // Keeps the dash and the three skill buttons.
    void SetButtons(engine::Joystick* joystick, engine::Button* btnDash, engine::Button* btnAttack,
                    engine::Button* btnSkill0, engine::Button* btnSkill1, engine::Button* btnSkill2) override;

    void OnClickDash() { RequestCast(6); }
    void OnClickSkill0() { RequestCast(0); }
    void OnClickSkill1() { RequestCast(1); }
    void OnClickSkill2() { RequestCast(2); }
    void RequestCast(int skillId);
    bool WaitingToCast() const { return _waitedToCast; }

private:
    void Bind();
    void Unbind();

    bool _active = false;
    engine::Ref<engine::Button> _btnDash, _btnSkill0, _btnSkill1, _btnSkill2;
    engine::Ref<Actor> _actor;
    bool _waitedToCast = false;
    int _waitedSkillId = -99;
    bool _waitToEnableInput = false;
    bool _waitToDisableInput = false;
    bool _lock = false;
    bool _isUsingJoystick = false;
    engine::Vector2 _joystickDirection{};
};

}  // namespace Framework::Character
