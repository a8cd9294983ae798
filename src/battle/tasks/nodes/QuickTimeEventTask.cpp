/*
 * Runs a timed tap count whose listener follows the component's enable state, while the counting
 * follows the step's. OnFingerTap only counts; Run adds up time and picks the outcome, and Settle
 * closes the challenge before End withdraws the announcement.
 */
#include "battle/tasks/nodes/QuickTimeEventTask.h"

#include "battle/actors/BattleEvents.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "framework/util/FingerTaps.h"

namespace Framework::Tasks {

using Character::BattleEvents;

void QuickTimeEventTask::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_id", _id);
    f("_duration", _duration);
    f("_requiredTap", _requiredTap);
    f("_succeed", _succeed);
    f("_failed", _failed);
}

void QuickTimeEventTask::OnEnable() {
    Task::OnEnable();
    // Keeps listener additions and removals paired, so a repeated enable can't count each tap
    // twice.
    if (_listening) return;
    Util::FingerTaps::Get().taps.AddListener(this, &QuickTimeEventTask::OnFingerTap);
    _listening = true;
}

void QuickTimeEventTask::OnDisable() {
    if (_listening) Util::FingerTaps::Get().taps.RemoveListener(this, &QuickTimeEventTask::OnFingerTap);
    _listening = false;
    Task::OnDisable();
}

void QuickTimeEventTask::Begin() {
    Task::Begin();
    _tapCount = 0;
    _timer = 0;
    _settled = false;
    _announced = true;
    BattleEvents::Bus::Broadcast<int, bool>(BattleEvents::Key::QUICKTIME, _id, true);
}

void QuickTimeEventTask::OnFingerTap() {
    if (IsRunning() && !_settled) ++_tapCount;
}

void QuickTimeEventTask::Run() {
    Task::Run();
    if (_settled) return;
    _timer += engine::Time::deltaTime();
    // A required count of 0 or less succeeds on the first Run, whatever the duration.
    if (_tapCount >= _requiredTap)
        Settle(_succeed);
    else if (_timer >= _duration)
        Settle(_failed);
}

void QuickTimeEventTask::Settle(engine::UiEvent<>& outcome) {
    // Set before the outcome is invoked, so a handler that leads back into Run can't settle a
    // second time.
    _settled = true;
    _timer = 0;
    SetIsCompleted(true);
    outcome.Invoke();
}

void QuickTimeEventTask::End() {
    Task::End();
    // A step ended from outside settles here too: a stray Run can no longer fire an outcome.
    _settled = true;
    // Each announced start gets one matching end; an End without a Begin, or a second End,
    // broadcasts nothing.
    if (!_announced) return;
    _announced = false;
    BattleEvents::Bus::Broadcast<int, bool>(BattleEvents::Key::QUICKTIME, _id, false);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::QuickTimeEventTask);
