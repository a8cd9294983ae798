/*
 * Gives the AI probes their serialized fields and run counting, and registers the kinds through
 * namespace-scope constants, so no test has to call a setup function.
 */
#include "AiProbes.h"

#include <memory>

#include "engine/Reflection.h"

namespace aitest {

void TestDash::Fields(engine::FieldVisitor& f) {
    TestSkill::Fields(f);
    f("_distance", _distance);
}

void CountedTask::Begin() {
    // The count restarts with each begin, so a task that is run again lasts as long as the first
    // time.
    SkillTask::Begin();
    _runs = 0;
}

void CountedTask::Run() {
    SkillTask::Run();
    // At the default -1 the first test fails, so nothing is counted and the task does not end
    // itself. At 2, the first run leaves the count at 1 and the second completes it.
    if (_completeAfterRuns >= 0 && ++_runs >= _completeAfterRuns) SetIsCompleted(true);
}

void CountedTask::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_completeAfterRuns", _completeAfterRuns);
}

}  // namespace aitest

namespace {

template <class T>
engine::detail::TypeRegistrar Register(const char* name) {
    return engine::detail::TypeRegistrar(
        name, typeid(T), [] { return std::unique_ptr<engine::Object>(new T()); }, true);
}

const engine::detail::TypeRegistrar stun = Register<aitest::Stun>("AiTestStun");
const engine::detail::TypeRegistrar shackle = Register<aitest::Shackle>("AiTestShackle");
const engine::detail::TypeRegistrar rage = Register<aitest::Rage>("AiTestRage");
const engine::detail::TypeRegistrar stunLike = Register<aitest::StunLike>("AiTestStunLike");
const engine::detail::TypeRegistrar dash = Register<aitest::TestDash>("AiTestDash");
const engine::detail::TypeRegistrar running =
    Register<aitest::RunningToTargetTask>("AiTestRunningToTargetTask");
const engine::detail::TypeRegistrar hold = Register<aitest::HoldTask>("AiTestHoldTask");

}  // namespace
