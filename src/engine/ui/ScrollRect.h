#pragma once
// A scroll view: the content rect moves inside the viewport (the scroll rect's own rect when no
// viewport is set) when dragged, along the axes that are switched on. The normalized position per
// axis is 0 at the left / bottom end and 1 at the right / top end; with the elastic movement the
// content can be pulled past its ends (the position goes below 0 or above 1) and springs back when
// let go. With inertia it keeps gliding after a release, slowing down.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour, public IPointerHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    UiEvent<Vector2> onValueChanged;  // the normalized position, whenever the content moved

    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* c);
    RectTransform* viewport() const;  // the viewport, or the scroll rect's own rect
    void SetViewport(RectTransform* v);
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds the spring takes, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 1;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return NormalizedAlong(0); }
    float verticalNormalizedPosition() const { return NormalizedAlong(1); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedAlong(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedAlong(v, 1); }
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }
    // Scrolls by a wheel or a script: delta in canvas units, positive y moves the content up.
    void Scroll(Vector2 delta);

    unsigned PointerEvents() const override { return PointerEventMask::Dragging; }
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;

    void Fields(FieldVisitor& f) override;
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 min{}, max{};
        Vector2 size() const { return max - min; }
    };
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    float NormalizedAlong(int axis) const;
    void SetNormalizedAlong(float value, int axis);
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 anchored);
    Vector2 PointerInViewport(Vector2 point) const;
    void NotifyIfMoved();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Vector2 velocity_{};
    bool dragging_ = false;
    Vector2 pointerStart_{};
    Vector2 contentStart_{};
    Vector2 previousPosition_{};
    Vector2 lastNotified_{};
    bool notifiedOnce_ = false;
};

}  // namespace engine
