#pragma once
// A tap challenge as one step of a graph: announces "qte" (id, true) so that the prompt panel of its id
// shows, counts the player's taps anywhere on the screen while the step runs, and settles once: success
// when the taps reach the number asked within the time, else failure when the time runs out. The frame
// that brings both gives success, since those taps came in time. The end of the step announces "qte"
// (id, false); a step ended from outside settles with neither event.
#include "battle/tasks/Task.h"
#include "engine/ui/UiEvent.h"

namespace Framework::Tasks {

class QuickTimeEventTask : public BrackwynGames::TaskManagement::Task {
public:
    int Id() const { return _id; }
    int TapCount() const { return _tapCount; }
    engine::UiEvent<>& Succeeded() { return _succeed; }
    engine::UiEvent<>& Failed() { return _failed; }

    void Begin() override;
    void Run() override;
    void End() override;
    void OnFingerTap();
    void Fields(engine::FieldVisitor& f) override;

protected:
    // The component's own enable and disable: the tap listener lives while the node is switched on.
    void OnEnable() override;
    void OnDisable() override;

private:
    void Settle(engine::UiEvent<>& outcome);

    int _id = 0;
    float _duration = 0;
    int _requiredTap = 25;
    engine::UiEvent<> _succeed;
    engine::UiEvent<> _failed;
    int _tapCount = 0;
    float _timer = 0;
    bool _settled = false;
    bool _announced = false;
    bool _listening = false;
};

}  // namespace Framework::Tasks
