#pragma once
// Switch nodes that change one thing of the battlefield or the caster when their step begins, and finish
// in that frame: a path-finding danger or scored area on or off for the caster's side (SetActiveArea; a
// stopped graph leaves it as its last area node says), a path-finding obstacle on or off with the grids
// rebuilt (SetActiveObstacle), the caster's current health (SetCurrentHealth), and a state machine sent
// to a state (ChangeStateTask, its AI paused for the request so that no brain decision overrides it).
#include "battle/tasks/SkillTask.h"
#include "battle/tasks/Task.h"
#include "engine/Ref.h"
#include "framework/statemachine/StateTypeReference.h"

namespace Framework::PathFinding {
class BaseArea;
class Blockable;
}  // namespace Framework::PathFinding
namespace BrackwynGames::StateMachine {
class MachineBehaviour;
}

namespace Framework::Tasks {

class SetActiveArea : public SkillTask {
public:
    void Begin() override;
    void Interrupt() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<PathFinding::BaseArea> _area;
    bool _active = false;
};

class SetActiveObstacle : public BrackwynGames::TaskManagement::Task {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<PathFinding::Blockable> _obstacle;
    bool _active = false;
};

class SetCurrentHealth : public SkillTask {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    float _value = 0;
};

class ChangeStateTask : public BrackwynGames::TaskManagement::Task {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<BrackwynGames::StateMachine::MachineBehaviour> _machine;
    BrackwynGames::StateMachine::StateTypeReference _stateType;
};

}  // namespace Framework::Tasks
