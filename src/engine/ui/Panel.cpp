#include "engine/ui/Panel.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Color Tinted(Color c, Color tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

DrawItem Item(DrawItem::Kind kind, Vector2 lowerLeft, Vector2 size) {
    DrawItem i;
    i.kind = kind;
    i.a = lowerLeft;
    i.b = size;
    i.screenSpace = true;
    return i;
}

}  // namespace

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

    if (shape_ == Shape::Star) {
        float outer = std::min(size.x, size.y) / 2;
        Vector2 centre = lo + size / 2;
        if (s.shadow > 0) {
            DrawItem sh = Item(DrawItem::Kind::Star, centre + Vector2{0, -s.shadow * scale}, {outer, outer * 0.5f});
            sh.color = Tinted(s.shadowColor, {1, 1, 1, tint.a});
            list.Add(std::move(sh));
        }
        if (s.outline > 0) {
            DrawItem ring = Item(DrawItem::Kind::Star, centre, {outer, outer * 0.5f});
            ring.color = Tinted(s.outlineColor, {1, 1, 1, tint.a});
            list.Add(std::move(ring));
            outer -= s.outline * scale * 1.6f;
        }
        DrawItem star = Item(DrawItem::Kind::Star, centre, {outer, outer * 0.5f});
        star.color = Tinted(s.top, tint);
        list.Add(std::move(star));
        return;
    }

    float radius = shape_ == Shape::Pill ? size.y / 2 : s.radius * scale;
    if (s.shadow > 0 && s.shadowColor.a > 0) {
        DrawItem sh = Item(DrawItem::Kind::Panel, lo + Vector2{0, -s.shadow * scale}, size);
        sh.radius = radius;
        sh.color = sh.color2 = Tinted(s.shadowColor, {1, 1, 1, tint.a});
        list.Add(std::move(sh));
    }
    DrawItem body = Item(DrawItem::Kind::Panel, lo, size);
    body.radius = radius;
    body.color = Tinted(s.bottom, tint);
    body.color2 = Tinted(s.top, tint);
    body.outlineWidth = s.outline * scale;
    body.outlineColor = Tinted(s.outlineColor, {1, 1, 1, tint.a});
    if (s.gloss.a > 0 && size.y > 8) {
        // The gloss sits inside the outline, over the upper half, fading downwards.
        list.Add(body);
        float inset = std::max(1.0f, body.outlineWidth);
        Vector2 glossLo{lo.x + inset, lo.y + size.y * 0.5f};
        Vector2 glossSize{size.x - 2 * inset, size.y * 0.5f - inset};
        DrawItem gloss = Item(DrawItem::Kind::Panel, glossLo, glossSize);
        gloss.radius = std::max(0.0f, radius - inset);
        gloss.color2 = Tinted(s.gloss, {1, 1, 1, tint.a});
        gloss.color = {s.gloss.r, s.gloss.g, s.gloss.b, 0};
        list.Add(std::move(gloss));
        // The outline goes over the gloss.
        if (body.outlineWidth > 0) {
            DrawItem edge = body;
            edge.color = edge.color2 = Color{0, 0, 0, 0};
            list.Add(std::move(edge));
        }
        return;
    }
    list.Add(std::move(body));
}

void Panel::Fields(FieldVisitor& f) {
    Graphic::Fields(f);
    f("style", style_);
    f("shape", shape_);
    f("radius", radius_);
    f("outline", outline_);
    f("shadow", shadow_);
}

}  // namespace engine

ENGINE_COMPONENT(engine::Panel);
