/*
 * Runs coroutines and delayed calls against the current engine's clock. Start takes the coroutine
 * handle out of a Routine and resumes it at once; each awaitable that suspends leaves a
 * RoutineWait on the promise, which Tick tests through Ready before resuming. Ended routines and
 * cancelled timers are only marked at first and stay in their lists until Tick's final sweep or
 * Clear, so code called from a routine or timer can start, stop and cancel others during the
 * loops.
 */
#include "engine/Routine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // The frame held so far has no other owner, so it is destroyed before the handle is
        // replaced. Emptying the source keeps two Routines from destroying the same frame.
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    auto& scheduler = Engine::Current().routines();
    // The child gets a scheduler entry of its own and runs up to its first wait inside this call.
    // Stopping the parent later therefore does not stop the child.
    id = scheduler.Start(std::move(*child), parent.promise().owner);
    // Returning false resumes the parent without suspending it. An empty child gets id 0, which no
    // entry has, so it counts as finished too.
    if (!scheduler.IsRunning(id)) return false;  // finished without waiting: go straight on
    parent.promise().wait = RoutineWait{RoutineWait::Kind::Child, 0, 0, {}, id};
    return true;
}

namespace {
const TimeState& Now() {
    return Engine::Current().timeState();
}
}  // namespace

// The frame is stored beside the end time so that even a wait of 0 seconds lasts until a later
// frame. At time 10.0, waiting 0.5 stores 10.5.
void WaitForSeconds::await_suspend(Routine::Handle h) const {
    h.promise().wait =
        RoutineWait{RoutineWait::Kind::Scaled, Now().exactTime + seconds, Now().frameCount, {}, 0};
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    h.promise().wait =
        RoutineWait{RoutineWait::Kind::Unscaled, Now().exactUnscaledTime + seconds, Now().frameCount, {}, 0};
}
void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait{RoutineWait::Kind::NextFrame, 0, Now().frameCount, {}, 0};
}
// Ready does not compare the frame for this kind, so the condition can end the wait in a Tick of
// the same frame.
void WaitUntil::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait{RoutineWait::Kind::Until, 0, Now().frameCount, condition, 0};
}
// Stored as an Until wait on the negated condition, so the scheduler needs no separate kind for
// it.
void WaitWhile::await_suspend(Routine::Handle h) const {
    auto c = condition;
    h.promise().wait = RoutineWait{RoutineWait::Kind::Until, 0, Now().frameCount, [c] { return !c(); }, 0};
}
bool WaitForRoutine::await_ready() const {
    return !Engine::Current().routines().IsRunning(id);
}
void WaitForRoutine::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait{RoutineWait::Kind::Child, 0, Now().frameCount, {}, id};
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

// Destroys suspended routines where they stand: their locals are destructed, but the rest of their
// code does not run. Entries ended by Finish have no frame left to destroy.
void RoutineScheduler::Clear() {
    for (auto& e : entries_)
        if (!e->finished && e->handle) {
            e->handle.destroy();
            e->finished = true;
        }
    entries_.clear();
    timers_.clear();
}

// May return the id of a routine that has already ended, if it never had to wait; an empty routine
// gives 0.
RoutineId RoutineScheduler::Start(Routine&& routine, Behaviour* owner) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    h.promise().owner = owner;
    if (owner) owner->ownedSchedules_ = true;
    auto entry = std::make_unique<Entry>(Entry{nextId_++, h, owner});
    Entry& e = *entry;
    // Listed before its first run, so the routine can already be found by id while it executes.
    // The entry lives on the heap, so e stays valid when routines started from inside make the
    // list reallocate.
    entries_.push_back(std::move(entry));
    Resume(e);
    return e.id;
}

void RoutineScheduler::Resume(Entry& e) {
    e.running = true;
    // Clears the wait that just ended; the next awaitable that suspends writes a new one.
    e.handle.promise().wait = RoutineWait{};
    e.handle.resume();
    e.running = false;
    // Copied out because Finish destroys the promise that holds it. The frame still exists here
    // even after the routine's end, since final_suspend suspends.
    std::exception_ptr error = e.handle.promise().error;
    if (e.handle.done() || e.stopRequested || error) Finish(e);
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::logic_error&) {
            throw;  // a programming error: let it surface
        } catch (const std::exception& ex) {
            Log::Error("routine failed: {}", ex.what());
        } catch (...) {
            Log::Error("routine failed");
        }
    }
}

void RoutineScheduler::Finish(Entry& e) {
    if (e.finished) return;
    // Set before the frame is destroyed, so a destructor in the frame that stops this same routine
    // finds it finished and does nothing.
    e.finished = true;
    e.handle.destroy();
    e.handle = nullptr;
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineId id) {
    for (auto& e : entries_)
        if (e->id == id) return e.get();
    return nullptr;
}
const RoutineScheduler::Entry* RoutineScheduler::Find(RoutineId id) const {
    for (auto& e : entries_)
        if (e->id == id) return e.get();
    return nullptr;
}

void RoutineScheduler::Stop(RoutineId id) {
    Entry* e = Find(id);
    if (!e || e->finished) return;
    // A frame must not be destroyed while its own code is executing, which is the case when a
    // routine stops itself or is stopped by something it calls.
    if (e->running)
        e->stopRequested = true;  // ends when it next suspends
    else
        Finish(*e);
}

void RoutineScheduler::StopOwnedBy(const Behaviour* owner) {
    // Start and Schedule set this flag on the owner, so an owner that never had a routine or timer
    // is spared the scan.
    if (!owner || !owner->ownedSchedules_) return;
    for (auto& e : entries_)
        if (e->owner == owner && !e->finished) {
            if (e->running)
                e->stopRequested = true;
            else
                Finish(*e);
        }
}

// True for a waiting routine as well as an executing one. Ids count upwards, so one whose entry
// was swept away reads as ended.
bool RoutineScheduler::IsRunning(RoutineId id) const {
    const Entry* e = Find(id);
    return e && !e->finished;
}

int RoutineScheduler::RunningCount() const {
    int n = 0;
    for (auto& e : entries_) n += e->finished ? 0 : 1;
    return n;
}

bool RoutineScheduler::Ready(const Entry& e) const {
    const RoutineWait& w = e.handle.promise().wait;
    const TimeState& t = Engine::Current().timeState();
    switch (w.kind) {
        case RoutineWait::Kind::None:
            return true;
        case RoutineWait::Kind::NextFrame:
            return t.frameCount > w.frame;
        case RoutineWait::Kind::Scaled:
            // The tolerance absorbs rounding in the summed time: a wait until 10.5 is over at
            // 10.4999995.
            return t.frameCount > w.frame && t.exactTime >= w.until - 1e-6;
        case RoutineWait::Kind::Unscaled:
            return t.frameCount > w.frame && t.exactUnscaledTime >= w.until - 1e-6;
        case RoutineWait::Kind::Until:
            return w.condition && w.condition();
        case RoutineWait::Kind::Child:
            return !IsRunning(w.child);
    }
    return true;
}

int RoutineScheduler::Schedule(std::function<void()> call, float delay, float rate, Behaviour* owner,
                               bool unscaled, std::string tag) {
    const TimeState& t = Engine::Current().timeState();
    double now = unscaled ? t.exactUnscaledTime : t.exactTime;
    if (owner) owner->ownedSchedules_ = true;
    // A negative delay counts as 0. Even then the call is not made here but in a Tick.
    auto timer = std::make_unique<Timer>(Timer{nextTimerId_++, std::move(call), now + std::max(0.0f, delay),
                                               rate, owner, unscaled, std::move(tag)});
    int id = timer->id;
    timers_.push_back(std::move(timer));
    return id;
}

void RoutineScheduler::Cancel(int timerId) {
    // Only marked, because this may be called from a timer's own call while Tick is walking the
    // list.
    for (auto& t : timers_)
        if (t->id == timerId) t->cancelled = true;
}
void RoutineScheduler::CancelOwnedBy(const Behaviour* owner) {
    if (!owner || !owner->ownedSchedules_) return;
    for (auto& t : timers_)
        if (t->owner == owner) t->cancelled = true;
}
void RoutineScheduler::CancelTag(const std::string& tag) {
    for (auto& t : timers_)
        if (t->tag == tag) t->cancelled = true;
}
bool RoutineScheduler::IsScheduled(int timerId) const {
    for (auto& t : timers_)
        if (t->id == timerId) return !t->cancelled;
    return false;
}

void RoutineScheduler::Tick() {
    ticking_ = true;
    const TimeState& ts = Engine::Current().timeState();
    // Timers added by the calls below land past this count and wait for the next Tick.
    size_t timerCount = timers_.size();
    for (size_t i = 0; i < timerCount; ++i) {
        Timer* t = timers_[i].get();
        if (t->cancelled) continue;
        double now = t->unscaled ? ts.exactUnscaledTime : ts.exactTime;
        if (now + 1e-6 < t->due) continue;
        // Updated before the call, so a repeating call can cancel itself. The next time counts
        // from the old due time, not from now: due 1.0 with rate 0.5, run at 1.7, becomes 1.5 and
        // runs again in the next Tick, one call per Tick until it has caught up.
        if (t->rate > 0)
            t->due += t->rate;
        else
            t->cancelled = true;
        auto call = t->call;  // the call may schedule more timers and reallocate the list
        call();
    }
    // Counted after the timers, so routines started by their calls are checked in this Tick too. A
    // parent stands before the child it awaits, so when the child ends in this loop the parent
    // goes on in the next Tick.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry* e = entries_[i].get();
        if (e->finished || e->running) continue;
        if (Ready(*e)) Resume(*e);
    }
    ticking_ = false;
    // Removal waits until both loops are done, since erasing earlier would shift the indices they
    // use.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](auto& e) { return e->finished; }),
                   entries_.end());
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](auto& t) { return t->cancelled; }),
                  timers_.end());
}

}  // namespace engine
