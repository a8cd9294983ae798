#pragma once
// Lays timed status surfaces around the caster (or a pivot) that serve the caster's side against its
// enemies, or its allies when asked.
#include <vector>

#include "battle/skills/MinionTemplate.h"
#include "battle/tasks/SkillTask.h"
#include "engine/Ref.h"
#include "framework/util/Bound2D.h"

namespace Framework::Tasks {

class SpawnSurface : public SkillTask {
public:
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::GameObject> _summonEffect;
    std::vector<Skills::MinionTemplate> _monsterTemplates;
    bool _targetAllies = false;
    engine::Ref<engine::Transform> _customPivot;
    BrackwynGames::Util::Bound2D _localBound;
    float _duration = 0;
};

}  // namespace Framework::Tasks
