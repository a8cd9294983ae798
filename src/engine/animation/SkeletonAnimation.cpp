#include "engine/animation/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

namespace {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

SkeletonAnimation::SkeletonAnimation() : state_(std::make_unique<AnimationState>(nullptr)) {}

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
    initialized_ = true;
    SkeletonData* data = data_.Get();
    state_->Reset(data);
    skeleton_.reset();
    if (!data) {
        if (!reportedNoData_)
            Log::Warning("'{}': skeleton animation without skeleton data draws and plays nothing",
                         gameObject() ? transform()->Path() : std::string("(unattached)"));
        reportedNoData_ = true;
        return;
    }
    skeleton_ = std::make_unique<Skeleton>(*data);
    if (!initialSkin_.empty()) skeleton_->SetSkin(initialSkin_);
    if (!animationName_.empty()) state_->SetAnimation(0, animationName_, loop_);
}

void SkeletonAnimation::SetSkeletonData(SkeletonData* data, bool rebuild) {
    data_ = data;
    reportedNoData_ = false;
    if (rebuild) Initialize(true);
}

TrackEntry* SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    Initialize(false);
    return state_->SetAnimation(track, name, loop);
}

TrackEntry* SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    Initialize(false);
    return state_->AddAnimation(track, name, loop, delay);
}

std::string SkeletonAnimation::CurrentAnimationName(int track) const {
    TrackEntry* e = state_->GetCurrent(track);
    return e ? e->animationName() : std::string();
}

bool SkeletonAnimation::IsCurrentAnimationComplete(int track) const {
    TrackEntry* e = state_->GetCurrent(track);
    return !e || e->IsComplete();
}

void SkeletonAnimation::Update() {
    if (manualUpdate_) return;
    Update(Time::deltaTime());
}

void SkeletonAnimation::Update(float deltaTime) {
    Initialize(false);
    if (!skeleton_) return;
    float dt = std::max(0.0f, deltaTime);
    if (flashRemaining_ > 0) flashRemaining_ = std::max(0.0f, flashRemaining_ - dt);
    state_->Update(dt * timeScale_);
    Apply();
}

void SkeletonAnimation::Apply() {
    if (!skeleton_) return;
    bool playing = false;
    for (int t = 0; t < state_->trackCount(); ++t) playing = playing || state_->GetCurrent(t);
    // Our animations key every bone at its set-up offset, so a pose hook starts from there each time.
    if (playing) skeleton_->SetBonesToSetupPose();
    onUpdateLocal.Invoke(*this);
    onUpdateComplete.Invoke(*this);
}

void SkeletonAnimation::OnDisable() {
    if (!clearStateOnDisable_) return;
    state_->ClearTracks();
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

void SkeletonAnimation::Flash(Color color, float duration) {
    flashColor_ = color;
    flashRemaining_ = std::max(0.0f, duration);
}

Color SkeletonAnimation::DrawColor() const {
    if (!skeleton_) return Color::Clear();
    Color c = skeleton_->data().color();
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

void SkeletonAnimation::DrawWorld(DrawList& list) {
    if (!skeleton_ || !rendererEnabled_ || !gameObject() || !gameObject()->activeInHierarchy()) return;
    Color c = DrawColor();
    if (c.a <= 0) return;
    const SkeletonData& d = skeleton_->data();
    Vector3 pos = transform()->position();
    Vector3 scale = transform()->lossyScale();
    float w = d.size().x * std::fabs(scale.x);
    float h = d.size().y * std::fabs(scale.y);
    if (w <= 0 || h <= 0) return;

    // The root sits at the unit's feet: the shape stands on it.
    Vector2 centre{pos.x, pos.y + h * 0.5f};
    if (d.shape() == SkeletonData::Shape::Circle)
        list.FilledCircle(centre, std::min(w, h) * 0.5f, c, sortingOrder_);
    else
        list.FilledRect({pos.x - w * 0.5f, pos.y}, {w, h}, c, sortingOrder_);

    // A dark mark on the side it faces, so flips show.
    float facing = ((scale.x < 0) != skeleton_->flipX()) ? -1.0f : 1.0f;
    float eye = std::min(w, h) * 0.15f;
    Color dark{c.r * 0.3f, c.g * 0.3f, c.b * 0.3f, c.a};
    list.FilledRect({centre.x + facing * w * 0.25f - eye * 0.5f, pos.y + h * 0.7f}, {eye, eye}, dark,
                    sortingOrder_);

    if (d.label()) {
        float font = std::clamp(h * 0.2f, 0.15f, 0.5f);
        Color text{1, 1, 1, c.a};
        list.Text({pos.x, pos.y + h + font * 0.6f}, gameObject()->name(), font, text, 0, sortingOrder_ + 1);
        std::string anim = CurrentAnimationName(0);
        if (!anim.empty()) list.Text(centre, anim, font * 0.8f, text, 0, sortingOrder_ + 1);
    }
    if (showBones_) {
        for (auto& b : skeleton_->bones()) {
            Vector3 p = BoneWorldPosition(*b);
            list.FilledCircle({p.x, p.y}, std::max(0.03f, w * 0.04f), Color::Yellow(), sortingOrder_ + 2);
        }
    }
}

}  // namespace engine

ENGINE_COMPONENT(engine::SkeletonAnimation);
