#pragma once
// Switch nodes that change one thing of the battlefield or the caster when their step begins, and finish
// in that frame: a path-finding danger or scored area on or off for the caster's side (SetActiveArea; a
// stopped graph leaves it as its last area node says), a path-finding obstacle on or off with the grids
// rebuilt (SetActiveObstacle), the caster's current health (SetCurrentHealth), a state machine sent to a
// state (ChangeStateTask, its AI paused for the request so that no brain decision overrides it), and one
// movement engine made to keep to another's very bound (SetMovementBound).
//
// SetInvisible is the one that waits: it hides the caster (its body collider off at once, its skeleton
// faded to _opacity) or shows it again (faded, the collider back on when the fade ends), over _duration
// seconds or at once; the step's end or a stop cancels the fade and leaves the final state.
#include "battle/tasks/SkillTask.h"
#include "battle/tasks/Task.h"
#include "engine/Ref.h"
#include "framework/statemachine/StateTypeReference.h"

namespace Framework::Character {
class BaseMovementEngine;
}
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

class SetInvisible : public SkillTask {
public:
    void Begin() override;
    void End() override;
    void Interrupt() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    // Hidden (collider off, alpha _opacity) or shown (alpha 1, collider on), as the node says.
    void Snap();
    bool _active = false;
    float _duration = 0;
    float _opacity = 0;
    int _id = 0;
};

class SetMovementBound : public BrackwynGames::TaskManagement::Task {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<Character::BaseMovementEngine> _sourceBound, _targetBound;
};

}  // namespace Framework::Tasks
