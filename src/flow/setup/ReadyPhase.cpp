/*
 * Runs the ready wait as a coroutine on the host, independent of the banner, so the fight begins
 * even when the banner is null.
 */
#include "flow/setup/ReadyPhase.h"

#include "engine/Component.h"
#include "flow/setup/RunReadyGo.h"

namespace ReadyPhase {

void Start(engine::Behaviour& host, RunReadyGo* banner, std::function<void()> ended) {
    host.StartCoroutine(Wait(std::move(ended)));
    if (banner) banner->StartRunReadyGo();
}

engine::Routine Wait(std::function<void()> ended) {
    co_await engine::WaitForSeconds{kSeconds};
    if (ended) ended();
}

}  // namespace ReadyPhase
