/*
 * Serves the out-of-line time reads by asking Engine::Current() for its TimeState on each call.
 * Inside a fixed step time() answers from the fixed clock, matching what deltaTime() does in the
 * header.
 */
#include "engine/Time.h"

#include <stdexcept>

#include "engine/Engine.h"

namespace engine {
namespace {
TimeState& T() {
    return Engine::Current().timeState();
}
}  // namespace

void Time::NoEngine() {
    throw std::logic_error("no engine is running");
}
float Time::unscaledDeltaTime() {
    return T().unscaledDeltaTime;
}
float Time::time() {
    const TimeState& t = T();
    return t.inFixedStep ? t.fixedTime : t.time;
}
float Time::unscaledTime() {
    return T().unscaledTime;
}
float Time::timeScale() {
    return T().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale is stored as 0, so -1 pauses scaled time.
    T().timeScale = scale < 0 ? 0 : scale;
}
float Time::fixedDeltaTime() {
    return T().fixedDeltaTime;
}
long Time::frameCount() {
    return T().frameCount;
}
double Time::realtimeSinceStartup() {
    return T().realtimeSinceStartup;
}

}  // namespace engine
