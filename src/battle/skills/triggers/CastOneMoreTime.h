#pragma once
// Lets its skill be cast a second time within a window after its first cast ends; the cooldown starts
// with the second cast, and again when the window closes.
#include "battle/skills/triggers/TriggerBase.h"

namespace Framework::Skills {

class CastOneMoreTime : public TriggerBase {
public:
    bool Waiting() const { return _wait; }
    void OnCast();
    void OnExit();
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    float _duration = 0;
    bool _wait = false;
    bool _firstCast = false;
    float _timer = 0;
    engine::Ref<BaseSkill> _listenedSkill;
};

}  // namespace Framework::Skills
