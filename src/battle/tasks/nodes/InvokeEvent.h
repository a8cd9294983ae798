#pragma once
// Fires the calls wired on its template, then completes at once.
#include "battle/tasks/Task.h"
#include "engine/ui/UiEvent.h"

namespace Framework::Tasks {

class InvokeEvent : public BrackwynGames::TaskManagement::Task {
public:
    engine::UiEvent<>& Event() { return _event; }
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::UiEvent<> _event;
};

// A marker with no behaviour, kept so graphs that carry it still load.
class RepeatTask : public engine::Behaviour {};

}  // namespace Framework::Tasks
