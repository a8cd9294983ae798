/*
 * Draws the current look of the skeleton animation on the same object as a single flat picture
 * inside the widget's rect. DrawScreen takes the look, has Place fit it into the rect, then adds
 * tint, outline, lean and mirroring to the draw item. FigureRect follows the same path, so it
 * reports the body that is drawn. Bind initializes the animation on waking and enabling, and
 * SetAnimation plays on track 0.
 */
#include "engine/ui/SkeletonGraphic.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/animation/FigureLook.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDraw.h"

namespace engine {

namespace {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Where the figure stands in the rect: its height is the rect's (less a margin for jumps and leans),
// at most its width, times the figure's own scale; its feet on the bottom edge.
struct Placement {
    Rect body;
    float rotationDeg = 0;
    bool flipX = false;
};

std::optional<Placement> Place(const Rect& r, const FigureLook& look) {
    // A rect 100 wide and 200 high gives min(160, 100) = 100 before the figure's scale. Pose
    // offsets are fractions of this side, so they grow with the figure.
    float side = std::min(r.height * 0.8f, r.width) * look.figureScale;
    if (side <= 0) return std::nullopt;
    const FigurePose& pose = look.pose;
    Vector2 size{side * pose.scaleX, side * pose.scaleY};
    float cx = r.x + r.width / 2 + look.facing * pose.offset.x * side;
    // The feet stand 4% of the height above the edge, 8 units in a rect 200 high, before the
    // pose's own offset.
    float bottom = r.y + r.height * 0.04f + pose.offset.y * side;
    Placement p;
    p.body = Rect{cx - size.x / 2, bottom, size.x, size.y};
    // The lean changes sign with the facing, as the sideways offset does, so a mirrored figure
    // leans the mirrored way.
    p.rotationDeg = -look.facing * pose.leanDeg;
    p.flipX = look.facing < 0;
    return p;
}

}  // namespace

SkeletonAnimation* SkeletonGraphic::animation() const {
    return gameObject() ? gameObject()->GetComponent<SkeletonAnimation>() : nullptr;
}

bool SkeletonGraphic::valid() const {
    SkeletonAnimation* a = animation();
    return a && a->valid();
}

void SkeletonGraphic::Bind() {
    SkeletonAnimation* a = animation();
    if (a) {
        a->Initialize(false);
    }
    // Bind runs from both Awake and OnEnable; the flag keeps the error to one entry per widget.
    if ((!a || !a->valid()) && !reported_) {
        reported_ = true;
        Log::Error("'{}': skeleton widget {}; it draws nothing", transform()->Path(),
                   a ? "whose skeleton animation has no skeleton data" : "without a skeleton animation");
    }
}

void SkeletonGraphic::Awake() {
    Graphic::Awake();
    Bind();
}

void SkeletonGraphic::OnEnable() {
    Graphic::OnEnable();
    Bind();
}

TrackEntry* SkeletonGraphic::SetAnimation(const std::string& name, bool loop, bool restart) {
    SkeletonAnimation* a = animation();
    if (!a || !a->valid()) {
        Log::Warning("'{}': no skeleton to play '{}' on", gameObject() ? transform()->Path() : std::string(),
                     name);
        return nullptr;
    }
    // Asking again for the animation already playing returns its entry and leaves it running, so
    // callers may repeat the request every frame.
    if (!restart && a->IsPlaying(name)) return a->GetCurrent(0);
    return a->SetAnimation(0, name, loop);
}

std::string SkeletonGraphic::CurrentAnimationName() const {
    SkeletonAnimation* a = animation();
    return a ? a->CurrentAnimationName(0) : std::string();
}

Rect SkeletonGraphic::FigureRect() const {
    SkeletonAnimation* a = animation();
    RectTransform* rt = rectTransform();
    if (!a || !rt || !isActiveAndEnabled()) return {};
    std::optional<FigureLook> look = CurrentLook(*a, rt->lossyScale().x < 0);
    if (!look) return {};
    std::optional<Placement> p = Place(rt->rect(), *look);
    // In the rect's local space and without the lean, which is applied only to the draw item.
    // Empty when there is no look or the side is not positive.
    return p ? p->body : Rect{};
}

void SkeletonGraphic::DrawScreen(DrawList& list) {
    SkeletonAnimation* a = animation();
    RectTransform* rt = rectTransform();
    if (!a || !rt) return;
    std::optional<FigureLook> look = CurrentLook(*a, rt->lossyScale().x < 0);
    if (!look) return;
    std::optional<Placement> p = Place(rt->rect(), *look);
    if (!p) return;
    Color body = Multiply(look->body, DrawColor());
    if (body.a <= 0) return;
    // A list of its own lets the item be changed before it reaches the caller's list. Only the
    // first item is taken from it.
    DrawList own;
    uidraw::Picture(own, *rt, p->body, look->figure, body, DrawItem::Flat);
    if (own.items().empty()) return;
    DrawItem item = own.items().front();
    Color rim = a->rimColor();
    // The outline fades along with the body instead of staying visible around a transparent
    // figure.
    rim.a *= body.a;
    item.outline = rim;
    item.rotationDeg += p->rotationDeg;
    item.flipX = p->flipX;
    list.Add(std::move(item));
}

}  // namespace engine

ENGINE_COMPONENT(engine::SkeletonGraphic);
