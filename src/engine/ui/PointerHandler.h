#pragma once
// Pointer events of the UI. UiEvents raycasts the pointer every frame and sends these to the
// components of the object hit, or of its nearest parent that takes the event: down, up and click go
// to the object that took the press, drags to the one that took the drag, enter and exit to every
// object whose area the pointer comes into or leaves.
#include "engine/Math.h"

namespace engine {

class GameObject;

struct PointerEventMask {
    static constexpr unsigned Down = 1u << 0;
    static constexpr unsigned Up = 1u << 1;
    static constexpr unsigned Click = 1u << 2;
    static constexpr unsigned Enter = 1u << 3;
    static constexpr unsigned Exit = 1u << 4;
    static constexpr unsigned BeginDrag = 1u << 5;
    static constexpr unsigned Drag = 1u << 6;
    static constexpr unsigned EndDrag = 1u << 7;
    static constexpr unsigned Press = Down | Up | Click;
    static constexpr unsigned Hover = Enter | Exit;
    static constexpr unsigned Dragging = BeginDrag | Drag | EndDrag;
    static constexpr unsigned All = 0xFFu;
};

struct PointerEvent {
    Vector2 position{};       // canvas pixels, y up
    Vector2 delta{};          // movement since the previous event of this press
    Vector2 pressPosition{};  // where the press began
    float pressTime = 0;      // unscaled time of the press
    bool dragging = false;
    bool simulated = false;        // sent by a script or a test, not by the pointer
    GameObject* target = nullptr;  // the object hit under the pointer (may be none)
};

class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    // The events this handler takes (PointerEventMask bits). A handler that does not take an event
    // lets it go on to a parent: a button inside a scroll view leaves the drags to the scroll view.
    virtual unsigned PointerEvents() const { return PointerEventMask::All; }
    virtual void OnPointerDown(const PointerEvent& e) {}
    virtual void OnPointerUp(const PointerEvent& e) {}
    virtual void OnPointerClick(const PointerEvent& e) {}
    virtual void OnPointerEnter(const PointerEvent& e) {}
    virtual void OnPointerExit(const PointerEvent& e) {}
    virtual void OnBeginDrag(const PointerEvent& e) {}
    virtual void OnDrag(const PointerEvent& e) {}
    virtual void OnEndDrag(const PointerEvent& e) {}
};

// A component the pointer can hit (graphics with raycastTarget, the joystick's area).
class IRaycastTarget {
public:
    virtual ~IRaycastTarget() = default;
    virtual bool IsRaycastTarget() const = 0;
    // point in canvas pixels
    virtual bool HitTest(Vector2 point) const = 0;
};

}  // namespace engine

namespace engine {

// A component told when its object becomes the selected one of the UI (an input field taking the
// keyboard) and when it stops being so.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

}  // namespace engine
