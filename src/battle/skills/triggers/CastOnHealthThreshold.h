#pragma once
// Forces its skill once its actor's health falls to a fraction, a limited number of times per enable
// (unlimited below 1); can keep the actor alive until the skill has been requested.
#include "battle/skills/triggers/TriggerBase.h"
#include "engine/ui/UiEvent.h"

namespace Framework::Skills {

class CastOnHealthThreshold : public TriggerBase {
public:
    int UseCount() const { return _useCount; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    float _percentage = 0;
    int _limitUse = 1;
    bool _stopWhenOverThreshold = false;
    bool _resetWhenAboveThreshold = true;
    engine::UiEvent<> _onCasting;
    engine::UiEvent<> _onStop;
    bool _interruptOther = false;
    bool _keepAliveUntilCast = false;
    int _useCount = 0;
};

}  // namespace Framework::Skills
