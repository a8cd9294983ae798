#pragma once
// Test stand-ins for kinds the AI tells apart by exact class (statuses named Stun, Shackle and Rage, and
// a status that is a Stun only by base class, a task named RunningToTargetTask) and a timed dash of a
// set distance. They register under
// test names so that they never clash with the game's own kinds.
#include "battle/actors/TestParts.h"
#include "battle/actors/states/IDashSkill.h"
#include "battle/effects/BaseStatus.h"
#include "battle/tasks/SkillTask.h"

namespace aitest {

class Stun : public Framework::Status::BaseStatus {};
class Shackle : public Framework::Status::BaseStatus {};
class Rage : public Framework::Status::BaseStatus {};
class StunLike : public Stun {};

// Task nodes that complete after a number of runs (-1: never).
class CountedTask : public Framework::Tasks::SkillTask {
public:
    void Begin() override;
    void Run() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    int _completeAfterRuns = -1;
    int _runs = 0;
};
class RunningToTargetTask : public CountedTask {};
class HoldTask : public CountedTask {};

class TestDash : public battletest::TestSkill, public Framework::Character::IDashSkill {
public:
    float DashDistance() const override { return _distance; }
    void Fields(engine::FieldVisitor& f) override;

private:
    float _distance = 2;
};

}  // namespace aitest
