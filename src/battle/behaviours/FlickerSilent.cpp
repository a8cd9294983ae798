/*
 * Alternates two sprites through a chain of delayed calls: Loop shows the first and schedules
 * ShowSecond, which shows the second and schedules Loop. Start checks the preconditions and begins
 * the chain, later enables restart it, and disabling cancels the pending call.
 */
#include "battle/behaviours/FlickerSilent.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/render/SpriteRenderer.h"

namespace Framework::Util {

void FlickerSilent::Fields(engine::FieldVisitor& f) {
    f("silent", silent);
    f("flickerType", type);  // "type" names the component class in templates
}

void FlickerSilent::Start() {
    // Set before the checks, so it only tells that Start has run; OnEnable therefore repeats the
    // checks itself.
    _started = true;
    if (type != 0) return;
    spr = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!spr) {
        engine::Log::Warning("FlickerSilent on '{}': no sprite renderer to flicker", gameObject()->name());
        return;
    }
    if (silent.size() < 2) {
        engine::Log::Warning("FlickerSilent on '{}': needs two sprites, has {}", gameObject()->name(),
                             silent.size());
        return;
    }
    Loop();
}

// A pooled or re-shown object blinks again; the first enable leaves the start to Start.
void FlickerSilent::OnEnable() {
    if (_started && type == 0 && spr && silent.size() >= 2) Loop();
}

void FlickerSilent::OnDisable() {
    // A call left pending would go on beside the chain that the next OnEnable starts, and the two
    // would blink out of step.
    CancelInvoke();
}

void FlickerSilent::Loop() {
    if (engine::SpriteRenderer* r = spr.Get()) r->SetSprite(silent[0]);
    // One round takes 0.3 + 0.1 = 0.4 s, so the pictures repeat 2.5 times a second.
    Invoke([this] { ShowSecond(); }, FirstDuration);
}

void FlickerSilent::ShowSecond() {
    if (engine::SpriteRenderer* r = spr.Get()) r->SetSprite(silent[1]);
    Invoke([this] { Loop(); }, SecondDuration);
}

}  // namespace Framework::Util

ENGINE_COMPONENT(Framework::Util::FlickerSilent);
