/*
 * Draws a themed panel as a stack of shapes, back to front: shadow, body, gloss, outline. Resolved
 * merges the theme's style with the panel's own overrides, and DrawScreen scales those lengths by
 * the rect's world scale. A star takes a shorter path, without gradient or gloss.
 */
#include "engine/ui/Panel.h"

#include <algorithm>
#include <cmath>

#include "engine/FieldBounds.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Color Tinted(Color c, Color tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

}  // namespace

// Starts from the PanelStyle defaults, which remain when the style name is empty or unknown to the
// theme. An override of 0 counts as set, so it removes an outline or shadow that the theme asks
// for.
PanelStyle Panel::Resolved() const {
    PanelStyle s;
    if (!style_.empty() && gameObject())
        if (const PanelStyle* themed = gameObject()->engine().Module<UiTheme>().Panel(style_)) s = *themed;
    if (radius_ >= 0) s.radius = radius_;
    if (outline_ >= 0) s.outline = outline_;
    if (shadow_ >= 0) s.shadow = shadow_;
    return s;
}

void Panel::DrawScreen(DrawList& list) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Color tint = DrawColor();
    if (tint.a <= 0) return;
    PanelStyle s = Resolved();
    // Screen pixels: the rect's world corners (a panel turns only with its canvas, so it stays upright).
    Rect w = rt->WorldRect();
    if (w.width <= 0 || w.height <= 0) return;
    float scale = std::fabs(rt->lossyScale().y);
    Vector2 lo{w.x, w.y}, size{w.width, w.height};
    Color fade{1, 1, 1, tint.a};  // shadows and outlines fade with the panel but keep their colour
    // Screen y runs up, so the negative offset drops the shadow below the panel.
    Vector2 drop{0, -s.shadow * scale};

    if (shape_ == Shape::Star) {
        float outer = std::min(size.x, size.y) / 2;
        Vector2 centre = lo + size / 2;
        if (s.shadow > 0) list.Star(centre + drop, outer, Tinted(s.shadowColor, fade), 0, true);
        if (s.outline > 0) {
            list.Star(centre, outer, Tinted(s.outlineColor, fade), 0, true);
            // The outline is a full star behind; the smaller one drawn over it leaves only the rim
            // visible.
            outer -= s.outline * scale * 1.6f;
        }
        list.Star(centre, outer, Tinted(s.top, tint), 0, true);
        return;
    }

    // A pill ignores both the theme's radius and the override.
    float radius = shape_ == Shape::Pill ? size.y / 2 : s.radius * scale;
    float outline = s.outline * scale;
    Color edge = Tinted(s.outlineColor, fade);
    if (s.shadow > 0 && s.shadowColor.a > 0) {
        Color shade = Tinted(s.shadowColor, fade);
        list.Panel(lo + drop, size, radius, shade, shade, 0, shade, 0, true);
    }
    // Panels at most 8 pixels high get no gloss.
    bool glossy = s.gloss.a > 0 && size.y > 8;
    // With a gloss the outline is drawn last, over it.
    list.Panel(lo, size, radius, Tinted(s.bottom, tint), Tinted(s.top, tint), glossy ? 0 : outline, edge, 0,
               true);
    if (!glossy) return;
    // The gloss sits inside the outline, over the upper half, fading downwards.
    float inset = std::max(1.0f, outline);
    Color shine = Tinted(s.gloss, fade);
    // For a 100 by 40 panel with an outline of 3, the gloss starts 3 in and 20 up, and is 94 wide
    // and 17 high, ending 3 below the top edge.
    list.Panel({lo.x + inset, lo.y + size.y * 0.5f}, {size.x - 2 * inset, size.y * 0.5f - inset},
               std::max(0.0f, radius - inset), {shine.r, shine.g, shine.b, 0}, shine, 0, shine, 0, true);
    // A transparent fill leaves the body and gloss visible under the outline.
    Color clear{0, 0, 0, 0};
    if (outline > 0) list.Panel(lo, size, radius, clear, clear, outline, edge, 0, true);
}

void Panel::Fields(FieldVisitor& f) {
    Graphic::Fields(f);
    f("style", style_);
    f("shape", shape_);
    engine::Bounded(f, "radius", radius_, -1.0f, 2000.0f);
    f("outline", outline_);
    f("shadow", shadow_);
}

}  // namespace engine

ENGINE_COMPONENT(engine::Panel);
