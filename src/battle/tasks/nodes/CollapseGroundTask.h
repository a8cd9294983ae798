#pragma once
// A boss step that collapses random floor areas in several attacks: each attack restarts the graphs of
// a number of distinct areas, then waits a period. The attacks run on by themselves once begun (a stop
// of the skill cancels the rest). An areas-per-attack above the number of areas is limited to it.
#include <vector>

#include "battle/tasks/SkillTask.h"
#include "engine/Ref.h"

namespace BrackwynGames::TaskManagement {
class TaskRunner;
}
namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Tasks {

class CollapseGroundTask : public SkillTask {
public:
    bool IsDangerous(int areaIndex) const;
    int AttacksDone() const { return _attack; }
    void EngineAwake() override;
    void Begin() override;
    void Interrupt() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Update() override;

private:
    void Attack();

    std::vector<engine::Ref<BrackwynGames::TaskManagement::TaskRunner>> _areas;
    int _numberOfAttack = 0;
    float _period = 0;
    int _bulletPerAttack = 0;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    std::vector<int> _domain;
    std::vector<int> _result;
    bool _attacking = false;
    int _attack = 0;
    float _wait = 0;
};

}  // namespace Framework::Tasks
