/*
 * Journals the calls a task node receives as "object name.call" in one list, so a test can compare
 * their order across several nodes. Begin and Run also complete or interrupt the node as its
 * fields ask.
 */
#include "GraphProbe.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace tasktest {

std::vector<std::string>& Calls() {
    // The list lives as long as the process, so entries stay until a test clears them.
    static std::vector<std::string> calls;
    return calls;
}

void GraphProbe::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("completeAtBegin", completeAtBegin);
    f("completeAfterRuns", completeAfterRuns);
    f("interruptAtRun", interruptAtRun);
}

void GraphProbe::Note(const char* what) {
    Calls().push_back(gameObject()->name() + "." + what);
}

void GraphProbe::EngineAwake() {
    SkillTask::EngineAwake();
    Note("awake");
}

void GraphProbe::EngineDisable() {
    SkillTask::EngineDisable();
    Note("disable");
}

void GraphProbe::Begin() {
    SkillTask::Begin();
    runs = 0;
    Note("begin");
    if (completeAtBegin) SetIsCompleted(true);
}

void GraphProbe::End() {
    SkillTask::End();
    Note("end");
}

void GraphProbe::Run() {
    SkillTask::Run();
    ++runs;
    Note("run");
    // Runs are counted from 1, so the default of -1 never matches.
    if (runs == interruptAtRun) SetForceInterruptTask(true);
    if (runs == completeAfterRuns) SetIsCompleted(true);
}

void GraphProbe::OnStop() {
    // Noted before the base call, so the stop comes ahead of anything the base may set off.
    Note("stop");
    SkillTask::OnStop();
}

void GraphProbe::Interrupt() {
    Note("interrupt");
}

}  // namespace tasktest

ENGINE_COMPONENT(tasktest::GraphProbe);
