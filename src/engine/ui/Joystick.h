#pragma once
// The virtual joystick. Its rect is the area a finger (the mouse) can grab it in. Static mode: the
// stick's base rests at the middle of the area. Dynamic mode: the base appears where the pointer went
// down. The direction is the knob's offset from the base over the radius (length at most 1; zero
// inside the dead zone). While no pointer drives it, the arrow keys or WASD do (keyboardControl).
//
// Events: onMoveStart when a drive begins, onMove with the direction every frame while driven (and at
// once when a script moves it), onMoveEnd when it ends; onPress / onRelease for the pointer itself.
#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class RectTransform;

// What scripts and the automation driver need of a joystick.
class IJoystick {
public:
    virtual ~IJoystick() = default;
    // Pushes the stick in the direction (cut to length 1) and holds it there until released.
    virtual void SimulateMove(Vector2 direction) = 0;
    virtual void SimulateRelease() = 0;
    virtual Vector2 Direction() const = 0;
    virtual bool IsMoving() const = 0;
};

class Joystick : public Behaviour,
                 public IJoystick,
                 public IPointerHandler,
                 public IRaycastTarget,
                 public IScreenDrawable {
public:
    enum class Mode { Static = 0, Dynamic = 1 };
    enum class Driver { None, Pointer, Keyboard, Script };

    ListenerList<> onMoveStart;
    ListenerList<Vector2> onMove;
    ListenerList<> onMoveEnd;
    ListenerList<> onPress;
    ListenerList<> onRelease;

    Mode mode() const { return mode_; }
    void SetMode(Mode m) { mode_ = m; }
    float radius = 80;      // canvas units the knob can travel
    float deadZone = 0.1f;  // fraction of the radius
    bool keyboardControl = true;
    bool hideWhenIdle = false;
    Color baseColor{1, 1, 1, 0.25f};
    Color knobColor{1, 1, 1, 0.6f};

    void SimulateMove(Vector2 direction) override;
    void SimulateRelease() override;
    Vector2 Direction() const override { return direction_; }
    bool IsMoving() const override { return driver_ != Driver::None; }
    Driver driver() const { return driver_; }
    // Where the base is now, in canvas pixels.
    Vector2 BaseCenter() const;
    RectTransform* rectTransform() const;

    unsigned PointerEvents() const override { return PointerEventMask::Down | PointerEventMask::Up; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    bool IsRaycastTarget() const override { return isActiveAndEnabled(); }
    bool HitTest(Vector2 point) const override;
    void DrawScreen(DrawList& list) override;

    void Fields(FieldVisitor& f) override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;

protected:
    // Raise the events (subclasses that gather other joysticks raise them as their own).
    void RaiseMoveStart() { onMoveStart.Invoke(); }
    void RaiseMove(Vector2 direction);
    void RaiseMoveEnd() { onMoveEnd.Invoke(); }

private:
    void Begin(Driver d);
    void End();
    void FollowPoint(Vector2 point);
    Vector2 Shaped(Vector2 raw) const;
    float RadiusPixels() const;

    Mode mode_ = Mode::Static;
    Driver driver_ = Driver::None;
    Vector2 direction_{};
    Vector2 knob_{};  // knob offset over the radius, before the dead zone
    Vector2 pressPoint_{};
    long lastMoveFrame_ = -1;
};

}  // namespace engine
