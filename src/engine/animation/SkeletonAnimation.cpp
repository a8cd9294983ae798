/*
 * Plays a skeleton's animations and turns the result into shapes for the world's draw list.
 * Initialize builds the state and skeleton from the data; playing, skinning and updating run it
 * first if need be, so they work before Awake. Update advances the state, and Apply then resets
 * the bones and runs the hooks. Drawing only reads: CurrentLook settles pose, colour and facing,
 * CurrentFigure places that look in the world and DrawWorld emits the shapes, each giving up when
 * the step before yields nothing. An empty skeleton_ stands for having no data to show.
 */
#include "engine/animation/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/FigureLook.h"
#include "engine/animation/FigurePose.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/PictureBook.h"
#include "engine/render/Renderer.h"
#include "engine/ui/SkeletonGraphic.h"

namespace engine {

namespace {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

SkeletonAnimation::SkeletonAnimation() : state_(nullptr) {}

SkeletonAnimation::~SkeletonAnimation() = default;

void SkeletonAnimation::Fields(FieldVisitor& f) {
    f("skeleton", data_);
    f("animationName", animationName_);
    f("initialSkin", initialSkin_);
    f("loop", loop_);
    f("timeScale", timeScale_);
    f("manualUpdate", manualUpdate_);
    f("clearStateOnDisable", clearStateOnDisable_);
    f("sortingOrder", sortingOrder_);
    f("showBones", showBones_);
}

void SkeletonAnimation::Awake() {
    Initialize(false);
}

void SkeletonAnimation::Initialize(bool overwrite) {
    if (initialized_ && !overwrite) return;
    // Set before the data is looked at, so a component without data does not try to build again on
    // every call; only an overwriting call gets past the test above.
    initialized_ = true;
    SkeletonData* data = data_.Get();
    state_.Reset(data);
    skeleton_.reset();
    if (!data) {
        // One warning for each data assignment: SetSkeletonData clears the flag.
        if (!reportedNoData_)
            Log::Warning("'{}': skeleton animation without skeleton data draws and plays nothing",
                         gameObject() ? transform()->Path() : std::string("(unattached)"));
        reportedNoData_ = true;
        return;
    }
    skeleton_.emplace(*data);
    // The skeleton already wears the data's default skin here, and an unknown initial skin leaves
    // that one on.
    if (!initialSkin_.empty()) skeleton_->SetSkin(initialSkin_);
    if (!animationName_.empty()) state_.SetAnimation(0, animationName_, loop_);
}

// Without rebuild, a skeleton and state built earlier go on with the old data until
// Initialize(true) runs.
void SkeletonAnimation::SetSkeletonData(SkeletonData* data, bool rebuild) {
    data_ = data;
    reportedNoData_ = false;
    if (rebuild) Initialize(true);
}

// If this call is the one that builds, Initialize starts the template's own animation first and
// the requested one is set after it, so on track 0 the caller has the last word.
TrackEntry* SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    Initialize(false);
    return state_.SetAnimation(track, name, loop);
}

TrackEntry* SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    Initialize(false);
    return state_.AddAnimation(track, name, loop, delay);
}

std::string SkeletonAnimation::CurrentAnimationName(int track) const {
    TrackEntry* e = state_.GetCurrent(track);
    return e ? e->animationName() : std::string();
}

bool SkeletonAnimation::IsCurrentAnimationComplete(int track) const {
    TrackEntry* e = state_.GetCurrent(track);
    return !e || e->IsComplete();
}

void SkeletonAnimation::Update() {
    if (manualUpdate_) return;
    Update(Time::deltaTime());
}

void SkeletonAnimation::Update(float deltaTime) {
    if (!initialized_) Initialize(false);
    if (!skeleton_) return;
    // A negative step counts as 0, so nothing runs backwards. The flash runs on unscaled time and
    // the state on scaled time: with a step of 0.02 and a time scale of 0.5 the flash loses 0.02
    // while the state advances 0.01.
    float dt = std::max(0.0f, deltaTime);
    if (flashRemaining_ > 0) flashRemaining_ = std::max(0.0f, flashRemaining_ - dt);
    state_.Update(dt * timeScale_);
    Apply();
}

void SkeletonAnimation::Apply() {
    if (!skeleton_) return;
    // Without an entry on any track the bones are left as they stand, so positions set by hand
    // last from one update to the next.
    bool playing = false;
    for (int t = 0; t < state_.trackCount(); ++t) playing = playing || state_.GetCurrent(t);
    // Our animations key every bone at its set-up offset, so a pose hook starts from there each time.
    if (playing) skeleton_->SetBonesToSetupPose();
    onUpdateLocal.Invoke(*this);
    onUpdateComplete.Invoke(*this);
}

void SkeletonAnimation::OnDisable() {
    if (!clearStateOnDisable_) return;
    state_.ClearTracks();
    if (skeleton_) skeleton_->SetToSetupPose();
}

bool SkeletonAnimation::SetSkin(const std::string& name) {
    Initialize(false);
    if (!skeleton_) {
        Log::Warning("skeleton animation without a skeleton: skin '{}' refused", name);
        return false;
    }
    return skeleton_->SetSkin(name);
}

bool SkeletonAnimation::SetSkin(const SkinData& runtimeSkin) {
    Initialize(false);
    if (!skeleton_) {
        Log::Warning("skeleton animation without a skeleton: skin '{}' refused", runtimeSkin.name);
        return false;
    }
    skeleton_->SetSkin(runtimeSkin);
    return true;
}

void SkeletonAnimation::SetToSetupPose() {
    if (skeleton_) skeleton_->SetToSetupPose();
}

Bone* SkeletonAnimation::FindBone(const std::string& name) const {
    return skeleton_ ? skeleton_->FindBone(name) : nullptr;
}

Vector3 SkeletonAnimation::BoneWorldPosition(const Bone& bone) const {
    Vector2 p = bone.skeletonPosition();
    return transform()->TransformPoint(Vector3{p.x, p.y, 0});
}

std::optional<Vector3> SkeletonAnimation::BoneWorldPosition(const std::string& name) const {
    Bone* b = FindBone(name);
    if (!b) return std::nullopt;
    return BoneWorldPosition(*b);
}

bool SkeletonAnimation::flipX() const {
    return skeleton_ && skeleton_->flipX();
}
// Flips, colour and alpha live in the skeleton: set while there is none they are dropped, and a
// rebuild starts again unflipped and white. The tint and the flash sit in the component and
// outlast a rebuild.
void SkeletonAnimation::SetFlipX(bool flip) {
    if (skeleton_) skeleton_->SetFlipX(flip);
}
bool SkeletonAnimation::flipY() const {
    return skeleton_ && skeleton_->flipY();
}
void SkeletonAnimation::SetFlipY(bool flip) {
    if (skeleton_) skeleton_->SetFlipY(flip);
}

Color SkeletonAnimation::color() const {
    return skeleton_ ? skeleton_->color() : Color::White();
}
void SkeletonAnimation::SetColor(Color c) {
    if (skeleton_) skeleton_->SetColor(c);
}
float SkeletonAnimation::alpha() const {
    return skeleton_ ? skeleton_->alpha() : 1.0f;
}
void SkeletonAnimation::SetAlpha(float a) {
    if (skeleton_) skeleton_->SetAlpha(a);
}

void SkeletonAnimation::SetFlashAmount(float amount) {
    flashAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

// A timed flash holds its colour at full strength until the time is up, without fading, and hides
// the standing flash amount meanwhile. A duration of 0 or less ends a running flash.
void SkeletonAnimation::Flash(Color color, float duration) {
    flashColor_ = color;
    flashRemaining_ = std::max(0.0f, duration);
}

Color SkeletonAnimation::DrawColor() const {
    if (!skeleton_) return Color::Clear();
    return DrawColorOver(skeleton_->data().color());
}

// The flash comes after the dark tint, so it shows at full strength on a darkened figure: a
// channel of 1 drops to 0.25, and a standing flash of 0.5 towards white lifts it to 0.25 + 0.75 *
// 0.5 = 0.625. Alpha comes from the multiplications alone; neither dark tint nor flash changes it.
Color SkeletonAnimation::DrawColorOver(Color base) const {
    if (!skeleton_) return Color::Clear();
    Color c = base;
    if (const SkinData* skin = skeleton_->skin()) c = Multiply(c, skin->color);
    c = Multiply(c, skeleton_->color());
    c = Multiply(c, tint_);
    if (tintBlack_) c = {c.r * 0.25f, c.g * 0.25f, c.b * 0.25f, c.a};
    bool timed = flashRemaining_ > 0;
    float amount = timed ? 1.0f : flashAmount_;
    Color over = timed ? flashColor_ : Color::White();
    if (amount > 0) {
        c.r += (over.r - c.r) * amount;
        c.g += (over.g - c.g) * amount;
        c.b += (over.b - c.b) * amount;
    }
    return c;
}

std::string SkeletonAnimation::FigureName() const {
    // The data's figure goes first; without one the unit is drawn by the name of its topmost
    // object, so renaming that object changes the picture asked for.
    if (skeleton_ && !skeleton_->data().figure().empty()) return skeleton_->data().figure();
    if (!gameObject()) return {};
    return transform()->root()->gameObject()->name();
}

bool ShownOnCanvas(const SkeletonAnimation& animation) {
    return animation.gameObject() && animation.gameObject()->GetComponent<SkeletonGraphic>() != nullptr;
}

std::optional<FigureLook> CurrentLook(const SkeletonAnimation& animation, bool mirrored) {
    const Skeleton* skeleton = animation.skeleton();
    if (!skeleton || !animation.rendererEnabled() || !animation.gameObject() ||
        !animation.gameObject()->activeInHierarchy())
        return std::nullopt;
    FigureLook look;
    look.figure = animation.FigureName();
    // Works without a running engine, too: with no book, or no entry for this figure, the scale is
    // 1 and the base colour white.
    PictureBook* book = Engine::CurrentOrNull() ? &Engine::Current().Module<PictureBook>() : nullptr;
    const PictureInfo* info = book ? book->Find(look.figure) : nullptr;
    look.figureScale = info ? info->scale : 1.0f;
    Color c = animation.DrawColorOver(info ? info->color : Color::White());
    if (c.a <= 0) return std::nullopt;

    TrackEntry* entry = animation.GetCurrent(0);
    // With nothing on track 0 the figure stands in the Idle pose at time 0. Other tracks have no
    // say in the pose.
    PoseKind kind = entry ? PoseKindOf(entry->animationName()) : PoseKind::Idle;
    // These are the kinds PoseAt measures against the duration, so they take the entry's time
    // within the animation. The others swing on their own periods and take the track time, which
    // keeps the swing from depending on the animation's length.
    bool phased = kind == PoseKind::Attack || kind == PoseKind::Cast || kind == PoseKind::Hurt ||
                  kind == PoseKind::Death;
    float time = entry ? (phased ? entry->animationTime() : entry->trackTime()) : 0.0f;
    look.pose = PoseAt(kind, time, entry ? entry->duration() : 1.0f);
    // Two mirrorings cancel out: a mirrored holder with a flipped skeleton faces right again.
    look.facing = (mirrored != skeleton->flipX()) ? -1.0f : 1.0f;
    float alpha = c.a * look.pose.alpha;
    // The pose's alpha counts as well, so a figure vanishes at the end of its Death pose even when
    // its colour is opaque.
    if (alpha <= 0.004f) return std::nullopt;
    const FigurePose& pose = look.pose;
    Color body = c;
    // Green and blue go only 0.8 of the way, which leaves a red tinge: a grey of 0.5 at full flash
    // becomes 1, 0.9, 0.9.
    if (pose.flash > 0) {
        body.r += (1 - body.r) * pose.flash;
        body.g += (1 - body.g) * pose.flash * 0.8f;
        body.b += (1 - body.b) * pose.flash * 0.8f;
    }
    // Blue is left alone, so the glow is warm: a grey of 0.5 at full glow becomes 0.7, 0.675, 0.5.
    if (pose.glow > 0) {
        body.r += (1 - body.r) * 0.4f * pose.glow;
        body.g += (1 - body.g) * 0.35f * pose.glow;
    }
    body.a = alpha;
    look.body = body;
    return look;
}

std::optional<FigureFrame> SkeletonAnimation::CurrentFigure() const {
    if (!gameObject() || ShownOnCanvas(*this)) return std::nullopt;
    Vector3 scale = transform()->lossyScale();
    // The sign of the x scale goes into the facing here, so the sizes below take absolute values.
    // A look also guarantees a skeleton, which is why skeleton_ is used unchecked from here on.
    std::optional<FigureLook> look = CurrentLook(*this, scale.x < 0);
    if (!look) return std::nullopt;
    const SkeletonData& d = skeleton_->data();
    Vector3 pos = transform()->position();
    // The picture is a square whose side comes from the height: a data height of 2 with both
    // scales at 1 gives 2.5. The data's width does not shape it, but a zero width or height means
    // no figure.
    float side = d.size().y * 1.25f * look->figureScale * std::fabs(scale.y);
    if (side <= 0 || d.size().x * std::fabs(scale.x) <= 0) return std::nullopt;

    const FigurePose& pose = look->pose;
    const float facing = look->facing;
    FigureFrame frame;
    frame.figure = look->figure;
    // The centre is measured from the posed height, so the feet stay down while the figure
    // stretches. With a size of 2.5 and no offset it lies 1.15 above the object, which puts the
    // picture's lower edge 0.1 below it.
    frame.size = Vector2{side * pose.scaleX, side * pose.scaleY};
    // The figure stands on its object: its feet a little into the picture's padding.
    frame.centre = {pos.x + facing * pose.offset.x * side,
                    pos.y + pose.offset.y * side + frame.size.y * 0.46f};
    // The sign turns with the facing so the pose mirrors: a lean of 10 gives -10 facing right and
    // 10 facing left.
    frame.rotationDeg = -facing * pose.leanDeg;
    frame.flipX = facing < 0;
    // Taken from the object's own y and not from the posed centre, so a hop does not change the
    // depth.
    frame.depth = -pos.y;
    frame.body = look->body;
    frame.side = side;
    frame.pose = pose;
    return frame;
}

void SkeletonAnimation::DrawWorld(DrawList& list) {
    std::optional<FigureFrame> frame = CurrentFigure();
    if (!frame) return;
    const SkeletonData& d = skeleton_->data();
    Vector3 pos = transform()->position();
    TrackEntry* entry = GetCurrent(0);
    const FigurePose& pose = frame->pose;
    const std::string& figure = frame->figure;
    const Vector2 centre = frame->centre;
    const Vector2 size = frame->size;
    const float side = frame->side;
    const float alpha = frame->body.a;
    const float depth = frame->depth;
    // Takes the item by value: order and depth are set on a copy, which moves into the real list.
    // All parts of a figure share one depth and differ by order.
    auto add = [&](DrawItem item, int order) {
        item.order = order;
        item.depth = depth;
        list.Add(std::move(item));
    };
    // A scratch list that builds the shapes; each must be passed to add right after it is made, as
    // back() names just the newest.
    DrawList parts;

    // The shadow stays on the ground, smaller while the figure is up in the air.
    float lift = std::max(0.0f, pose.offset.y);
    const GraphicsQuality* quality = gameObject()->engine().FindModule<GraphicsQuality>();
    // Without a quality module shadows are drawn. At the top of a Victory hop the lift is 0.28, so
    // the shadow shrinks to 0.72 of its size.
    if (!quality || quality->DrawsShadows()) {
        parts.FilledEllipse({pos.x, pos.y + side * 0.02f}, Vector2{side * 0.34f, side * 0.1f} * (1 - lift),
                            Color{0, 0, 0, 0.32f * alpha});
        add(parts.items().back(), sortingOrder_ - 1);
    }
    // The glow shares the body's order and depth, and is added before it.
    if (pose.glow > 0) {
        parts.FilledCircle(centre, side * (0.45f + 0.2f * pose.glow),
                           Color{1, 0.92f, 0.55f, 0.35f * pose.glow * alpha});
        add(parts.items().back(), sortingOrder_);
    }
    Color rimColor{rimColor_.r, rimColor_.g, rimColor_.b, rimColor_.a};
    // The body, outlined all round in the rim colour.
    DrawItem& b = parts.Picture(centre, size, figure, frame->body);
    // b refers into parts, so it is finished and handed over before another shape is added there.
    b.pictureFlags = DrawItem::Flat;
    b.outline = rimColor;
    b.rotationDeg = frame->rotationDeg;
    b.flipX = frame->flipX;
    add(b, sortingOrder_);
    if (pose.stars) {
        // Three stars a third of a turn apart circle above the object on a flattened ring, 0.3 of
        // the side wide and 0.08 high to each side. At 4 radians per second of track time one turn
        // takes about 1.57 seconds.
        float spin = (entry ? entry->trackTime() : 0) * 4;
        for (int k = 0; k < 3; ++k) {
            float a = spin + 2 * kPi * static_cast<float>(k) / 3;
            Vector2 at{pos.x + std::cos(a) * side * 0.3f, pos.y + side * 0.75f + std::sin(a) * side * 0.08f};
            parts.FilledCircle(at, side * 0.05f, Color{1, 0.9f, 0.2f, alpha});
            add(parts.items().back(), sortingOrder_ + 1);
        }
    }

    // Labels need the data's consent as well as the overlay. The font follows the figure's size
    // but stays within 0.15 and 0.4, and the high order keeps the text clear of the figure's own
    // parts.
    if (d.label() && Engine::CurrentOrNull() && Renderer::DebugOverlayOf(Engine::Current())) {
        float font = std::clamp(side * 0.16f, 0.15f, 0.4f);
        Color text{1, 1, 1, alpha};
        parts.Text({pos.x, pos.y - font * 0.8f}, gameObject()->name(), font, text, 0);
        add(parts.items().back(), sortingOrder_ + 60);
        std::string anim = CurrentAnimationName(0);
        if (!anim.empty()) {
            parts.Text({pos.x, pos.y - font * 1.8f}, anim, font * 0.8f, text, 0);
            add(parts.items().back(), sortingOrder_ + 60);
        }
    }
    if (showBones_) {
        // The dots use the bones' real world positions, so they do not follow the figure's lean,
        // hop or stretch.
        for (const Bone& bone : skeleton_->bones()) {
            Vector3 p = BoneWorldPosition(bone);
            parts.FilledCircle({p.x, p.y}, std::max(0.03f, side * 0.03f), Color::Yellow());
            add(parts.items().back(), sortingOrder_ + 2);
        }
    }
}

}  // namespace engine

ENGINE_COMPONENT(engine::SkeletonAnimation);
