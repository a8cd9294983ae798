/*
 * Turns a pointer, the keyboard or a script into one stick direction. driver_ says who holds the
 * stick: a script takes it from anyone, a pointer from the keys, and the keys only when it is
 * free. Begin and End change the driver and raise the start and end events. Between them knob_
 * holds the drawn offset and direction_ the reported one, and Update repeats onMove each frame.
 */
#include "engine/ui/Joystick.h"

#include "engine/FieldBounds.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvents.h"

namespace engine {

namespace {
Vector2 ClampLength(Vector2 v) {
    return v.SqrMagnitude() > 1 ? v.Normalized() : v;
}
}  // namespace

RectTransform* Joystick::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

// Radius 80 at scale 0.5 gives 40 pixels. The floor of 1 keeps FollowPoint from dividing by zero.
float Joystick::RadiusPixels() const {
    RectTransform* rt = rectTransform();
    float s = rt ? std::fabs(rt->lossyScale().x) : 1;
    return std::max(1.0f, radius * s);
}

Vector2 Joystick::BaseCenter() const {
    if (mode_ == Mode::Dynamic && driver_ == Driver::Pointer) return pressPoint_;
    RectTransform* rt = rectTransform();
    return rt ? rt->WorldCenter() : Vector2{};
}

bool Joystick::HitTest(Vector2 point) const {
    RectTransform* rt = rectTransform();
    return rt && rt->ContainsWorldPoint(point);
}

// The dead zone cuts off without rescaling: at 0.1, a length of 0.09 becomes zero while 0.5 stays
// 0.5.
Vector2 Joystick::Shaped(Vector2 raw) const {
    raw = ClampLength(raw);
    return raw.Magnitude() < deadZone ? Vector2{} : raw;
}

void Joystick::RaiseMove(Vector2 direction) {
    // Stamped before the listeners run, so Update does not raise onMove again in this frame.
    lastMoveFrame_ = Time::frameCount();
    onMove.Invoke(direction);
}

// A change of driver during a drive raises no second onMoveStart; the move simply carries on.
void Joystick::Begin(Driver d) {
    bool wasMoving = driver_ != Driver::None;
    driver_ = d;
    if (!wasMoving) RaiseMoveStart();
}

void Joystick::End() {
    if (driver_ == Driver::None) return;
    driver_ = Driver::None;
    // State is cleared before the event, so onMoveEnd listeners already read a zero direction.
    direction_ = knob_ = {};
    RaiseMoveEnd();
}

// With the base at (100, 100) and radius 80, the point (140, 100) gives (0.5, 0), and (260, 100)
// is cut from 2 to (1, 0).
void Joystick::FollowPoint(Vector2 point) {
    knob_ = ClampLength((point - BaseCenter()) / RadiusPixels());
    direction_ = Shaped(knob_);
}

void Joystick::SimulateMove(Vector2 direction) {
    if (!isActiveAndEnabled()) return;
    Begin(Driver::Script);  // takes over from the pointer or the keys
    knob_ = ClampLength(direction);
    direction_ = Shaped(knob_);
    RaiseMove(direction_);
}

void Joystick::SimulateRelease() {
    if (driver_ == Driver::Script) End();
}

void Joystick::OnPointerDown(const PointerEvent& e) {
    if (!isActiveAndEnabled() || driver_ == Driver::Script || !CanvasGroup::InteractableOf(gameObject()))
        return;
    // Must come before FollowPoint: in Dynamic mode BaseCenter returns this point, so the stick
    // starts at zero.
    pressPoint_ = e.position;
    onPress.Invoke();
    Begin(Driver::Pointer);
    FollowPoint(e.position);
    RaiseMove(direction_);
}

void Joystick::OnPointerUp(const PointerEvent&) {
    if (driver_ != Driver::Pointer) return;
    End();
    onRelease.Invoke();
}

void Joystick::Update() {
    Engine& engine = gameObject()->engine();
    Input& in = engine.Module<Input>();
    if (driver_ == Driver::Pointer) {
        if (!in.pointerHeld()) {
            End();
            onRelease.Invoke();
        } else {
            FollowPoint(in.pointerPosition());
        }
    }
    // Runs after the pointer block, so held keys can take over in the frame the pointer lets go.
    if (keyboardControl && (driver_ == Driver::None || driver_ == Driver::Keyboard)) {
        UiEvents* ui = engine.FindModule<UiEvents>();
        // During text entry the keys count as released, which also ends a keyboard drive.
        Vector2 keys = ui && ui->textEntryActive() ? Vector2{} : in.KeyboardDirection();
        if (keys.SqrMagnitude() > 0) {
            Begin(Driver::Keyboard);
            knob_ = keys;
            direction_ = Shaped(keys);
        } else if (driver_ == Driver::Keyboard) {
            End();
        }
    }
    if (driver_ != Driver::None && lastMoveFrame_ != Time::frameCount()) RaiseMove(direction_);
}

void Joystick::OnDisable() {
    // Remembered here because End resets driver_.
    bool pointer = driver_ == Driver::Pointer;
    End();
    if (pointer) onRelease.Invoke();
}

void Joystick::DrawScreen(DrawList& list) {
    if (hideWhenIdle && driver_ == Driver::None) return;
    float alpha = CanvasGroup::AlphaOf(gameObject());
    if (alpha <= 0) return;
    Vector2 base = BaseCenter();
    float r = RadiusPixels();
    Color b = baseColor, k = knobColor;
    b.a *= alpha;
    k.a *= alpha;
    list.FilledCircle(base, r, b, 0, true);
    list.Circle(base, r, Color{k.r, k.g, k.b, k.a}, 2, 0, true);
    // Uses knob_, not direction_, so the knob visibly moves inside the dead zone too.
    list.FilledCircle(base + knob_ * r, r * 0.45f, k, 0, true);
}

void Joystick::Fields(FieldVisitor& f) {
    f("mode", mode_);
    engine::Bounded(f, "radius", radius, 0.0f, 2000.0f);
    f("deadZone", deadZone);
    f("keyboardControl", keyboardControl);
    f("hideWhenIdle", hideWhenIdle);
    f("baseColor", baseColor);
    f("knobColor", knobColor);
}

void Joystick::Awake() {
    EnsureRectTransform(gameObject())->Refresh();
}

}  // namespace engine

ENGINE_COMPONENT(engine::Joystick);
