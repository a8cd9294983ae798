/*
 * Answers what size an object wants and runs the layout pass over a widget tree. Size queries
 * merge the ILayoutElement components of one object by priority. Rebuild first gathers the active
 * fitters and groups, then runs them axis by axis; MarkDirty only flags a canvas and moves nothing
 * itself.
 */
#include "engine/ui/LayoutUtility.h"

#include <climits>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::LayoutUtility {

namespace {

// A component that is not a Behaviour has no enabled flag and therefore counts.
bool Counts(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    return !b || b->enabled();
}

// The highest priority wins and equal priorities take the larger value. Negative values are
// skipped before priorities are compared, so an element without an opinion cannot hide a lower
// one: -1 at priority 2 and 50 at priority 1 give 50.
template <class Get>
float Property(const RectTransform* rt, Get&& get, float fallback) {
    if (!rt) return fallback;
    int best = INT_MIN;
    float value = fallback;
    for (auto& c : rt->gameObject()->components()) {
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e || !Counts(c.get())) continue;
        float v = get(*e);
        if (v < 0) continue;
        int priority = e->LayoutPriority();
        if (priority > best) {
            best = priority;
            value = v;
        } else if (priority == best && v > value) {
            value = v;
        }
    }
    return value;
}

struct Controllers {
    std::vector<ContentSizeFitter*> fitters;  // tree order: parents before children
    std::vector<LayoutGroup*> groups;
};

// An inactive object ends the walk, so its whole subtree stays out of the pass. A disabled
// controller is left out, but its children are still visited.
void Gather(Transform* t, Controllers& out) {
    if (!t->gameObject()->activeInHierarchy()) return;
    for (auto& c : t->gameObject()->components()) {
        if (auto* f = dynamic_cast<ContentSizeFitter*>(c.get()); f && f->enabled()) out.fitters.push_back(f);
        if (auto* g = dynamic_cast<LayoutGroup*>(c.get()); g && g->enabled()) out.groups.push_back(g);
    }
    for (Transform* c : t->children()) Gather(c, out);
}

}  // namespace

float MinSize(const RectTransform* rt, int axis) {
    return Property(
        rt, [axis](ILayoutElement& e) { return e.MinSize(axis); }, 0);
}

float PreferredSize(const RectTransform* rt, int axis) {
    float min = MinSize(rt, axis);
    float pref = Property(
        rt, [axis](ILayoutElement& e) { return e.PreferredSize(axis); }, 0);
    // Min and preferred may come from different components, so the preferred size is raised here:
    // min 80 with preferred 50 gives 80.
    return pref > min ? pref : min;
}

float FlexibleSize(const RectTransform* rt, int axis) {
    return Property(
        rt, [axis](ILayoutElement& e) { return e.FlexibleSize(axis); }, 0);
}

bool TakesPart(const GameObject* object) {
    if (!object || !object->activeInHierarchy()) return false;
    for (auto& c : object->components())
        if (auto* e = dynamic_cast<LayoutElement*>(c.get()); e && e->enabled() && e->ignoreLayout)
            return false;
    return true;
}

void Rebuild(RectTransform* root) {
    if (!root) return;
    Controllers found;
    Gather(root, found);
    if (found.fitters.empty() && found.groups.empty()) return;
    // Axis 0 is finished for the whole tree before axis 1 starts, so heights can depend on the
    // final widths.
    for (int axis = 0; axis < 2; ++axis) {
        // Fitters from the leaves up, so a parent measures children already fitted; then the groups
        // from the root down, so a nested group lays out in the size its parent gave it.
        for (auto it = found.fitters.rbegin(); it != found.fitters.rend(); ++it) (*it)->Fit(axis);
        for (LayoutGroup* g : found.groups) g->SetLayoutAlongAxis(axis);
    }
}

void MarkDirty(const Transform* changed) {
    // A winding-down engine never lays a canvas out again: its last objects need not look for theirs.
    if (changed && changed->gameObject() && changed->gameObject()->engine().windingDown()) return;
    Canvas* root = nullptr;
    // The walk goes on to the top and keeps the last canvas found, so with nested canvases the
    // outermost one is marked.
    for (const Transform* t = changed; t; t = t->parent())
        if (auto* c = t->GetComponent<Canvas>()) root = c;
    if (root) root->MarkLayoutDirty();
}

}  // namespace engine::LayoutUtility
