#pragma once
// Every period (counted only while no swap is in force and nothing is locked) lets its skill take over
// a target skill's slot for one cast.
#include "battle/skills/triggers/TriggerBase.h"

namespace Framework::Skills {

class AutoSwap : public TriggerBase {
public:
    float Period() const { return _period; }
    void SetPeriod(float p) { _period = p; }
    bool Swapped() const { return _casted; }
    void OnExit();
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

private:
    engine::Ref<BaseSkill> _targetSkill;
    float _period = 0;
    float _timer = 0;
    bool _casted = false;
    engine::Ref<BaseSkill> _listenedSkill;
};

}  // namespace Framework::Skills
