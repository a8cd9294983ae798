#pragma once
// A drawn panel in the theme's look: a rounded rect with a vertical gradient, a light gloss over its
// upper half, an outline and a drop shadow, all from a panel style of the theme (UiTheme) that the
// fields below override where they are set (>= 0). The graphic's colour tints the whole panel.
//
// Shapes: a rounded rect (its corners keep their radius at any size, as a sliced frame does), a pill
// (the radius is half the height) and a star (filling the rect).
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiTheme.h"

namespace engine {

class Panel : public Graphic {
public:
    enum class Shape { RoundedRect = 0, Pill = 1, Star = 2 };

    const std::string& style() const { return style_; }
    void SetStyle(std::string s) { style_ = std::move(s); }
    Shape shape() const { return shape_; }
    void SetShape(Shape s) { shape_ = s; }
    void SetRadius(float r) { radius_ = r; }
    void SetOutline(float width) { outline_ = width; }

    // The style with this panel's overrides.
    PanelStyle Resolved() const;

    void DrawScreen(DrawList& list) override;
    void Fields(FieldVisitor& f) override;

private:
    std::string style_;
    Shape shape_ = Shape::RoundedRect;
    float radius_ = -1;
    float outline_ = -1;
    float shadow_ = -1;
};

}  // namespace engine
