/*
 * Keeps the rect of a root canvas covering the screen, and lists the canvas with UiEvents while it
 * is enabled. The setters here store a value and go straight on to ApplyScreen, which takes the
 * pixels per unit from scaleFactor and writes size, scale, rotation and position to the rect.
 * Enabling also asks for a fresh layout. A nested canvas registers too, but skips the fitting.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/FieldBounds.h"
#include "engine/Reflection.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvents.h"

namespace engine {

void Canvas::SetScaleMode(ScaleMode m) {
    scaleMode_ = m;
    ApplyScreen();
}
void Canvas::SetReferenceResolution(Vector2 r) {
    referenceResolution_ = r;
    ApplyScreen();
}
void Canvas::SetMatchWidthOrHeight(float m) {
    matchWidthOrHeight_ = math::Clamp01(m);
    ApplyScreen();
}
void Canvas::SetScreenMatchMode(ScreenMatchMode m) {
    screenMatchMode_ = m;
    ApplyScreen();
}
void Canvas::SetScaleFactor(float s) {
    // Zero, negative and NaN become 1, because ApplyScreen divides the screen size by this scale.
    constantScale_ = s > 0 ? s : 1;
    ApplyScreen();
}

// For a 1600x600 screen and an 800x600 reference the ratios are 2 and 1. Expand takes 1; matching
// at 0.5 blends the logs 1 and 0 to 0.5 and gives 2^0.5, about 1.41. A reference side of zero or
// less gives 1, before it can be a divisor.
float Canvas::scaleFactor() const {
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantScale_;
    if (!gameObject() || referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1;
    const EngineOptions& o = gameObject()->engine().options();
    float byWidth = static_cast<float>(o.screenWidth) / referenceResolution_.x;
    float byHeight = static_cast<float>(o.screenHeight) / referenceResolution_.y;
    if (screenMatchMode_ == ScreenMatchMode::Expand) return std::min(byWidth, byHeight);
    // Blend in log space, so a screen twice as wide and half as high scales by one at 0.5.
    float logW = std::log2(static_cast<float>(o.screenWidth) / referenceResolution_.x);
    float logH = std::log2(static_cast<float>(o.screenHeight) / referenceResolution_.y);
    return std::exp2(math::LerpUnclamped(logW, logH, math::Clamp01(matchWidthOrHeight_)));
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (t->GetComponent<Canvas>()) return false;
    return true;
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

// Size times scale has to equal the screen: 1920x1080 at scale 2 gives a 960x540 rect scaled by 2.
// Values are written only when they differ, since this runs every frame and a changed rect size
// marks the layout dirty.
void Canvas::ApplyScreen() {
    if (!gameObject() || !isRootCanvas()) return;  // a nested canvas is placed like any widget
    RectTransform* rt = EnsureRectTransform(gameObject());
    const EngineOptions& o = gameObject()->engine().options();
    float s = scaleFactor();
    Vector2 screen{static_cast<float>(o.screenWidth), static_cast<float>(o.screenHeight)};
    Vector2 size = screen / s;
    if (!(rt->pivot() == Vector2{0.5f, 0.5f})) rt->SetPivot({0.5f, 0.5f});
    if (!(rt->sizeDelta() == size)) rt->SetSizeDelta(size);
    // The screen decides where a root canvas is, whatever plain transform it hangs under.
    Vector3 ps = rt->parent() ? rt->parent()->lossyScale() : Vector3{1, 1, 1};
    // Dividing by the parent's scale cancels it, so the canvas ends up at s in the world: under a
    // parent scaled by 4, s = 2 gives a local 0.5. A zero parent scale cannot be cancelled and
    // leaves plain s.
    Vector3 scale{ps.x != 0 ? s / ps.x : s, ps.y != 0 ? s / ps.y : s, 1};
    if (!(rt->localScale() == scale)) rt->SetLocalScale(scale);
    Vector2 centre = screen / 2;
    if (!rt->parent()) {
        if (!(rt->localRotation() == Quaternion::Identity())) rt->SetLocalRotation(Quaternion::Identity());
        if (!(rt->anchoredPosition() == centre)) rt->SetAnchoredPosition(centre);
        return;
    }
    if (!(rt->rotation() == Quaternion::Identity())) rt->SetRotation(Quaternion::Identity());
    Vector3 p = rt->position();
    // A world position worked out through a parent can miss the centre by a rounding error, so an
    // exact comparison could write it again every frame. The depth is kept.
    if (std::fabs(p.x - centre.x) > 1e-3f || std::fabs(p.y - centre.y) > 1e-3f)
        rt->SetPosition({centre.x, centre.y, p.z});
}

Canvas* Canvas::RootCanvasOf(const GameObject* object) {
    Canvas* found = nullptr;
    // The walk does not stop at the first canvas: each one higher up replaces the last, which
    // leaves the outermost.
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        if (auto* c = t->GetComponent<Canvas>()) found = c;
    return found;
}

std::vector<Canvas*> Canvas::RootCanvases(const Engine& engine) {
    UiEvents* ui = engine.FindModule<UiEvents>();
    return ui ? ui->Canvases() : std::vector<Canvas*>{};
}

void Canvas::Fields(FieldVisitor& f) {
    f("sortingOrder", sortingOrder_);
    f("scaleMode", scaleMode_);
    engine::Bounded(f, "scaleFactor", constantScale_, 0.01f, 100.0f);
    f("referenceResolution", referenceResolution_);
    f("matchWidthOrHeight", matchWidthOrHeight_);
    f("screenMatchMode", screenMatchMode_);
}

void Canvas::Awake() {
    gameObject()->engine().Module<UiEvents>();
    ApplyScreen();
}

void Canvas::OnEnable() {
    gameObject()->engine().Module<UiEvents>().RegisterCanvas(this);
    layoutDirty_ = true;
    ApplyScreen();
}

void Canvas::OnDisable() {
    gameObject()->engine().Module<UiEvents>().UnregisterCanvas(this);
}

}  // namespace engine

ENGINE_COMPONENT(engine::Canvas);
