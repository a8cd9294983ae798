/*
 * Turns the pointer state into drag movement for cameras. Sample shifts the current state into the
 * previous one and takes a new reading; the other reads work from that stored pair, so they agree
 * until the next Sample.
 */
#include "framework/util/TouchDrag.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiEvents.h"

namespace Framework::Util {

void TouchDrag::Sample() {
    engine::Input& input = engine::Input::Get();
    wasHeld_ = held_;
    held_ = input.pointerHeld();
    last_ = now_;
    now_ = input.pointerPosition();
    if (held_ && !wasHeld_) {
        last_ = now_;  // a new press moves nothing in its first frame
        // Decided once at the press and kept until the next one, so a drag that leaves the UI
        // still counts as begun there.
        startedOverGui_ = engine::UiEvents::Get().IsPointerOverUi();
    }
}

int TouchDrag::FingerCount(bool ignoreGui) {
    if (!held_) return 0;
    return ignoreGui && startedOverGui_ ? 0 : 1;
}

engine::Vector3 TouchDrag::WorldDelta(const engine::Camera* camera, float distance, bool ignoreGui,
                                      int requiredFingerCount) {
    int fingers = FingerCount(ignoreGui);
    if (!camera || fingers == 0 || (requiredFingerCount > 0 && fingers != requiredFingerCount)) return {};
    engine::Vector3 a = camera->ScreenToWorldPoint({last_.x, last_.y, distance});
    engine::Vector3 b = camera->ScreenToWorldPoint({now_.x, now_.y, distance});
    return b - a;
}

float TouchDrag::DampenFactor(float dampening, float deltaTime) {
    if (dampening <= 0) return 1;
    // Independent of frame rate: with dampening 10 and a 0.1 s frame the share is 1 - e^-1, about
    // 0.63.
    return 1 - std::exp(-dampening * deltaTime);
}

}  // namespace Framework::Util
