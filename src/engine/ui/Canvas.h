#pragma once
// A screen-space canvas: the root of a widget tree drawn over the world. Its rect covers the screen;
// with the scale-with-screen-size mode the rect is scaled from the reference resolution to the screen:
// matching, matchWidthOrHeight 0 follows the width, 1 the height, between blends them; expanding, the
// scale is the smaller of the two, so the whole reference resolution is on every screen and a screen of
// other proportions adds room on one side.
// Canvases draw in ascending sortingOrder (equal orders in creation order), widgets inside in
// hierarchy order. A canvas under another canvas is part of its parent's tree.
//
// A canvas joins the engine's list (UiEvents) when it is enabled and leaves it when disabled, so the UI
// never searches the world for canvases. Its layout is rebuilt only after something in its tree marked
// it dirty (a rect's size, a text, the child list or an active state changed: LayoutUtility::MarkDirty).
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Engine;
class RectTransform;

class Canvas : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1 };

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    ScaleMode scaleMode() const { return scaleMode_; }
    void SetScaleMode(ScaleMode m);
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 r);
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float m);
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode m);
    void SetScaleFactor(float s);  // the constant pixel size mode's scale

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    bool isRootCanvas() const;
    RectTransform* rectTransform() const;
    // Fits the root rect to the screen (done when it wakes and every frame).
    void ApplyScreen();

    // The outermost canvas above (or on) the object; none outside any canvas.
    static Canvas* RootCanvasOf(const GameObject* object);
    // The engine's active root canvases in drawing order (back to front).
    static std::vector<Canvas*> RootCanvases(const Engine& engine);

    // Whether the layout of this canvas's tree waits for a rebuild.
    bool layoutDirty() const { return layoutDirty_; }
    void MarkLayoutDirty() { layoutDirty_ = true; }
    void ClearLayoutDirty() { layoutDirty_ = false; }

    void Fields(FieldVisitor& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
    ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
    float constantScale_ = 1;
    Vector2 referenceResolution_{800, 600};
    float matchWidthOrHeight_ = 0;
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    bool layoutDirty_ = true;
};

}  // namespace engine
