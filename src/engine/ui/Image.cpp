/*
 * Paints a UI rectangle on a draw list and tells the layout its preferred size. Drawing settles
 * the colour first, then paints a picture from the PictureBook, a partial fill, a nine-part frame
 * or a flat rectangle. Radial fills that are not full go on to DrawRadial, which turns method,
 * origin and direction into one wedge. Outside the picture path, a sprite name also brings a tint,
 * an outline and, where there is room, a label.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/render/PanelGeometry.h"
#include "engine/render/PictureBook.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDraw.h"

namespace engine {

namespace {
// A pale colour of its own for each sprite name, so different sprites look different.
Color NameTint(const std::string& name) {
    // FNV-1a over the name's bytes. The unsigned product wraps by definition, so a name gets the
    // same tint on every run.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    // One byte of the hash becomes 0.55 to 1: byte 0 gives 0.55 and byte 255 gives 1, so no
    // channel gets dark.
    auto chan = [&](int shift) { return 0.55f + 0.45f * static_cast<float>((h >> shift) & 0xFF) / 255.0f; };
    return {chan(0), chan(8), chan(16), 1};
}
}  // namespace

void Image::SetNativeSize() {
    if (spriteSize_.x <= 0 || spriteSize_.y <= 0) return;
    if (RectTransform* rt = rectTransform()) {
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, spriteSize_.x);
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, spriteSize_.y);
    }
}

// Without a sprite the answer is 0, which counts as an opinion; a negative value would leave the
// size to other components.
float Image::PreferredSize(int axis) const {
    if (sprite_.empty()) return 0;
    return axis == 0 ? spriteSize_.x : spriteSize_.y;
}

void Image::DrawScreen(DrawList& list) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Color c = DrawColor();
    if (c.a <= 0) return;
    bool hasSprite = !sprite_.empty();
    Engine* engine = Engine::CurrentOrNull();
    // Filled images skip this path, since it draws the whole square and takes no account of
    // fillAmount_.
    if (hasSprite && type_ != Type::Filled && engine && engine->Module<PictureBook>().Claims(sprite_)) {
        // A picture keeps its square shape, centred in the widget, on its backdrop.
        Rect r = rt->rect();
        float side = std::min(r.width, r.height);
        Rect square{r.x + (r.width - side) / 2, r.y + (r.height - side) / 2, side, side};
        uidraw::Picture(list, *rt, square, sprite_, c, DrawItem::Backdrop);
        return;
    }
    if (hasSprite) {
        Color t = NameTint(sprite_);
        c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a};
    }
    Rect r = rt->rect();
    if (type_ == Type::Filled) {
        float f = fillAmount_;
        // Leaves before the outline and label too, so an empty fill shows nothing at all.
        if (f <= 0) return;
        switch (fillMethod_) {
            case FillMethod::Horizontal: {
                // Origin 1 keeps the right end in place: x 0, width 200 and f 0.25 give a part
                // from 150 to 200. Other origins grow from the left.
                Rect part{fillOrigin_ == 1 ? r.x + r.width * (1 - f) : r.x, r.y, r.width * f, r.height};
                uidraw::FilledRect(list, *rt, part, c);
                break;
            }
            case FillMethod::Vertical: {
                Rect part{r.x, fillOrigin_ == 1 ? r.y + r.height * (1 - f) : r.y, r.width, r.height * f};
                uidraw::FilledRect(list, *rt, part, c);
                break;
            }
            default:
                if (f >= 1)
                    uidraw::FilledRect(list, *rt, r, c);
                else
                    DrawRadial(list, *rt, r, c);
                break;
        }
    } else if (type_ == Type::Sliced &&
               (border_.left > 0 || border_.right > 0 || border_.top > 0 || border_.bottom > 0)) {
        // Nine regions: the frame's corners keep the border's size, its edges stretch along one axis
        // and the centre along both. Without art the frame is drawn darker than its centre.
        Color frame{c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a};
        std::array<Rect, 9> parts =
            shapes::NineSlice(r, {border_.left, border_.right, border_.top, border_.bottom});
        for (size_t i = 0; i < parts.size(); ++i) uidraw::FilledRect(list, *rt, parts[i], i == 4 ? c : frame);
    } else {
        uidraw::FilledRect(list, *rt, r, c);
    }
    if (!hasSprite) return;
    Color edge{c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, c.a};
    uidraw::Outline(list, *rt, r, edge, 1);
    // Height 20 gives size 8, heights from 30 up give 12, and height 12 gives 4.8, too small to
    // label.
    float size = std::min(12.0f, r.height * 0.4f);
    if (size >= 5) {
        float lum = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
        Color ink = lum > 0.5f ? Color{0.1f, 0.1f, 0.1f, c.a} : Color{0.95f, 0.95f, 0.95f, c.a};
        uidraw::Label(list, *rt, {r.x + r.width / 2, r.y + r.height / 2}, sprite_, size, ink);
    }
}

void Image::DrawRadial(DrawList& list, const RectTransform& rt, Rect r, Color c) const {
    Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
    float sweep = 360, start = -90;  // degrees, counter-clockwise from +x
    // Masking keeps the table index within 0 to 3, so an origin of 5 acts as 1.
    int o = fillOrigin_ & 3;
    if (fillMethod_ == FillMethod::Radial360) {
        const float starts[4] = {-90, 0, 90, 180};
        start = starts[o];
    } else if (fillMethod_ == FillMethod::Radial180) {
        sweep = 180;
        // The pivot is the middle of the origin's edge, and each start is where a clockwise half
        // turn begins: from the bottom, 180 passes up through 90 to 0.
        const Vector2 centres[4] = {{r.x + r.width / 2, r.y},
                                    {r.x, r.y + r.height / 2},
                                    {r.x + r.width / 2, r.y + r.height},
                                    {r.x + r.width, r.y + r.height / 2}};
        const float starts[4] = {180, 90, 0, -90};
        centre = centres[o];
        start = starts[o];
    } else {
        sweep = 90;
        const Vector2 centres[4] = {
            {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
        const float starts[4] = {90, 0, -90, 180};
        centre = centres[o];
        start = starts[o];
    }
    // Angles grow counter-clockwise, so clockwise is a negative sweep. Radial90 from the lower
    // left at half fill runs from 90 by -45 clockwise, or from 0 by 45 the other way.
    float dir = fillClockwise_ ? -1.0f : 1.0f;
    // Clockwise fills run from start downwards; the other way they begin at the far edge.
    if (fillMethod_ != FillMethod::Radial360 && !fillClockwise_) start -= sweep;
    // One fan of triangles in canvas pixels: spokes would overlap near the centre and darken it.
    const Vector3 s = rt.lossyScale();
    const Vector3 lowerLeft = rt.TransformPoint(Vector3{r.x, r.y, 0});
    const Vector3 pivot = rt.TransformPoint(Vector3{centre.x, centre.y, 0});
    const Vector2 size{r.width * std::fabs(s.x), r.height * std::fabs(s.y)};
    // With a negative scale the transformed lower left lands on the far side, so the size is taken
    // off to get the smallest corner: x 100, width 40 and scale -1 give 60.
    const Vector2 corner{s.x < 0 ? lowerLeft.x - size.x : lowerLeft.x,
                         s.y < 0 ? lowerLeft.y - size.y : lowerLeft.y};
    list.Wedge(corner, size, {pivot.x, pivot.y}, start, dir * sweep * fillAmount_, c, 0, true);
}

void Image::Fields(FieldVisitor& f) {
    Graphic::Fields(f);
    f("sprite", sprite_);
    f("imageType", type_);  // "type" names the component in a template
    f("fillMethod", fillMethod_);
    f("fillOrigin", fillOrigin_);
    f("fillAmount", fillAmount_);
    f("fillClockwise", fillClockwise_);
    f("spriteSize", spriteSize_);
    f("border", border_);
}

}  // namespace engine

ENGINE_COMPONENT(engine::Image);
