/*
 * Moves one icon to its counter and reports to the counter's owner at both ends of the flight.
 * Only the icon with stt 0 reports, so a burst holds and releases its counter once, however many
 * icons it has.
 */
#include "ui/rewards/ResourcesFly.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"

void ResourcesFly::Fly(engine::Vector3 target) {
    if (stt == 0)
        if (auto* counters = dynamic_cast<IResourceCounters*>(_systemMission.Get())) counters->HoldText(type);
    // A repeated Fly replaces the running flight, so that two tweens never pull the same
    // transform.
    if (flight_.IsActive()) flight_.Kill();
    flight_ = engine::Tweens::Current()
                  .MoveTo(transform(), target, kSpeed)
                  .BySpeed()
                  .Easing(engine::Ease::OutQuad)
                  .StartAfter(kDelay)
                  .WhenDone([this] { DestroyObject(); });
}

void ResourcesFly::DestroyObject() {
    // A second call must not play the sound or start the count again.
    if (arrived_) return;
    arrived_ = true;
    gameObject()->engine().Module<engine::Audio>().PlayGroup("UISFX", "coinChange");
    if (stt == 0)
        if (auto* counters = dynamic_cast<IResourceCounters*>(_systemMission.Get())) counters->RunText(type);
    engine::Destroy(gameObject());
}

void ResourcesFly::Fields(engine::FieldVisitor& f) {
    f("flyType", type);  // "type" names the component in a template
    f("stt", stt);
    f("_systemMission", _systemMission);
}

ENGINE_COMPONENT(ResourcesFly);
