#pragma once
// Calls minions around the caster (or a pivot) as one step of a graph, on the caster's side, within
// the battle's enemy cap, and tells its event once all it tracks have fallen.
#include <vector>

#include "battle/actors/ActorList.h"
#include "battle/skills/ISummonSkill.h"
#include "battle/skills/MinionTemplate.h"
#include "battle/tasks/SkillTask.h"
#include "engine/Ref.h"
#include "engine/ui/UiEvent.h"
#include "framework/util/Bound2D.h"

namespace Framework::Tasks {

class SummonTask : public SkillTask, public Skills::ISummonSkill {
public:
    const Character::ActorList& Minions() const override { return _minions; }
    engine::UiEvent<>& OnAllMinionDie() { return _onAllMinionDie; }
    void EngineAwake() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void Begin() override;
    void OnMinionDie(int objectId);
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::GameObject> _summonEffect;
    std::vector<Skills::MinionTemplate> _monsterTemplates;
    engine::Ref<engine::Transform> _customPivot;
    BrackwynGames::Util::Bound2D _localBound;
    engine::UiEvent<> _onAllMinionDie;
    Character::ActorList _minions;
};

}  // namespace Framework::Tasks
