/*
 * Turns the frame's pointer state into enter, exit, press, click and drag calls on UI objects, and
 * rebuilds the layout of dirty canvases. BeginFrame lays out first, then updates the hover, then
 * runs Press, Move and Release, which share the press and drag state that Reset clears. Raycast
 * picks the topmost object under a point, and FindHandler climbs from there to the nearest object
 * that takes the event. Objects kept between frames are held as Refs, because game code may
 * destroy them meanwhile.
 */
#include "engine/ui/UiEvents.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/ScopeExit.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTraits.h"

namespace engine {

namespace {

// Behaviours must be enabled as well as active; other components only need an active object. The
// component must not be null.
bool Live(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    return b ? b->isActiveAndEnabled() : c->gameObject()->activeInHierarchy();
}

// Searches a subtree in reverse drawing order and returns the first object hit. blocking is passed
// by value, so a CanvasGroup affects its own object and descendants but not its siblings.
GameObject* RaycastNode(UiTraitCache& traits, Transform* t, Vector2 p, bool blocking) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy() || go->IsDestroyRequested()) return nullptr;
    auto* rt = dynamic_cast<RectTransform*>(t);
    for (auto& c : go->components()) {
        unsigned kind = traits.Of(c.get());
        if (kind & UiTraitCache::kCanvasGroup)
            if (auto* g = static_cast<CanvasGroup*>(c.get()); g->enabled())
                blocking = g->ignoreParentGroups() ? g->blocksRaycasts() : blocking && g->blocksRaycasts();
        // A point outside an enabled mask rules out the whole subtree, so this check comes before
        // the children are visited.
        if ((kind & UiTraitCache::kRectMask) && static_cast<RectMask*>(c.get())->enabled() && rt &&
            !rt->ContainsWorldPoint(p))
            return nullptr;
    }
    // Later siblings are drawn over earlier ones, and children over their parent.
    const auto& kids = t->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (GameObject* hit = RaycastNode(traits, *it, p, blocking)) return hit;
    // Tested only after the children, since a child group with ignoreParentGroups may block
    // raycasts again even where its parent does not.
    if (!blocking) return nullptr;
    const auto& comps = go->components();
    for (auto it = comps.rbegin(); it != comps.rend(); ++it) {
        if (!traits.Is(it->get(), UiTraitCache::kRaycastTarget)) continue;
        auto* r = dynamic_cast<IRaycastTarget*>(it->get());
        if (r->IsRaycastTarget() && r->HitTest(p)) return go;
    }
    return nullptr;
}

// The object counts as part of its own chain; a null object gives false.
bool InChain(GameObject* object, GameObject* ancestor) {
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == ancestor) return true;
    return false;
}

// Calls each handler of the object that takes the event, skipping any that a previous one switched
// off or destroyed.
template <class F>
void Send(GameObject* object, unsigned event, F&& call) {
    if (!object) return;
    struct Entry {
        Ref<Component> component;
        IPointerHandler* handler;
    };
    // The handlers are gathered before the first call, because a call may change the object's
    // components. Each is paired with a Ref, which shows whether the component still exists before
    // the raw handler pointer is used.
    std::vector<Entry> list;
    for (IPointerHandler* h : UiEvents::HandlersOn(object, event))
        list.push_back({Ref<Component>(dynamic_cast<Component*>(h)), h});
    for (Entry& e : list)
        if (e.component && Live(e.component.Get())) call(*e.handler);
}

}  // namespace

UiEvents::UiEvents(Engine& engine) : engine_(engine) {
    engine.Module<Input>();  // so Input's BeginFrame runs first
}

// Returns the caller's own list, which stays unchanged if canvases register or unregister while it
// is being read.
std::vector<Canvas*> UiEvents::Canvases() const {
    std::vector<Canvas*> out;
    SortCanvases(out);
    return out;
}

// Keeps root canvases only; nested ones are reached through their parents' children. The stable
// sort leaves canvases of equal order in registration order, so the one registered later counts as
// being on top.
void UiEvents::SortCanvases(std::vector<Canvas*>& out) const {
    out.clear();
    out.reserve(canvases_.size());
    for (Canvas* c : canvases_)
        if (c->isRootCanvas() && !c->gameObject()->IsDestroyRequested()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
}

// Hands f the sorted canvases, reusing walk_ to save an allocation. If f starts another walk, that
// one gets its own vector, since refilling walk_ would break the outer loop. Only the outermost
// walk clears walking_, and the ScopeExit does so on every way out.
template <class F>
void UiEvents::WalkCanvases(F&& f) const {
    std::vector<Canvas*> nested;
    std::vector<Canvas*>& canvases = walking_ ? nested : walk_;
    const bool owner = !walking_;
    walking_ = true;
    ScopeExit done([this, owner] {
        if (owner) walking_ = false;
    });
    SortCanvases(canvases);
    f(canvases);
}

// Null and already registered canvases are ignored, so registering twice is harmless.
void UiEvents::RegisterCanvas(Canvas* canvas) {
    if (canvas && std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end())
        canvases_.push_back(canvas);
}

void UiEvents::UnregisterCanvas(Canvas* canvas) {
    std::erase(canvases_, canvas);
}

GameObject* UiEvents::Raycast(Vector2 point) const {
    GameObject* hit = nullptr;
    WalkCanvases([&](const std::vector<Canvas*>& canvases) {
        // Goes from the highest sorting order down and stops at the first hit.
        for (auto it = canvases.rbegin(); it != canvases.rend() && !hit; ++it)
            hit = RaycastNode(traits_, (*it)->transform(), point, true);
    });
    return hit;
}

bool UiEvents::IsPointerOverUi() const {
    return Raycast(engine_.Module<Input>().pointerPosition()) != nullptr;
}

// Lists the live components that take at least one of the event bits, in component order. Disabled
// handlers are left out, so FindHandler climbs past an object that has no others.
std::vector<IPointerHandler*> UiEvents::HandlersOn(GameObject* object, unsigned event) {
    std::vector<IPointerHandler*> out;
    if (!object || !object->activeInHierarchy()) return out;
    for (auto& c : object->components())
        if (auto* h = dynamic_cast<IPointerHandler*>(c.get());
            h && (h->PointerEvents() & event) && Live(c.get()))
            out.push_back(h);
    return out;
}

// The starting object is tried first, then its parents: a hit on a button's label finds the button
// if the label takes none of the events.
GameObject* UiEvents::FindHandler(GameObject* from, unsigned events) {
    for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent())
        if (!HandlersOn(t->gameObject(), events).empty()) return t->gameObject();
    return nullptr;
}

void UiEvents::SetSelected(GameObject* object) {
    GameObject* old = selected_.Get();
    if (old == object) return;
    // Stored before OnDeselect runs, so a handler that asks for the selection sees the new one.
    selected_ = object;
    if (old)
        for (auto& c : old->components())
            if (auto* s = dynamic_cast<ISelectHandler*>(c.get())) s->OnDeselect();
    // An OnDeselect handler may have selected something else; the object then gets no OnSelect.
    if (object && selected_.Get() == object)
        for (auto& c : object->components())
            if (auto* s = dynamic_cast<ISelectHandler*>(c.get())) s->OnSelect();
}

bool UiEvents::textEntryActive() const {
    GameObject* s = selected_.Get();
    if (!s || !s->activeInHierarchy()) return false;
    auto* field = s->GetInterface<InputField>();
    return field && field->isFocused();
}

PointerEvent UiEvents::MakeEvent(Vector2 at, GameObject* hit) const {
    PointerEvent e;
    e.position = at;
    e.delta = at - lastPosition_;
    e.pressPosition = pressPosition_;
    e.pressTime = pressTime_;
    e.dragging = dragging_;
    e.target = hit;
    return e;
}

// Compares the chain from the hit object up to the root with last frame's chain and notifies only
// the difference. Moving from child B to child C of the same parent sends Exit to B and Enter to
// C, and nothing to the parent.
void UiEvents::UpdateHover(Vector2 at) {
    GameObject* hit = Raycast(at);
    std::vector<GameObject*> chain;
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        chain.push_back(t->gameObject());
    // Hovered objects destroyed since the last frame drop out here and get no Exit.
    std::vector<GameObject*> old;
    for (auto& r : hovered_)
        if (r) old.push_back(r.Get());
    PointerEvent e = MakeEvent(at, hit);
    for (GameObject* o : old)  // deepest first
        if (std::find(chain.begin(), chain.end(), o) == chain.end())
            Send(o, PointerEventMask::Exit, [&](IPointerHandler& h) { h.OnPointerExit(e); });
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)  // outermost first
        if (std::find(old.begin(), old.end(), *it) == old.end())
            Send(*it, PointerEventMask::Enter, [&](IPointerHandler& h) { h.OnPointerEnter(e); });
    hovered_.clear();
    for (GameObject* o : chain) hovered_.push_back(Ref<GameObject>(o));
}

void UiEvents::Press(Vector2 at) {
    GameObject* hit = Raycast(at);
    // Pressing anywhere but the selected object takes the selection away (an input field ends its edit).
    if (GameObject* sel = selected_.Get(); sel && !InChain(hit, sel)) SetSelected(nullptr);
    pressing_ = true;
    dragging_ = false;
    eligibleForClick_ = true;
    // Set before MakeEvent, so the Down event has a delta of zero.
    pressPosition_ = lastPosition_ = at;
    pressTime_ = Time::unscaledTime();
    // The press and drag targets are looked up separately and may differ, as with a button inside
    // a scrolling list.
    press_ = FindHandler(hit, PointerEventMask::Down | PointerEventMask::Click);
    dragTarget_ = FindHandler(hit, PointerEventMask::Dragging);
    PointerEvent e = MakeEvent(at, hit);
    Send(press_.Get(), PointerEventMask::Down, [&](IPointerHandler& h) { h.OnPointerDown(e); });
}

void UiEvents::Release(Vector2 at) {
    if (!pressing_) return;
    GameObject* hit = Raycast(at);
    PointerEvent e = MakeEvent(at, hit);
    if (GameObject* p = press_.Get()) {
        Send(p, PointerEventMask::Up, [&](IPointerHandler& h) { h.OnPointerUp(e); });
        // A click needs the release to lead to the same handler object as the press. It is looked
        // up after Up has been sent, so an Up handler that disables the object also prevents the
        // click.
        GameObject* clickTarget = FindHandler(hit, PointerEventMask::Down | PointerEventMask::Click);
        if (eligibleForClick_ && clickTarget == p)
            Send(p, PointerEventMask::Click, [&](IPointerHandler& h) { h.OnPointerClick(e); });
    }
    if (dragging_)
        if (GameObject* d = dragTarget_.Get())
            Send(d, PointerEventMask::EndDrag, [&](IPointerHandler& h) { h.OnEndDrag(e); });
    // Comes last, as the steps above still read the press and drag targets.
    Reset();
}

void UiEvents::Move(Vector2 at) {
    if (!pressing_) return;
    GameObject* d = dragTarget_.Get();
    // With a dragThreshold of 10, a press at (100, 100) becomes a drag at (106, 108), which is
    // exactly 10 away.
    if (!dragging_ && d && Vector2::Distance(at, pressPosition_) >= dragThreshold) {
        dragging_ = true;
        PointerEvent e = MakeEvent(at, Raycast(at));
        e.position = pressPosition_;  // the drag begins where the press was
        e.delta = {};
        Send(d, PointerEventMask::BeginDrag, [&](IPointerHandler& h) { h.OnBeginDrag(e); });
        GameObject* p = press_.Get();
        if (p && p != d) {
            // The drag belongs to another object: the press is cancelled.
            Send(p, PointerEventMask::Up, [&](IPointerHandler& h) { h.OnPointerUp(e); });
            press_ = nullptr;
        }
        // Also applies when nothing took the press. An object that owns both press and drag can
        // still be clicked after dragging.
        if (p != d) eligibleForClick_ = false;
    }
    // The frame that begins a drag also sends its first Drag if the pointer moved. That delta
    // covers this frame's movement only; position minus pressPosition gives the whole distance.
    if (dragging_ && d && !(at == lastPosition_)) {
        PointerEvent e = MakeEvent(at, Raycast(at));
        Send(d, PointerEventMask::Drag, [&](IPointerHandler& h) { h.OnDrag(e); });
    }
    // Updated after the events, because MakeEvent measures the delta from it.
    lastPosition_ = at;
}

// Forgets the press without sending Up or EndDrag; Release sends those before calling this.
void UiEvents::Reset() {
    pressing_ = dragging_ = eligibleForClick_ = false;
    press_ = nullptr;
    dragTarget_ = nullptr;
}

// Sends Down, Up and Click straight to the handler found from the target, without a raycast, so an
// object covered by another still gets them. The state of a real press and the selection are not
// touched here.
bool UiEvents::SimulateTap(GameObject* target) {
    GameObject* p = FindHandler(target, PointerEventMask::Down | PointerEventMask::Click);
    // A null target ends here too, before it is dereferenced below.
    if (!p) return false;
    PointerEvent e;
    e.simulated = true;
    e.target = target;
    if (auto* rt = dynamic_cast<RectTransform*>(target->transform())) e.position = rt->WorldCenter();
    e.pressPosition = e.position;
    e.pressTime = Time::unscaledTime();
    Send(p, PointerEventMask::Down, [&](IPointerHandler& h) { h.OnPointerDown(e); });
    Send(p, PointerEventMask::Up, [&](IPointerHandler& h) { h.OnPointerUp(e); });
    Send(p, PointerEventMask::Click, [&](IPointerHandler& h) { h.OnPointerClick(e); });
    return true;
}

bool UiEvents::ScrollWheel(Vector2 notches) {
    GameObject* hit = Raycast(engine_.Module<Input>().pointerPosition());
    // The nearest enabled ScrollRect takes the wheel; a disabled one lets it pass to an outer one.
    // One notch of (0, 1) scrolls by (0, -30).
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (auto* scroll = t->GetComponent<ScrollRect>(); scroll && scroll->isActiveAndEnabled()) {
            // Turning the wheel away shows what is above: the content moves down.
            scroll->Scroll(Vector2{notches.x, -notches.y} * 30);
            return true;
        }
    return false;
}

void UiEvents::LayoutAll() {
    WalkCanvases([](const std::vector<Canvas*>& canvases) {
        for (Canvas* c : canvases) {
            // Runs for every root canvas, dirty or not, and before the check, so a layout change
            // it marks is handled in the same pass.
            c->ApplyScreen();
            if (!c->layoutDirty()) continue;
            LayoutUtility::Rebuild(c->rectTransform());
            // What the rebuild itself moved and sized is laid out already.
            c->ClearLayoutDirty();
        }
    });
}

void UiEvents::BeginFrame() {
    // Raycasts test the rectangles, so the layout must be current before any pointer work.
    LayoutAll();
    Input& in = engine_.Module<Input>();
    Vector2 at = in.pointerPosition();
    // Runs before the press, so an object gets Enter before Down.
    UpdateHover(at);
    bool down = in.pointerDown(), up = in.pointerUp();
    if (down && up) {
        // Both in one frame: a tap when the pointer ended up, a release and a new press when held.
        if (in.pointerHeld()) {
            Release(at);
            Press(at);
        } else {
            Press(at);
            Release(at);
        }
    } else if (down) {
        Press(at);
    } else if (up) {
        Release(at);
    }
    if (in.pointerHeld())
        Move(at);
    else if (pressing_)
        Release(at);  // the release was missed (the pointer left while inactive)
}

void UiEvents::AfterLateUpdate() {
    // Picks up layout changes made since BeginFrame; canvases that are not dirty are not rebuilt.
    LayoutAll();
}

void UiEvents::OnSceneUnloading() {
    // Press and hover are dropped silently: no Up, EndDrag or Exit goes to the objects of the
    // scene being unloaded.
    Reset();
    hovered_.clear();
}

}  // namespace engine
