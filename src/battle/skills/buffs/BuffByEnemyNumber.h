#pragma once
// A passive modifier on the caster that holds while at least a number of enemies in sight stand within a
// radius of it, counted every 0.1 s.
#include "battle/skills/PassiveSkill.h"
#include "framework/attributes/ModifierData.h"

namespace Framework::Skills {

class BuffByEnemyNumber : public PassiveSkill {
public:
    static constexpr float kCountPeriod = 0.1f;

    Attributes::ModifierData& ModData() { return _buffData; }
    bool ActiveBuff() const { return _activeBuff; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnExecuting() override;

private:
    int _minEnemyNumber = 1;
    float _radius = 0;
    Attributes::ModifierData _buffData;
    bool _activeBuff = false;
    float _timer = 0;
};

}  // namespace Framework::Skills
