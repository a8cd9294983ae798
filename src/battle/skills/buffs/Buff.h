#pragma once
// Hands its status templates to the caster alone, or to every ally (or enemy) in sight near the caster,
// at the cast or at each named event of its casting animation. The caster of a group buff always
// receives the statuses, whatever the filters and the radius say. Movement is blocked while it runs.
#include <string>
#include <vector>

#include "battle/skills/IBuffDuration.h"
#include "battle/skills/buffs/AnimatedSkill.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}
namespace Framework::Status {
class BaseStatus;
}

namespace Framework::Skills {

class Buff : public AnimatedSkill, public IBuffDuration {
public:
    const std::vector<engine::Ref<engine::GameObject>>& Statuses() const { return _statuses; }
    // The status component of the template at index, or none outside the array.
    Status::BaseStatus* GetStatus(int index) const;
    bool SelfBuff() const { return _selfBuff; }
    void SetSelfBuff(bool v) { _selfBuff = v; }

    void BuffDuration(float percentage, TemplateScaling& scaling, const void* source) override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;
    void OnExecuting() override;
    void OnExit() override;
    void OnAnimationEvent() override;

private:
    void GiveStatuses();

    engine::Ref<engine::GameObject> _effect;
    bool _selfBuff = false;
    bool _targetEnemy = false;
    float _radius = 0;
    bool _usingTagFilter = false;
    std::string _tag;
    bool _usingIdFilter = false;
    int _targetId = 0;
    std::vector<engine::Ref<engine::GameObject>> _statuses;
};

}  // namespace Framework::Skills
