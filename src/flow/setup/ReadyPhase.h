#pragma once
// ReadyPhase: the start of a fight. The ready routine waits two seconds of battle time while the "Ready",
// "Go" banner plays; when the wait is over the controller's ended() lets the fight begin (its clock runs,
// its controls show, the arena's opponents change sides). What is spawned when is the spawner's own
// timing: the controller starts it beside the phase.
#include <functional>

#include "engine/Routine.h"

namespace engine {
class Behaviour;
}
class RunReadyGo;

namespace ReadyPhase {

inline constexpr float kSeconds = 2;

// Starts the ready routine on host (it stops with the host) and then the banner, when there is one.
void Start(engine::Behaviour& host, RunReadyGo* banner, std::function<void()> ended);
engine::Routine Wait(std::function<void()> ended);

}  // namespace ReadyPhase
