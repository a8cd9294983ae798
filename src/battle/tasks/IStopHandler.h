#pragma once
// Told when the task-graph skill above it is stopped from outside.
namespace Framework::Tasks {

class IStopHandler {
public:
    virtual ~IStopHandler() = default;
    virtual void OnStop() = 0;
};

}  // namespace Framework::Tasks
