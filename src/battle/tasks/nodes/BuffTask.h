#pragma once
// Gives its statuses to the caster, or to the caster's allies or enemies around it, when it begins;
// takes them back from those it buffed when the caster falls. Its status durations can be lengthened
// for a battle through the battle's template ledger.
#include <string>
#include <vector>

#include "battle/actors/ActorList.h"
#include "battle/skills/IBuffDuration.h"
#include "battle/tasks/SkillTask.h"
#include "engine/Ref.h"

namespace Framework::Tasks {

class BuffTask : public SkillTask, public Skills::IBuffDuration {
public:
    const std::vector<engine::Ref<engine::GameObject>>& Statuses() const { return _statuses; }
    bool SelfBuff() const { return _selfBuff; }
    void SetSelfBuff(bool v) { _selfBuff = v; }
    const Character::ActorList& BuffedTargets() const { return _buffedTargets; }

    void EngineAwake() override;
    void Begin() override;
    void BuffDuration(float percentage, Skills::TemplateScaling& scaling, const void* source) override;
    void OnHealthZero(int objectId);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> _effect;
    bool _selfBuff = false;
    bool _targetEnemy = false;
    int _targetNumber = 1;
    float _radius = 0;
    bool _usingTagFilter = false;
    std::string _tag;
    std::vector<engine::Ref<engine::GameObject>> _statuses;
    Character::ActorList _buffedTargets;
    bool _listening = false;
};

}  // namespace Framework::Tasks
