#pragma once
// Routines: C++20 coroutines scheduled once a frame. A routine runs synchronously inside the call that
// starts it, up to its first wait; then the scheduler resumes it when its wait is over.
//
//   engine::Routine Blink() {
//       co_await engine::WaitForSeconds{0.5f};
//       co_await engine::NextFrame{};
//       co_await engine::WaitUntil{[this] { return ready_; }};
//       co_await OtherRoutine();   // runs the other routine to its end
//   }
//   StartCoroutine(Blink());
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Behaviour;
using RoutineId = int;

struct RoutineWait {
    enum class Kind { None, NextFrame, Scaled, Unscaled, Until, Child };
    Kind kind = Kind::None;
    double until = 0;
    long frame = 0;
    std::function<bool()> condition;
    RoutineId child = 0;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        Behaviour* owner = nullptr;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    ~Routine();
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }
    explicit operator bool() const { return static_cast<bool>(handle_); }

    // co_await on a routine starts it (with the awaiting routine's owner) and waits for its end.
    struct ChildAwaiter {
        Routine* child;
        RoutineId id = 0;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{this}; }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_ = nullptr;
};

// Awaitables. Each records the wait on the routine's promise; the scheduler checks it every frame.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const { return !condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitForRoutine {
    RoutineId id;
    bool await_ready() const;
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Runs routines, delayed calls and the tagged timers of one engine.
class RoutineScheduler {
public:
    ~RoutineScheduler();
    RoutineId Start(Routine&& routine, Behaviour* owner = nullptr);
    void Stop(RoutineId id);
    void StopOwnedBy(const Behaviour* owner);
    bool IsRunning(RoutineId id) const;
    int RunningCount() const;

    // Delayed (rate 0) and repeating calls. Scaled calls wait in scaled time (paused by time scale 0).
    int Schedule(std::function<void()> call, float delay, float rate = 0, Behaviour* owner = nullptr,
                 bool unscaled = false, std::string tag = {});
    void Cancel(int timerId);
    void CancelOwnedBy(const Behaviour* owner);
    void CancelTag(const std::string& tag);
    bool IsScheduled(int timerId) const;

    // The routine phase of a frame: due timers, then routines whose wait is over.
    void Tick();
    void Clear();

private:
    struct Entry {
        RoutineId id;
        Routine::Handle handle;
        Behaviour* owner;
        bool running = false;
        bool stopRequested = false;
        bool finished = false;
    };
    struct Timer {
        int id;
        std::function<void()> call;
        double due;
        float rate;
        Behaviour* owner;
        bool unscaled;
        std::string tag;
        bool cancelled = false;
    };
    void Resume(Entry& e);
    bool Ready(const Entry& e) const;
    Entry* Find(RoutineId id);
    const Entry* Find(RoutineId id) const;
    void Finish(Entry& e);

    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<std::unique_ptr<Timer>> timers_;
    RoutineId nextId_ = 1;
    int nextTimerId_ = 1;
    bool ticking_ = false;
};

}  // namespace engine
