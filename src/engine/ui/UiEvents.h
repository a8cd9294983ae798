#pragma once
// Routes the pointer to the widgets. Every frame, right after Input (it makes Input first, so Input's
// BeginFrame runs before its own), it fits the canvases to the screen, lays them out, raycasts the
// pointer and sends pointer events (see PointerHandler.h): the topmost raycast target under the
// pointer is hit (higher canvas sort order first, then later siblings over earlier ones); a subtree
// whose canvas group does not block raycasts is passed through, and a rect mask hides what lies
// outside it. A press followed by a drag of dragThreshold pixels becomes a drag; when the drag goes to
// another object than the press (a scroll view around a button), the press is cancelled: no click.
// After LateUpdate it lays the canvases out again for drawing.
#include <vector>

#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiTraits.h"

namespace engine {

class Canvas;
class IPointerHandler;

class UiEvents : public EngineModule {
public:
    explicit UiEvents(Engine& engine);
    static UiEvents& Get() { return Engine::Current().Module<UiEvents>(); }

    float dragThreshold = 10;

    // Root canvases in drawing order (back to front).
    std::vector<Canvas*> Canvases() const;
    // Canvases join when enabled and leave when disabled (Canvas does both).
    void RegisterCanvas(Canvas* canvas);
    void UnregisterCanvas(Canvas* canvas);
    // The object of the topmost raycast target at the point (canvas pixels), or none.
    GameObject* Raycast(Vector2 point) const;
    bool IsPointerOverUi() const;
    GameObject* hovered() const { return hovered_.empty() ? nullptr : hovered_.front().Get(); }
    GameObject* pressed() const { return press_.Get(); }
    bool dragging() const { return dragging_; }

    // The selected object (an input field with the keyboard); selecting tells the old and the new one.
    GameObject* selected() const { return selected_.Get(); }
    void SetSelected(GameObject* object);
    // True while an input field takes the keyboard (the joystick then ignores the keys).
    bool textEntryActive() const;

    // Sends down, up and click to the object (or the nearest parent taking them) as a tap on it
    // would, without a raycast; false when nothing there takes a press.
    bool SimulateTap(GameObject* target);
    // A mouse wheel turned by notches (y positive: away from the player) scrolls the scroll view under
    // the pointer, about 30 canvas units a notch; false when there is none.
    bool ScrollWheel(Vector2 notches);
    // Fits every canvas to the screen and lays out those marked dirty.
    void LayoutAll();
    // What each class of component is to the UI's walks.
    UiTraitCache& traits() const { return traits_; }

    // The components of the object that take the event (active and enabled).
    static std::vector<IPointerHandler*> HandlersOn(GameObject* object, unsigned event);
    // The object itself or its nearest parent with a handler for any of the events.
    static GameObject* FindHandler(GameObject* from, unsigned events);

    void BeginFrame() override;
    void AfterLateUpdate() override;
    void OnSceneUnloading() override;

private:
    // Fills out with Canvases(), in place.
    void SortCanvases(std::vector<Canvas*>& out) const;
    // Calls f with the root canvases in drawing order, listed in a buffer kept between frames (or, for a
    // walk begun inside another, in one of its own): the frame walks them three times.
    template <class F>
    void WalkCanvases(F&& f) const;
    PointerEvent MakeEvent(Vector2 at, GameObject* hit) const;
    void UpdateHover(Vector2 at);
    void Press(Vector2 at);
    void Release(Vector2 at);
    void Move(Vector2 at);
    void Reset();

    Engine& engine_;
    std::vector<Canvas*> canvases_;      // enabled canvases, in the order they were enabled
    mutable std::vector<Canvas*> walk_;  // the sorted list of the walk under way
    mutable bool walking_ = false;
    mutable UiTraitCache traits_;
    std::vector<Ref<GameObject>> hovered_;  // the hit object and its parents
    Ref<GameObject> press_;
    Ref<GameObject> dragTarget_;
    Ref<GameObject> selected_;
    bool pressing_ = false;
    bool dragging_ = false;
    bool eligibleForClick_ = false;
    Vector2 pressPosition_{};
    Vector2 lastPosition_{};
    float pressTime_ = 0;
};

}  // namespace engine
