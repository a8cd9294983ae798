#pragma once
// The skeleton animation of a unit: a component that shows a skeleton (SkeletonData by resource path),
// plays it through an animation state and draws the unit as its figure: the figure's picture (see
// SkeletonData::figure) standing on the object, with a rim, a shadow, facing where the skeleton faces,
// in the pose of the animation playing (see FigurePose); the debug overlay adds its name and animation.
//
// Template fields: "skeleton" (resource path of the data), "animationName" and "loop" (the animation
// started on track 0 when it is built), "initialSkin", "timeScale", "manualUpdate" (advanced only by
// explicit Update(dt) calls), "clearStateOnDisable", "sortingOrder", "showBones".
// The skeleton is built on Awake, or earlier by Initialize(). Each update advances the state (events
// and completions fire inside it), poses the bones (our animations hold them at their set-up offsets)
// and then calls the pose hooks: onUpdateLocal, where a caller may steer bones, then onUpdateComplete.
// Without skeleton data the component draws nothing and refuses to play, with a log line.
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/Bone.h"
#include "engine/animation/CallbackList.h"
#include "engine/animation/FigurePose.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonData.h"

namespace engine {

// Where and how the figure stands in the world at this moment: what its afterimages copy.
struct FigureFrame {
    std::string figure;  // picture name
    Vector2 centre;
    Vector2 size;
    float rotationDeg = 0;
    bool flipX = false;
    float depth = 0;  // minus the feet's y
    Color body;       // the body's colour in its pose, alpha included
    float side = 0;   // the figure's unposed height
    FigurePose pose;
};

class SkeletonAnimation : public Behaviour, public IWorldDrawable {
public:
    SkeletonAnimation();
    ~SkeletonAnimation() override;

    void Fields(FieldVisitor& f) override;

    // Builds the skeleton and its state from the data; with overwrite false an existing one stays.
    // A rebuild keeps the state's listeners and the pose hooks but drops what played.
    void Initialize(bool overwrite = false);
    bool valid() const { return skeleton_.has_value(); }

    SkeletonData* skeletonData() const { return data_.Get(); }
    // Shows other data; rebuilds at once unless told not to.
    void SetSkeletonData(SkeletonData* data, bool rebuild = true);
    const std::string& initialSkin() const { return initialSkin_; }
    void SetInitialSkin(const std::string& skin) { initialSkin_ = skin; }
    const std::string& animationName() const { return animationName_; }
    void SetAnimationName(const std::string& name) { animationName_ = name; }

    // None until the skeleton is built (no data).
    Skeleton* skeleton() const { return skeleton_ ? &*skeleton_ : nullptr; }
    // Always there; without data it refuses every animation.
    AnimationState& state() { return state_; }
    const AnimationState& state() const { return state_; }

    // Track shortcuts.
    TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
    TrackEntry* AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
    TrackEntry* GetCurrent(int track = 0) const { return state_.GetCurrent(track); }
    // The name of what plays on the track, empty when nothing does.
    std::string CurrentAnimationName(int track = 0) const;
    bool IsPlaying(const std::string& name, int track = 0) const { return state_.IsPlaying(track, name); }
    // Whether the track's entry has completed a pass; true when the track plays nothing.
    bool IsCurrentAnimationComplete(int track = 0) const;

    // Advances by a time step (times the component's time scale) and poses the skeleton.
    void Update(float deltaTime);
    // The frame hook: Update(Time::deltaTime()) unless the component is updated manually.
    void Update() override;
    // Poses the skeleton again from its state without advancing time (after a skin change).
    void Apply();

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    bool manualUpdate() const { return manualUpdate_; }
    void SetManualUpdate(bool manual) { manualUpdate_ = manual; }
    bool clearStateOnDisable() const { return clearStateOnDisable_; }
    void SetClearStateOnDisable(bool clear) { clearStateOnDisable_ = clear; }

    // Skins: an unknown name is refused with a log line and false.
    bool SetSkin(const std::string& name);
    bool SetSkin(const SkinData& runtimeSkin);
    void SetToSetupPose();

    // Bones: none for an unknown name (or without a skeleton).
    Bone* FindBone(const std::string& name) const;
    // A bone's position in the world: follows the transform (a negative x scale mirrors it) and the
    // skeleton's flips.
    Vector3 BoneWorldPosition(const Bone& bone) const;
    std::optional<Vector3> BoneWorldPosition(const std::string& name) const;

    bool flipX() const;
    void SetFlipX(bool flip);
    bool flipY() const;
    void SetFlipY(bool flip);

    // Look: the skeleton's colour and alpha (this skeleton only), a tint of this renderer, a flash
    // overlay (an amount from 0 to 1, or a timed flash of a colour), the dark tint and the renderer
    // switch. The data's colour is shared by every skeleton of that data.
    Color color() const;
    void SetColor(Color c);
    float alpha() const;
    void SetAlpha(float a);
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }
    float flashAmount() const { return flashAmount_; }
    void SetFlashAmount(float amount);
    void Flash(Color color, float duration);
    bool flashing() const { return flashRemaining_ > 0; }
    bool tintBlack() const { return tintBlack_; }
    void SetTintBlack(bool on) { tintBlack_ = on; }
    bool rendererEnabled() const { return rendererEnabled_; }
    void SetRendererEnabled(bool on) { rendererEnabled_ = on; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // The colour the shape is drawn in now: data x skin x skeleton x tint, dark tint, then flash.
    Color DrawColor() const;
    // The same over another base colour (the figure's own).
    Color DrawColorOver(Color base) const;
    // The rim around the figure (a team's colour); dark by default.
    Color rimColor() const { return rimColor_; }
    void SetRimColor(Color c) { rimColor_ = c; }
    // The picture name the unit is drawn as.
    std::string FigureName() const;
    // The figure as it would be drawn now; none while nothing is drawn (no skeleton, renderer off,
    // inactive, faded out).
    std::optional<FigureFrame> CurrentFigure() const;

    // Pose hooks, called on every update after the state posed the skeleton.
    CallbackList<SkeletonAnimation&> onUpdateLocal;
    CallbackList<SkeletonAnimation&> onUpdateComplete;

    void DrawWorld(DrawList& list) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    // Serialized.
    Ref<SkeletonData> data_;
    std::string animationName_;
    std::string initialSkin_;
    bool loop_ = true;
    float timeScale_ = 1;
    bool manualUpdate_ = false;
    bool clearStateOnDisable_ = false;
    int sortingOrder_ = 0;
    bool showBones_ = false;

    // Run time.
    bool initialized_ = false;
    bool reportedNoData_ = false;
    float flashRemaining_ = 0;  // read by every update, with the fields above
    // Both held in the component (a unit's animation is a few blocks, not a dozen); the skeleton is
    // made again when the data changes. Mutable as skeleton() hands out the pose to be steered, as
    // it did when the skeleton was held by pointer.
    mutable std::optional<Skeleton> skeleton_;
    AnimationState state_;
    Color tint_ = Color::White();
    float flashAmount_ = 0;
    Color flashColor_ = Color::White();
    bool tintBlack_ = false;
    bool rendererEnabled_ = true;
    Color rimColor_{0.08f, 0.08f, 0.1f, 1};
};

}  // namespace engine
