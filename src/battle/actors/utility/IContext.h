#pragma once
// What a utility brain scores and acts on. Concrete contexts carry the unit; the base carries the one
// item of running state the scoring needs, the action this unit is running now, so that the shared
// brain assets never hold a unit's state and two units on one brain do not see each other's inertia.
namespace UtilityAI {

class Action;

class IContext {
public:
    virtual ~IContext() = default;

    // True when the action is the one running for the unit of this context.
    bool IsRunning(const Action* action) const { return action && action == runningAction_; }
    const Action* RunningAction() const { return runningAction_; }
    // Written by the unit's runner before every choice and whenever it starts or stops an action.
    void SetRunningAction(const Action* action) { runningAction_ = action; }

private:
    const Action* runningAction_ = nullptr;
};

}  // namespace UtilityAI
