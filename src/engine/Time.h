#pragma once
// Frame time of the current engine: scaled and unscaled delta, time scale, frame count.
namespace engine {

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float time = 0;
    float unscaledTime = 0;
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
    static float deltaTime();  // inside a fixed step: the fixed delta
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float timeScale();
    static void SetTimeScale(float scale);  // 0 pauses scaled routines, delays and tweens
    static float fixedDeltaTime();
    static long frameCount();
    static double realtimeSinceStartup();
};

}  // namespace engine
