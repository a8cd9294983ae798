#pragma once
// A test task node that journals every call it gets, with its object's name, and completes as set.
#include <string>
#include <vector>

#include "battle/tasks/SkillTask.h"

namespace tasktest {

std::vector<std::string>& Calls();

class GraphProbe : public Framework::Tasks::SkillTask {
public:
    bool completeAtBegin = false;
    int completeAfterRuns = -1;  // -1: never completes by itself
    int interruptAtRun = -1;     // sets ForceInterruptTask at that run
    int runs = 0;

    void EngineAwake() override;
    void EngineDisable() override;
    void Begin() override;
    void End() override;
    void Run() override;
    void OnStop() override;
    void Interrupt() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    void Note(const char* what);
};

}  // namespace tasktest
