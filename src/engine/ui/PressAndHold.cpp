/*
 * Tracks one hold from Begin to End, with Update reporting the time in between. held_ gates each
 * step, so a second press or an exit after release does nothing.
 */
#include "engine/ui/PressAndHold.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void PressAndHold::Begin() {
    if (held_ || !isActiveAndEnabled()) return;
    held_ = true;
    heldTime_ = 0;
    onDown.Invoke();
}

void PressAndHold::End(bool exited) {
    if (!held_) return;
    // Cleared before the listeners run, so they see isHeld() false; heldTime_ keeps the length of
    // the hold until the next Begin or a disable.
    held_ = false;
    if (exited)
        onExit.Invoke();
    else
        onUp.Invoke();
}

void PressAndHold::Update() {
    if (!held_) return;
    heldTime_ += Time::unscaledDeltaTime();
    onHold.Invoke(heldTime_);
}

void PressAndHold::OnDisable() {
    held_ = false;  // a hidden widget is no longer held; nobody is told
    heldTime_ = 0;
}

void PressAndHold::Fields(FieldVisitor& f) {
    f("onDown", onDown);
    f("onHold", onHold);
    f("onUp", onUp);
    f("onExit", onExit);
}

void PressAndHold::Awake() {
    EnsureRectTransform(gameObject())->Refresh();
}

}  // namespace engine

ENGINE_COMPONENT(engine::PressAndHold);
