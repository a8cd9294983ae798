/*
 * Derives a rect's size and local position from its anchors, pivot, anchored position and size
 * delta, relative to the parent rect. The setters store a value and call Apply, which writes the
 * pose and passes a changed rect on to the child rects. Moves made through the plain transform
 * come back through OnTransformChanged, which turns them into an anchored position. applying_ and
 * applied_ keep these two directions apart.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

RectTransform* RectTransform::parentRect() const {
    return dynamic_cast<RectTransform*>(parent());
}

void RectTransform::SetAnchorMin(Vector2 v) {
    if (v == anchorMin_) return;
    anchorMin_ = v;
    Apply();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    if (v == anchorMax_) return;
    anchorMax_ = v;
    Apply();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Apply();
}
void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    Apply();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    if (v == anchoredPosition_) return;
    anchoredPosition_ = v;
    Apply();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    Apply();
}

// The offsets are the distances of the rect's lower left and upper right corners from their
// anchors, derived from the stored values and not kept themselves.
Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}
Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x),
            anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}
// Moves the lower left corner and keeps the upper right one. With pivot 0.5, size delta 100 and
// anchored position 0, going from -50 to -30 gives size delta 80 and position 10, so the other
// offset stays at 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 delta = v - offsetMin();
    sizeDelta_ -= delta;
    anchoredPosition_ += Vector2{delta.x * (1 - pivot_.x), delta.y * (1 - pivot_.y)};
    Apply();
}
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 delta = v - offsetMax();
    sizeDelta_ += delta;
    anchoredPosition_ += Vector2{delta.x * pivot_.x, delta.y * pivot_.y};
    Apply();
}

// Takes off what the anchors already span: in a parent 400 wide with anchors 0 and 1, a size of
// 300 needs a size delta of -100. Without a parent rect the size delta is the size itself.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 parentSize{};
    if (RectTransform* p = parentRect()) parentSize = p->size();
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    Apply();
}

// Local space has its origin at the pivot, so a pivot of 0.5 puts half the rect on each side of
// zero.
Rect RectTransform::rect() const {
    return Rect{-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

// Corner order is lower left, upper left, upper right, lower right.
void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    Rect r = rect();
    corners[0] = TransformPoint(Vector3{r.x, r.y, 0});
    corners[1] = TransformPoint(Vector3{r.x, r.y + r.height, 0});
    corners[2] = TransformPoint(Vector3{r.x + r.width, r.y + r.height, 0});
    corners[3] = TransformPoint(Vector3{r.x + r.width, r.y, 0});
}

// The upright box around the four corners; for a rotated rect it is larger than the rect.
Rect RectTransform::WorldRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, c[i].x);
        maxX = std::max(maxX, c[i].x);
        minY = std::min(minY, c[i].y);
        maxY = std::max(maxY, c[i].y);
    }
    return Rect{minX, minY, maxX - minX, maxY - minY};
}

Vector2 RectTransform::WorldCenter() const {
    Rect r = rect();
    return TransformPoint(Vector3{r.x + r.width / 2, r.y + r.height / 2, 0});
}

Vector2 RectTransform::WorldToLocalPoint(Vector2 world) const {
    return InverseTransformPoint(Vector3{world.x, world.y, position().z});
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    Vector3 s = lossyScale();
    // A zero scale cannot be inverted, and a rect flattened this way cannot be hit.
    if (s.x == 0 || s.y == 0) return false;
    return rect().Contains(WorldToLocalPoint(world));
}

// Gives the point in the parent's local space that the anchored position counts from: the pivot's
// place between the two anchors. For a parent spanning -200 to 200 with anchors 0.25 and 0.75,
// these lie at -100 and 100; pivot 0.5 gives 0, and a size delta of 20 makes the size 220.
Vector2 RectTransform::ReferencePoint(Vector2* sizeOut) const {
    if (RectTransform* p = parentRect()) {
        Rect pr = p->rect();
        Vector2 lo{pr.x + pr.width * anchorMin_.x, pr.y + pr.height * anchorMin_.y};
        Vector2 hi{pr.x + pr.width * anchorMax_.x, pr.y + pr.height * anchorMax_.y};
        if (sizeOut) *sizeOut = (hi - lo) + sizeDelta_;
        return {lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
    }
    if (sizeOut) *sizeOut = sizeDelta_;
    return {};
}

void RectTransform::Apply() {
    if (applying_) return;
    applying_ = true;
    Rect before = rect();
    Vector2 newSize;
    Vector2 ref = ReferencePoint(&newSize);
    size_ = newSize;
    Vector3 lp = localPosition();
    lp.x = ref.x + anchoredPosition_.x;
    lp.y = ref.y + anchoredPosition_.y;
    // Remembered so that OnTransformChanged can tell a later move from outside from the position
    // written here.
    applied_ = {lp.x, lp.y};
    Transform::SetLocalPosition(lp);
    applying_ = false;
    // Children hang off this rect's corners and size: place them again when it changed.
    if (!(rect() == before)) {
        LayoutUtility::MarkDirty(this);
        // The recursion stops at each child whose own rect stays the same, such as one of fixed
        // size.
        for (Transform* c : children())
            if (auto* rc = dynamic_cast<RectTransform*>(c)) rc->Apply();
    }
}

void RectTransform::OnHierarchyChanged() {
    LayoutUtility::MarkDirty(this);
}

void RectTransform::OnTransformChanged() {
    if (applying_) return;
    Vector3 lp = localPosition();
    if (lp.x != applied_.x || lp.y != applied_.y) {
        // Moved through the pose setters: the anchors stay, the anchored position follows.
        Vector2 ref = ReferencePoint(nullptr);
        anchoredPosition_ = {lp.x - ref.x, lp.y - ref.y};
    }
    // Runs even without a move, since the parent's rect may have changed.
    Apply();
}

void RectTransform::Refresh() {
    // From the topmost rect ancestor down, so a rect placed under a parent without notice (an
    // instantiated tree) takes its parent's current rect.
    std::vector<RectTransform*> chain;
    for (RectTransform* t = this; t; t = t->parentRect()) chain.push_back(t);
    // Going through OnTransformChanged rather than Apply also keeps a local position that was
    // changed unnoticed.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->OnTransformChanged();
}

void RectTransform::Fields(FieldVisitor& f) {
    Transform::Fields(f);
    f("anchorMin", anchorMin_);
    f("anchorMax", anchorMax_);
    f("pivot", pivot_);
    f("anchoredPosition", anchoredPosition_);
    f("sizeDelta", sizeDelta_);
    // A reader may have set the position field: the rect values decide x and y.
    applied_ = localPosition();
    Apply();
}

// Returns null only for a null object; an existing rect is returned as it is, without a refresh,
// so callers that need current values call Refresh themselves.
RectTransform* EnsureRectTransform(GameObject* object) {
    if (!object) return nullptr;
    if (auto* rt = dynamic_cast<RectTransform*>(object->transform())) return rt;
    auto* rt = object->AddComponent<RectTransform>();
    rt->Refresh();
    LayoutUtility::MarkDirty(rt);
    return rt;
}

}  // namespace engine

ENGINE_COMPONENT(engine::RectTransform);
