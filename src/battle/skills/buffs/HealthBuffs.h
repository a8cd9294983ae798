#pragma once
// Passive buffs that follow health: one modifier stepped by the caster's lost health, modifiers scaled
// by how many allies are low, and one modifier per threshold of the caster's own health. Their templates
// set the passive flag, so they are cast before the first frame and re-evaluate every frame after.
#include <vector>

#include "battle/skills/BaseSkill.h"
#include "framework/attributes/ModifierData.h"

namespace Framework::Skills {

// Every step of lost health (a fraction of maximum health) sets the modifier to one more step's value.
class BuffByHealthLost : public BaseSkill {
public:
    Attributes::ModifierData& Mod() { return _mod; }
    float PercentBuffAdd() const { return _percentBuffAdd; }
    void SetPercentBuffAdd(float v) { _percentBuffAdd = v; }
    int CurrentStep() const { return _currentStep; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;
    void OnExecuting() override;
    void OnExit() override;

private:
    Attributes::ModifierData _mod;
    float _percentBuffAdd = 0;
    float _healthPercentStep = 0.1f;
    float _percentBuff = 0;
    int _currentStep = -1;
    int _prevStep = -1;
};

// Modifiers that hold while allies in sight (the caster included) are at or below a health fraction,
// each worth its value at the cast times the number of such allies.
class BuffOnAlliesHealthThreshold : public BaseSkill {
public:
    std::vector<Attributes::ModifierData>& ModifierData() { return _modData; }
    int CurrentBuffStack() const { return _currentBuffStack; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;
    void OnExecuting() override;
    // Takes the modifiers off and puts their values back, so a later cast (a pooled unit reused)
    // starts from the values it was given, not from the scaled ones.
    void OnExit() override;

private:
    float _allyHealthThreshold = 0;
    std::vector<Attributes::ModifierData> _modData;
    bool _active = false;
    int _currentBuffStack = 0;
    std::vector<float> _baseModValues;
};

struct BuffThreshold {
    float _healthThreshold = 0;
    Attributes::ModifierData _modData;
    bool Active = false;

    float HealthThreshold() const { return _healthThreshold; }
    Attributes::ModifierData& ModData() { return _modData; }
    void Fields(engine::FieldVisitor& f) {
        f("_healthThreshold", _healthThreshold);
        f("_modData", _modData);
    }
};

// One modifier for each threshold the caster's health fraction is at or below.
class BuffOnHealthThreshold : public BaseSkill {
public:
    std::vector<BuffThreshold>& BuffThresholds() { return _buffThresholds; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnExecuting() override;
    void OnExit() override;

private:
    std::vector<BuffThreshold> _buffThresholds;
};

}  // namespace Framework::Skills
