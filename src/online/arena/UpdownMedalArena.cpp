#include "online/arena/UpdownMedalArena.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/TrackEntry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "online/arena/MedalSkeleton.h"
#include "ui/kit/ScreenParts.h"

namespace {

bool IsIdle(const std::string& name) {
    return name.rfind("idle", 0) == 0;
}

}  // namespace

void UpdownMedalArena::SetAnimUp(const arena::MedalChange& change) {
    walk_ = arena::MedalWalk(change);
    played_.clear();
    Listen();
    Play(0);
}

void UpdownMedalArena::Listen() {
    engine::SkeletonGraphic* widget = skeleton.Get();
    engine::SkeletonAnimation* animation = widget ? widget->animation() : nullptr;
    if (!animation || listening_) return;
    listening_ = true;
    engine::Ref<UpdownMedalArena> self = this;
    animation->state().onComplete.Add(
        [self](engine::TrackEntry& entry) {
            if (UpdownMedalArena* overlay = self.Get()) overlay->StepEnded(entry);
        },
        this);
}

void UpdownMedalArena::OnDestroy() {
    if (!listening_) return;
    if (engine::SkeletonGraphic* widget = skeleton.Get())
        if (engine::SkeletonAnimation* animation = widget->animation())
            animation->state().onComplete.RemoveKey(this);
}

// An idle shows its tier and waits: a second before the first step, at once after a step, a second before
// the overlay goes after the last. A step plays once and the walk goes on when it ends.
void UpdownMedalArena::Play(size_t index) {
    if (index >= walk_.size()) return;
    const std::string& name = walk_[index];
    played_.push_back(name);
    ravude::ui::SetText(label.Get(), name);
    const bool idle = IsIdle(name);
    engine::TrackEntry* entry = PlayMedal(skeleton.Get(), name, idle);
    if (idle) {
        if (index + 1 >= walk_.size()) {
            Invoke([this] { engine::Destroy(gameObject()); }, kStepSeconds);
            return;
        }
        if (index == 0) {
            Invoke([this] { Play(1); }, kStepSeconds);
            return;
        }
        Play(index + 1);
        return;
    }
    step_ = index;
    if (engine::SkeletonGraphic* widget = skeleton.Get()) {
        const float swell = name.rfind("up", 0) == 0 ? 0.25f : -0.2f;
        engine::Tweens::Current().PunchScale(widget->transform(), {swell, swell, 0}, kFallbackStepSeconds, 2,
                                             0.5f);
    }
    if (!entry) Invoke([this, index] { Play(index + 1); }, kFallbackStepSeconds);
}

// The end of the awaited step; the tier it reached shows from the next frame (the skeleton of that tier is
// put on outside the animation's own call).
void UpdownMedalArena::StepEnded(const engine::TrackEntry& entry) {
    if (step_ >= walk_.size() || entry.animationName() != walk_[step_]) return;
    const size_t next = step_ + 1;
    step_ = walk_.size();
    Invoke([this, next] { Play(next); }, 0);
}

void UpdownMedalArena::Fields(engine::FieldVisitor& f) {
    f("skeleton", skeleton);
    f("label", label);
}

ENGINE_COMPONENT(UpdownMedalArena);
