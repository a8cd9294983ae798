/*
 * Moves a content rect inside a viewport by changing its anchored position. ViewBounds and
 * ContentBounds put both rects in the viewport's local space, and CalculateOffset compares them to
 * find the correction that brings the content back to its ends. Dragging, Scroll and LateUpdate
 * build a wanted position from that and write it through SetContentPosition, which respects the
 * switched-off axes. LateUpdate also springs, glides, measures the drag velocity and finally
 * reports a changed normalized position.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far content pulled overStretching past its end shows: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    // Guards the division by viewSize below.
    if (viewSize <= 0) return 0;
    // Grows towards viewSize but never reaches it: with a view of 100, a pull of 100 shows as (1 -
    // 1 / 1.55) * 100, about 35.5. The sign of the pull is kept.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           math::Sign(overStretching);
}

// One step of a critically damped spring towards target. The velocity is carried from call to call
// through the reference, so the caller must keep it between frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // A polynomial approximation of exp(-x) that stays between 0 and 1 for long frames, so a large
    // dt does not make the spring blow up.
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // The step went past the target: land on it and stop, so the spring does not swing around the
    // end.
    if ((original - current > 0) == (out > original)) {
        out = original;
        velocity = dt > 0 ? (out - original) / dt : 0;
    }
    return out;
}

}  // namespace

void ScrollRect::SetContent(RectTransform* c) {
    content_ = c;
}
void ScrollRect::SetViewport(RectTransform* v) {
    viewport_ = v;
}

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    // Null when the object has only a plain transform; Awake makes sure it has a rect transform.
    return dynamic_cast<RectTransform*>(transform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* v = viewport();
    if (!v) return {};
    Rect r = v->rect();
    return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

// The axis-aligned box, in viewport space, around the content's four world corners, so a scaled or
// rotated content is measured as it appears in the view.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = content_.Get();
    RectTransform* v = viewport();
    if (!c || !v) return {};
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    Bounds b;
    for (int i = 0; i < 4; ++i) {
        Vector2 p = v->WorldToLocalPoint(corners[i]);
        // The first corner seeds the box; starting from zero would wrongly include the viewport's
        // pivot.
        if (i == 0) {
            b.min = b.max = p;
            continue;
        }
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view counts as view-sized, placed by its pivot.
    Bounds view = ViewBounds();
    Vector2 size = b.size(), centre = (b.min + b.max) / 2;
    Vector2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = At(view.size(), axis) - At(size, axis);
        if (excess > 0) {
            // Grows the box away from the pivot. With a view of 100, content of 40 and pivot 1,
            // the excess is 60 and the centre moves down by 30, so the top edge stays put and the
            // added space lies below it.
            At(centre, axis) -= excess * (At(pivot, axis) - 0.5f);
            At(size, axis) = At(view.size(), axis);
        }
    }
    return {centre - size / 2, centre + size / 2};
}

float ScrollRect::NormalizedAlong(int axis) const {
    Bounds cb = ContentBounds(), vb = ViewBounds();
    float hidden = At(cb.size(), axis) - At(vb.size(), axis);
    // Nothing to scroll, so dividing by hidden would be meaningless; the answer is just one end or
    // the other.
    if (hidden <= 1e-3f) return At(vb.min, axis) > At(cb.min, axis) + 1e-3f ? 1.0f : 0.0f;
    // With a view from 0 to 100 and content from -50 to 250, hidden is 200 and the result is 50 /
    // 200 = 0.25.
    return (At(vb.min, axis) - At(cb.min, axis)) / hidden;
}

Vector2 ScrollRect::normalizedPosition() const {
    return {NormalizedAlong(0), NormalizedAlong(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    // The second call measures the bounds afresh, after the first has moved the content.
    SetNormalizedAlong(p.x, 0);
    SetNormalizedAlong(p.y, 1);
}

void ScrollRect::SetNormalizedAlong(float value, int axis) {
    RectTransform* c = content_.Get();
    RectTransform* v = viewport();
    if (!c || !v) return;
    Bounds cb = ContentBounds(), vb = ViewBounds();
    float hidden = At(cb.size(), axis) - At(vb.size(), axis);
    // The inverse of NormalizedAlong: the content's low edge should sit at the view's low edge
    // minus value * hidden. For 0.25 of 200 hidden and a view starting at 0, that is -50.
    float delta = At(vb.min, axis) - value * hidden - At(cb.min, axis);
    if (std::fabs(delta) < 1e-4f) return;
    // The move is measured in the viewport; the content's anchored position lives in its parent.
    Vector2 d{};
    At(d, axis) = delta;
    // Converting two points and subtracting them cancels the translation and leaves only the scale
    // and rotation between the two spaces.
    Vector3 w0 = v->TransformPoint(Vector3{0, 0, 0}), w1 = v->TransformPoint(Vector3{d.x, d.y, 0});
    Vector2 inParent = Vector2{w1.x - w0.x, w1.y - w0.y};
    if (Transform* p = c->parent()) {
        Vector3 a = p->InverseTransformPoint(w0), b = p->InverseTransformPoint(w1);
        inParent = {b.x - a.x, b.y - a.y};
    }
    Vector2 pos = c->anchoredPosition();
    At(pos, axis) += At(inParent, axis);
    c->SetAnchoredPosition(pos);
}

// The correction to add once the content has moved by delta, without moving it. If the left edge
// would lie 10 inside the view, offset.x is -10. ContentBounds is at least view-sized, so a gap at
// one end of an axis normally excludes one at the other.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds cb = ContentBounds(), vb = ViewBounds();
    Vector2 lo = cb.min + delta, hi = cb.max + delta;
    if (horizontal) {
        if (lo.x > vb.min.x)
            offset.x = vb.min.x - lo.x;
        else if (hi.x < vb.max.x)
            offset.x = vb.max.x - hi.x;
    }
    if (vertical) {
        if (hi.y < vb.max.y)
            offset.y = vb.max.y - hi.y;
        else if (lo.y > vb.min.y)
            offset.y = vb.min.y - lo.y;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 anchored) {
    RectTransform* c = content_.Get();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    if (!horizontal) anchored.x = now.x;
    if (!vertical) anchored.y = now.y;
    if (!(anchored == now)) c->SetAnchoredPosition(anchored);
}

// Gives the point in the space of the content's parent, falling back to the viewport only when
// there is none. Anchored positions are measured along that parent's axes, so pointer differences
// can be added to them directly.
Vector2 ScrollRect::PointerInViewport(Vector2 point) const {
    RectTransform* c = content_.Get();
    Transform* space = c && c->parent() ? c->parent() : viewport();
    if (!space) return point;
    return space->InverseTransformPoint(Vector3{point.x, point.y, 0});
}

void ScrollRect::Scroll(Vector2 delta) {
    RectTransform* c = content_.Get();
    if (!c) return;
    Vector2 pos = c->anchoredPosition() + delta * scrollSensitivity;
    // Only clamped movement is held at the ends here; elastic content may pass them and is pulled
    // back by LateUpdate.
    if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - c->anchoredPosition());
    SetContentPosition(pos);
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
    RectTransform* c = content_.Get();
    if (!c || !isActiveAndEnabled()) return;
    dragging_ = true;
    velocity_ = {};
    pointerStart_ = PointerInViewport(e.position);
    contentStart_ = c->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    RectTransform* c = content_.Get();
    if (!dragging_ || !c || !isActiveAndEnabled()) return;
    // Worked out from the start of the drag rather than from the last event, so the resistance at
    // the ends does not build up error and the content stays with the pointer.
    Vector2 pos = contentStart_ + (PointerInViewport(e.position) - pointerStart_);
    Vector2 offset = CalculateOffset(pos - c->anchoredPosition());
    pos += offset;
    if (movementType == MovementType::Elastic) {
        Bounds vb = ViewBounds();
        // The offset has already put the content at its end and points against the pull, so
        // subtracting its damped value lets it show past the end again: an offset of -100 in a
        // view of 100 leaves it about 35.5 beyond.
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, vb.size().x);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, vb.size().y);
    }
    SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.Get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0 && (!(offset == Vector2{}) || !(velocity_ == Vector2{}))) {
        Vector2 pos = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(velocity_, axis);
            float off = At(offset, axis);
            if (movementType == MovementType::Elastic && off != 0) {
                // Close enough: snap to the end, so the spring does not creep on for ever.
                if (std::fabs(off) < 0.01f) {
                    At(pos, axis) += off;
                    v = 0;
                } else {
                    At(pos, axis) = SmoothDamp(At(pos, axis), At(pos, axis) + off, v, elasticity, dt);
                    if (std::fabs(v) < 1) v = 0;
                }
            } else if (inertia) {
                // The power makes the slowdown independent of the frame rate: at 0.135 per second,
                // two half-second steps of about 0.367 keep the same share as one full step.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                At(pos, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - c->anchoredPosition());
        SetContentPosition(pos);
    }
    if (dragging_ && inertia && dt > 0) {
        Vector2 now = (c->anchoredPosition() - previousPosition_) / dt;
        // Blends in the latest speed, by 0.2 for a 0.02 second frame, so one jerky frame before
        // the release does not decide the glide.
        velocity_ = Vector2::Lerp(velocity_, now, dt * 10);
    }
    // Updated outside drags as well, so the first frame of a new drag measures only that frame's
    // movement.
    previousPosition_ = c->anchoredPosition();
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    Vector2 n = normalizedPosition();
    // The first pass only records the starting position; listeners hear about later changes.
    if (!notifiedOnce_) {
        notifiedOnce_ = true;
        lastNotified_ = n;
        return;
    }
    if (std::fabs(n.x - lastNotified_.x) < 1e-5f && std::fabs(n.y - lastNotified_.y) < 1e-5f) return;
    lastNotified_ = n;
    onValueChanged.Invoke(n);
}

void ScrollRect::Fields(FieldVisitor& f) {
    f("content", content_);
    f("viewport", viewport_);
    f("horizontal", horizontal);
    f("vertical", vertical);
    f("movementType", movementType);
    f("elasticity", elasticity);
    f("inertia", inertia);
    f("decelerationRate", decelerationRate);
    f("scrollSensitivity", scrollSensitivity);
    f("onValueChanged", onValueChanged);
}

void ScrollRect::Awake() {
    EnsureRectTransform(gameObject())->Refresh();
}

void ScrollRect::OnDisable() {
    // Without this a drag cut short by disabling would resume on enabling; OnDrag now waits for a
    // new OnBeginDrag.
    dragging_ = false;
    velocity_ = {};
}

}  // namespace engine

ENGINE_COMPONENT(engine::ScrollRect);
