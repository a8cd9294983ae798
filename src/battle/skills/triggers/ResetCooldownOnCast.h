#pragma once
// Each casting step of one skill may (by chance) reset another skill's cooldown.
#include "battle/skills/triggers/TriggerBase.h"

namespace Framework::Skills {

class ResetCooldownOnCast : public TriggerBase {
public:
    void OnCast();
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<BaseSkill> _castSkill;
    engine::Ref<BaseSkill> _resetSkill;
    float _chance = 0;
    engine::Ref<BaseSkill> _listenedSkill;
};

}  // namespace Framework::Skills
