#pragma once
// Casts its skill as soon as it can once a starting delay has passed, up to a number of uses (below 1:
// unlimited).
#include "battle/skills/triggers/TriggerBase.h"

namespace Framework::Skills {

class AutoCast : public TriggerBase {
public:
    int UseCount() const { return _useCount; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    float _startingDelay = 0;
    int _numberOfUse = 0;
    float _delayTimer = 0;
    bool _start = false;
    int _useCount = 0;
};

}  // namespace Framework::Skills
