/*
 * Walks the transform tree of each canvas, gathers the widgets that can be seen with their texts,
 * then plays a hit test at the centre of each one. Layout has to run first, because both the walk
 * and the hit tests work from world rectangles. The results hold plain pointers to objects and
 * components, so they are good only while those live.
 */
#include "engine/automation/VisibleWidgets.h"

#include <algorithm>
#include <optional>

#include "engine/Automation.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvents.h"

namespace engine {
namespace {

// The comparisons are strict: rectangles that only share an edge do not overlap, so a widget
// starting exactly at the screen's right edge is outside.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The widget component of an object: an enabled, interactable selectable or a hold button.
Component* WidgetOn(GameObject* o, bool& clickable) {
    for (auto& c : o->components()) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (!b || !b->enabled()) continue;
        if (auto* s = dynamic_cast<Selectable*>(c.get())) {
            // This skips the component, not the object: a later component can still make the
            // object a widget.
            if (!s->IsInteractable()) continue;
            clickable = dynamic_cast<IClickable*>(c.get()) != nullptr;
            return c.get();
        }
        if (dynamic_cast<IHoldable*>(c.get())) {
            clickable = dynamic_cast<IClickable*>(c.get()) != nullptr;
            return c.get();
        }
    }
    return nullptr;
}

bool IsWidget(GameObject* o) {
    bool clickable = false;
    return WidgetOn(o, clickable) != nullptr;
}

// Texts of the subtree, not entering nested widgets.
void CollectTexts(GameObject* o, bool root, std::vector<std::string>& out) {
    if (!o->activeInHierarchy() || o->IsDestroyRequested()) return;
    // The root is itself a widget, so without the exemption the search would stop before its first
    // text.
    if (!root && IsWidget(o)) return;
    for (auto& c : o->components()) {
        auto* t = dynamic_cast<ITextSource*>(c.get());
        auto* b = dynamic_cast<Behaviour*>(c.get());
        // A text source that is not a Behaviour has no enabled switch and is always read.
        if (!t || (b && !b->enabled())) continue;
        std::string shown = t->DisplayedText();
        if (!shown.empty()) out.push_back(std::move(shown));
    }
    for (Transform* child : o->transform()->children()) CollectTexts(child->gameObject(), false, out);
}

// Visits parents before children. The clip is passed by value, so a mask narrows it for its own
// subtree while siblings keep the one they were given.
void Walk(Transform* t, std::optional<Rect> clip, const Rect& screen, std::vector<VisibleWidget>& out) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy() || go->IsDestroyRequested()) return;
    auto* rt = dynamic_cast<RectTransform*>(t);
    if (rt && go->GetComponent<RectMask>() && go->GetComponent<RectMask>()->enabled()) {
        Rect r = rt->WorldRect();
        if (clip) {
            // Nested masks intersect: a clip from 0 to 100 and a mask from 80 to 150 leave x 80,
            // width 20. Where they do not meet, the size becomes 0 instead of negative.
            float x0 = std::max(clip->x, r.x), y0 = std::max(clip->y, r.y);
            float x1 = std::min(clip->x + clip->width, r.x + r.width);
            float y1 = std::min(clip->y + clip->height, r.y + r.height);
            r = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
        }
        clip = r;
    }
    bool clickable = false;
    // Without a RectTransform an object cannot be a widget, but its children are still walked.
    if (Component* w = rt ? WidgetOn(go, clickable) : nullptr) {
        Rect r = rt->WorldRect();
        // Being partly inside is enough here; whether the centre can be reached is settled later
        // by HitTest.
        bool seen = r.width > 0 && r.height > 0 && Overlaps(r, screen) && (!clip || Overlaps(r, *clip)) &&
                    CanvasGroup::AlphaOf(go) > 0.001f;
        if (seen) {
            VisibleWidget v;
            v.object = go;
            v.widget = w;
            v.path = ObjectPath(go);
            v.type = w->TypeName();
            v.clickable = clickable;
            CollectTexts(go, true, v.texts);
            out.push_back(std::move(v));
        }
    }
    for (Transform* child : t->children()) Walk(child, clip, screen, out);
}

// Whether the object is the ancestor or one of its children, grandchildren and so on.
bool Within(const GameObject* object, const GameObject* ancestor) {
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == ancestor) return true;
    return false;
}

// Plays the pointer's hit test at the widget's centre: what a tap there reaches.
void HitTest(const UiEvents& ui, VisibleWidget& v) {
    // The cast cannot give null for a widget from Walk, which takes only objects with a
    // RectTransform.
    auto* rt = dynamic_cast<RectTransform*>(v.object->transform());
    GameObject* hit = ui.Raycast(rt->WorldCenter());
    GameObject* taker = UiEvents::FindHandler(hit, PointerEventMask::Down | PointerEventMask::Click);
    if (taker == v.object) return;
    // What lies over the widget is neither the widget's own nor behind it (a parent it stands on).
    v.covered = hit && !Within(hit, v.object) && !Within(v.object, hit);
    if (!hit) {
        v.tapTakenBy = "nothing takes a tap there";
        return;
    }
    std::string what = ObjectPath(hit);
    if (taker && taker != hit) what += " (a tap there goes to " + ObjectPath(taker) + ")";
    v.tapTakenBy = (v.covered ? "covered by " : "the tap there hits ") + what;
}

}  // namespace

const std::string& VisibleWidget::label() const {
    // The shared empty string gives the returned reference something to point at when there are no
    // texts. Otherwise it points into texts and lasts only until that list changes.
    static const std::string none;
    return texts.empty() ? none : texts.front();
}

bool VisibleWidget::Shows(const std::string& text) const {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Gives an empty list when the engine has no UiEvents module.
std::vector<VisibleWidget> FindVisibleWidgets(Engine& engine, bool keepCovered) {
    std::vector<VisibleWidget> out;
    UiEvents* ui = engine.FindModule<UiEvents>();
    if (!ui) return out;
    ui->LayoutAll();
    const EngineOptions& o = engine.options();
    Rect screen{0, 0, static_cast<float>(o.screenWidth), static_cast<float>(o.screenHeight)};
    for (Canvas* c : ui->Canvases()) Walk(c->transform(), std::nullopt, screen, out);
    for (VisibleWidget& v : out) HitTest(*ui, v);
    // Only covered widgets go, and the rest keep their order. One whose tap goes to its parent
    // stays, with tapTakenBy saying so.
    if (!keepCovered) std::erase_if(out, [](const VisibleWidget& v) { return v.covered; });
    return out;
}

// Climbs from the object to its root, putting each name in front: "Leaf", "Child/Leaf",
// "Root/Child/Leaf". Null gives an empty string. Siblings with the same name get the same path.
std::string ObjectPath(const GameObject* object) {
    std::string path;
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
    return path;
}

}  // namespace engine
