#include "engine/render/DrawCollector.h"

#include <algorithm>
#include <optional>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvents.h"

namespace engine {

namespace {

std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Append(DrawFrame& frame, const DrawList& list, const std::optional<Rect>& clip) {
    for (const DrawItem& i : list.items()) {
        PreparedItem p;
        p.item = i;
        p.item.screenSpace = true;
        p.clipped = clip.has_value();
        if (clip) p.clip = *clip;
        frame.items.push_back(std::move(p));
    }
}

// One drawable's items keep their own order, and items of higher order come later, as in the world.
void AppendSorted(DrawFrame& frame, DrawList& list, const std::optional<Rect>& clip) {
    const std::vector<DrawItem>& drawn = list.items();
    if (std::is_sorted(drawn.begin(), drawn.end(),
                       [](const DrawItem& a, const DrawItem& b) { return a.order < b.order; })) {
        Append(frame, list, clip);
        return;
    }
    std::vector<DrawItem> items = drawn;
    std::stable_sort(items.begin(), items.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.order < b.order; });
    list.Clear();
    for (auto& i : items) list.Add(std::move(i));
    Append(frame, list, clip);
}

void WalkCanvas(UiTraitCache& traits, DrawFrame& frame, Transform* t, std::optional<Rect> clip) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy() || go->IsDestroyRequested()) return;
    DrawList list;
    for (auto& c : go->components()) {
        if (traits.Is(c.get(), UiTraitCache::kRectMask) && static_cast<RectMask*>(c.get())->enabled())
            if (auto* rt = dynamic_cast<RectTransform*>(t)) clip = Intersect(clip, rt->WorldRect());
    }
    for (auto& c : go->components())
        if (traits.Is(c.get(), UiTraitCache::kScreenDrawable) && traits.Live(c.get()))
            dynamic_cast<IScreenDrawable*>(c.get())->DrawScreen(list);
    if (!list.items().empty()) AppendSorted(frame, list, clip);
    for (Transform* child : t->children()) WalkCanvas(traits, frame, child, clip);
}

// World item to screen pixels through the camera (or a default view when there is none), worked out
// once a frame.
struct View {
    Vector3 eye{};
    Quaternion toCamera{};  // the inverse of the camera's rotation
    float turn = 0;         // the camera's rotation about z, degrees
    float ppu = 72;
    int w = 0, h = 0;
    Vector2 ToScreen(Vector2 p) const {
        Vector3 local = toCamera * (Vector3{p.x, p.y, 0} - eye);
        return {static_cast<float>(w) / 2 + local.x * ppu, static_cast<float>(h) / 2 + local.y * ppu};
    }
    float rotation() const { return turn; }
};

// A world item to screen pixels, in place.
void ToScreen(DrawItem& o, const View& v) {
    if (o.screenSpace) return;
    o.screenSpace = true;
    switch (o.kind) {
        case DrawItem::Kind::FilledRect:
        case DrawItem::Kind::Rect:
        case DrawItem::Kind::Panel:
        case DrawItem::Kind::Picture: {
            const Vector2 centre = v.ToScreen(o.a + o.b / 2);
            o.b = o.b * v.ppu;
            o.a = centre - o.b / 2;
            o.radius = o.radius * v.ppu;
            o.rotationDeg = o.rotationDeg - v.rotation();
            break;
        }
        case DrawItem::Kind::FilledCircle:
        case DrawItem::Kind::Circle:
            o.a = v.ToScreen(o.a);
            o.b = {o.b.x * v.ppu, o.b.y * v.ppu};
            break;
        case DrawItem::Kind::Star:
            o.a = v.ToScreen(o.a);
            o.b = o.b * v.ppu;
            break;
        case DrawItem::Kind::Wedge: {
            const Vector2 centre = v.ToScreen(o.a + o.b / 2);
            o.b = o.b * v.ppu;
            o.a = centre - o.b / 2;
            o.pivot = v.ToScreen(o.pivot);
            break;
        }
        case DrawItem::Kind::Line:
            o.a = v.ToScreen(o.a);
            o.b = v.ToScreen(o.b);
            break;
        case DrawItem::Kind::Text:
            o.a = v.ToScreen(o.a);
            o.fontSize = o.fontSize * v.ppu;
            break;
    }
}

}  // namespace

DrawFrame DrawCollector::Collect(Engine& engine) {
    DrawFrame frame;
    DrawCollector collector;
    collector.CollectInto(engine, frame);
    return frame;
}

void DrawCollector::CollectInto(Engine& engine, DrawFrame& frame) {
    frame.width = engine.options().screenWidth;
    frame.height = engine.options().screenHeight;
    frame.background = Color::Black();
    View view;
    view.w = frame.width;
    view.h = frame.height;
    view.ppu = static_cast<float>(frame.height) / 10;
    if (Camera* cam = Camera::ViewOf(engine)) {
        // As Camera::WorldToScreenPoint, with its transform read once.
        view.eye = cam->transform()->position();
        view.toCamera = cam->transform()->rotation().Inverse();
        view.turn = cam->transform()->rotation().EulerAngles().z;
        view.ppu = cam->pixelsPerUnit();
        frame.background = cam->backgroundColor;
    }
    UiEvents* ui = engine.FindModule<UiEvents>();
    UiTraitCache ownTraits;  // without a UI, for this frame alone
    UiTraitCache& traits = ui ? ui->traits() : ownTraits;

    // The world: every item of every drawable, by order, then depth (units farther up the lane first),
    // then by when its object was made. The drawables add to one list; their places are sorted, and the
    // items copied once into the frame.
    world_.Clear();
    loose_.clear();  // objects with screen drawables outside any canvas
    for (auto& o : engine.objects()) {
        if (o->IsDestroyRequested() || !o->activeInHierarchy()) continue;
        bool screen = false;
        for (auto& c : o->components()) {
            const unsigned kind = traits.Of(c.get());
            if (!(kind & (UiTraitCache::kWorldDrawable | UiTraitCache::kScreenDrawable)) ||
                !UiTraitCache::Live(c.get(), kind))
                continue;
            if (kind & UiTraitCache::kWorldDrawable)
                dynamic_cast<IWorldDrawable*>(c.get())->DrawWorld(world_);
            if (kind & UiTraitCache::kScreenDrawable) screen = true;
        }
        // A widget hanging under a world object (a unit's bar images) is on no screen; loose widgets are
        // those whose hierarchy is laid out in screen pixels.
        if (screen && dynamic_cast<RectTransform*>(o->transform()->root()) && !Canvas::RootCanvasOf(o.get()))
            loose_.push_back(o.get());
    }
    const std::vector<DrawItem>& world = world_.items();
    keys_.resize(world.size());
    for (size_t k = 0; k < world.size(); ++k)
        keys_[k] = Key{world[k].order, world[k].depth, static_cast<unsigned>(k)};
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) {
        return a.order != b.order ? a.order < b.order : a.depth < b.depth;
    });
    std::vector<PreparedItem>& items = frame.items;
    const size_t kept = std::min(items.size(), keys_.size());
    for (size_t n = 0; n < keys_.size(); ++n) {
        if (n >= kept) items.emplace_back();
        PreparedItem& p = items[n];
        p.item = world[keys_[n].index];  // into the last frame's item: its text's memory serves again
        ToScreen(p.item, view);
        p.clipped = false;
        p.clip = Rect{};
    }
    items.resize(keys_.size());

    for (GameObject* o : loose_) {
        DrawList list;
        for (auto& c : o->components())
            if (traits.Is(c.get(), UiTraitCache::kScreenDrawable) && traits.Live(c.get()))
                dynamic_cast<IScreenDrawable*>(c.get())->DrawScreen(list);
        AppendSorted(frame, list, std::nullopt);
    }

    CollectCanvases(engine, frame);
}

void DrawCollector::CollectCanvases(Engine& engine, DrawFrame& frame) {
    UiEvents* ui = engine.FindModule<UiEvents>();
    if (!ui) return;
    for (Canvas* c : ui->Canvases()) WalkCanvas(ui->traits(), frame, c->transform(), std::nullopt);
}

}  // namespace engine
