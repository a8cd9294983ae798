#pragma once
// Frame time of the current engine: scaled and unscaled delta, time scale, frame count.
namespace engine {

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float time = 0;
    float unscaledTime = 0;
    // The same two clocks summed in double: exact sums of the frame times, so a wait of so many seconds
    // ends on the same frame of a scene whatever the clock read when it began (the float clocks round
    // coarser the longer the game runs).
    double exactTime = 0;
    double exactUnscaledTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float fixedTime = 0;
    double realtimeSinceStartup = 0;
    long frameCount = 0;
    bool inFixedStep = false;
};

// Static reads of the current engine's time, as game code expects them.
class Time {
public:
    // Inside a fixed step: the fixed delta. Read many times a frame, so read in place.
    static float deltaTime() {
        const TimeState& t = State();
        return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
    }
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float timeScale();
    static void SetTimeScale(float scale);  // 0 pauses scaled routines, delays and tweens
    static float fixedDeltaTime();
    static long frameCount();
    static double realtimeSinceStartup();

private:
    friend class Engine;
    // The time of the current engine, set with it by the engine (none while no engine runs).
    static inline TimeState* state_ = nullptr;
    static const TimeState& State() {
        if (!state_) NoEngine();
        return *state_;
    }
    [[noreturn]] static void NoEngine();
};

}  // namespace engine
