#pragma once
// Counts the requests of another skill of its caster; every n-th request swaps that skill's slot so the
// next request of its id casts this component's skill instead.
#include "battle/skills/triggers/TriggerBase.h"

namespace Framework::Skills {

class CastOnCountingAttack : public TriggerBase {
public:
    int Count() const { return count; }
    void ReswapSkill();
    void OnRequestCast(int objectId, BaseSkill* requested);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<BaseSkill> _countedSkill;
    int countAttack = 1;
    int count = 0;
};

}  // namespace Framework::Skills
