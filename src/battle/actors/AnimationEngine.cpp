/*
 * Turns a requested animation name into the one to play and hands it to the skeleton animation
 * found among the children. Initialize must run first: it finds the skeleton, makes sure a first
 * set exists and sorts the index tables that lookups search. A play request goes through Resolve,
 * which checks the name against the first set and renames it through the current one, then through
 * ApplyRunSpeed, and changes the skeleton only if the result is not already playing. Methods that
 * forward to the skeleton do nothing, or return a neutral value, when there is none.
 */
#include "battle/actors/AnimationEngine.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/animation/SkeletonAnimation.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"
#include "framework/util/ExtensionSkeletonAnimation.h"

namespace Framework::Character {

using Framework::ExtensionSkeletonAnimation;

void AnimationEngine::SwappableAnimation::Fields(engine::FieldVisitor& f) {
    f("Original", Original);
    f("NewAnimation", NewAnimation);
}

void AnimationEngine::AnimationSet::Fields(engine::FieldVisitor& f) {
    f("_keyword", _keyword);
    f("_swapAnimations", _swapAnimations);
}

// Binary search over _byOriginal, so Index must have run since the renamings last changed; before
// the first Index the table is empty and nothing is found. The returned pointer reaches into
// _swapAnimations and lasts only until that vector changes.
const std::string* AnimationEngine::AnimationSet::Find(const std::string& original) const {
    auto it = std::lower_bound(_byOriginal.begin(), _byOriginal.end(), original,
                               [this](uint32_t i, const std::string& name) {
                                   return i < _swapAnimations.size() && _swapAnimations[i].Original < name;
                               });
    // The search stops at the first name not less than the one asked for, which may be another
    // name, hence the equality test below. The size check keeps an index left over from a longer
    // list from being read.
    if (it == _byOriginal.end() || *it >= _swapAnimations.size()) return nullptr;
    const SwappableAnimation& swap = _swapAnimations[*it];
    return swap.Original == original ? &swap.NewAnimation : nullptr;
}

// Sorts positions, so the list itself keeps its order. If the list renames run to a, idle to b and
// run to c, positions 0, 1, 2 sort to 1, 0, 2; dropping the earlier run leaves 1, 2, and run plays
// c.
void AnimationEngine::AnimationSet::Index() {
    _byOriginal.resize(_swapAnimations.size());
    for (uint32_t i = 0; i < _byOriginal.size(); ++i) _byOriginal[i] = i;
    // Must be stable: equal names stay in list order, and the loop below relies on that to let the
    // last one win.
    std::stable_sort(_byOriginal.begin(), _byOriginal.end(), [this](uint32_t a, uint32_t b) {
        return _swapAnimations[a].Original < _swapAnimations[b].Original;
    });
    // Of a run of renamings of one name, keep the last listed.
    auto sameName = [this](uint32_t a, uint32_t b) {
        return _swapAnimations[a].Original == _swapAnimations[b].Original;
    };
    size_t kept = 0;
    for (size_t i = 0; i < _byOriginal.size(); ++i) {
        if (kept > 0 && sameName(_byOriginal[kept - 1], _byOriginal[i]))
            _byOriginal[kept - 1] = _byOriginal[i];
        else
            _byOriginal[kept++] = _byOriginal[i];
    }
    _byOriginal.resize(kept);
}

void AnimationEngine::Fields(engine::FieldVisitor& f) {
    ForgetResolvedNames();  // the sets may be written
    f("_lockColor", _lockColor);
    f("_animationSets", _animationSets);
}

// Can be called again: the tables are rebuilt and the current set goes back to the first. The
// skeleton is looked up before the default set is built, because that set is read from the
// skeleton's data.
void AnimationEngine::Initialize(Attributes::AttributeGroup* attributeGroup) {
    ForgetResolvedNames();
    _animationLookup.clear();
    _attributeGroup = attributeGroup;
    _skeletonAnimation = gameObject()->GetInterfaceInChildren<engine::SkeletonAnimation>(true);
    if (engine::SkeletonAnimation* s = _skeletonAnimation.Get()) s->Initialize(false);
    if (_animationSets.empty()) InitializeDefaultSet();
    for (AnimationSet& set : _animationSets) set.Index();
    _currentAnimationSet = 0;
    // There is a first set even without a skeleton, since InitializeDefaultSet adds one before it
    // looks for skeleton data.
    const std::vector<SwappableAnimation>& swaps = _animationSets.front()._swapAnimations;
    _animationLookup.resize(swaps.size());
    for (uint32_t i = 0; i < _animationLookup.size(); ++i) _animationLookup[i] = i;
    std::sort(_animationLookup.begin(), _animationLookup.end(),
              [&swaps](uint32_t a, uint32_t b) { return swaps[a].NewAnimation < swaps[b].NewAnimation; });
}

// Matches the names the first set plays, not the names it renames. If its only entry renames run
// to walk, walk is known and run is not.
bool AnimationEngine::IsKnown(const std::string& name) const {
    if (_animationSets.empty()) return false;
    const std::vector<SwappableAnimation>& swaps = _animationSets.front()._swapAnimations;
    auto it = std::lower_bound(
        _animationLookup.begin(), _animationLookup.end(), name,
        [&swaps](uint32_t i, const std::string& n) { return i < swaps.size() && swaps[i].NewAnimation < n; });
    return it != _animationLookup.end() && *it < swaps.size() && swaps[*it].NewAnimation == name;
}

// Maps each animation of the skeleton to itself, so all of them are known and play unchanged.
// Without skeleton data the set stays empty and play requests are then dropped as unknown.
void AnimationEngine::InitializeDefaultSet() {
    if (_animationSets.empty()) _animationSets.emplace_back();
    AnimationSet& set = _animationSets.front();
    set._swapAnimations.clear();
    set._keyword = "default";
    engine::SkeletonAnimation* s = _skeletonAnimation.Get();
    if (!s || !s->skeletonData()) return;
    const engine::SkeletonData& data = *s->skeletonData();
    set._swapAnimations.reserve(data.animationCount());
    for (size_t i = 0; i < data.animationCount(); ++i) {
        const std::string& name = data.animation(i).name;
        set._swapAnimations.push_back(SwappableAnimation{name, name});
    }
}

const AnimationEngine::AnimationSet* AnimationEngine::CurrentAnimationSet() const {
    if (_animationSets.empty()) return nullptr;
    return &_animationSets[static_cast<size_t>(_currentAnimationSet)];
}

bool AnimationEngine::IsCurrentAnimationComplete() const {
    return ExtensionSkeletonAnimation::IsCurrentAnimationComplete(_skeletonAnimation.Get());
}

void AnimationEngine::SetSkeletonAlpha(float alpha) {
    if (engine::SkeletonAnimation* s = _skeletonAnimation.Get()) s->SetAlpha(alpha);
}

float AnimationEngine::SkeletonAlpha() const {
    engine::SkeletonAnimation* s = _skeletonAnimation.Get();
    return s ? s->alpha() : 1.0f;
}

void AnimationEngine::SetTimeScale(float scale) {
    if (engine::SkeletonAnimation* s = _skeletonAnimation.Get()) s->SetTimeScale(scale);
}

float AnimationEngine::TimeScale() const {
    engine::SkeletonAnimation* s = _skeletonAnimation.Get();
    return s ? s->timeScale() : 1.0f;
}

void AnimationEngine::SetClearStateOnDisable(bool value) {
    // May come before Initialize (the pooling component wakes first on some templates).
    if (!_skeletonAnimation)
        _skeletonAnimation = gameObject()->GetInterfaceInChildren<engine::SkeletonAnimation>(true);
    if (engine::SkeletonAnimation* s = _skeletonAnimation.Get()) s->SetClearStateOnDisable(value);
}

bool AnimationEngine::ClearStateOnDisable() const {
    engine::SkeletonAnimation* s = _skeletonAnimation.Get();
    return s && s->clearStateOnDisable();
}

// The receiver pointer is the key UnsubcribeEvent removes by, so both calls must pass the same
// one. Without a skeleton the handler is dropped rather than kept for later, so subscribe after
// Initialize.
void AnimationEngine::SubcribeEvent(const void* receiver, EventHandler handler) {
    if (engine::SkeletonAnimation* s = _skeletonAnimation.Get())
        s->state().onEvent.Add(std::move(handler), receiver);
}

void AnimationEngine::UnsubcribeEvent(const void* receiver) {
    if (engine::SkeletonAnimation* s = _skeletonAnimation.Get()) s->state().onEvent.RemoveKey(receiver);
}

void AnimationEngine::SetTintColorAlpha(float a) {
    engine::SkeletonAnimation* s = _skeletonAnimation.Get();
    if (!s || !s->skeletonData()) return;
    engine::Color c = s->skeletonData()->color();
    c.a = a;
    s->skeletonData()->SetColor(c);
}

void AnimationEngine::SetTintColor(engine::Color color) {
    if (_lockColor) return;
    if (engine::SkeletonAnimation* s = _skeletonAnimation.Get()) s->SetTint(color);
}

void AnimationEngine::SetWhiteFadingAmount(float value) {
    if (engine::SkeletonAnimation* s = _skeletonAnimation.Get()) s->SetFlashAmount(value);
}

void AnimationEngine::SetActiveTintBlack(bool active) {
    if (engine::SkeletonAnimation* s = _skeletonAnimation.Get()) s->SetTintBlack(active);
}

// Works even while the lock is set. The tracks are emptied first, then the setup pose replaces
// whatever pose the last animation left.
void AnimationEngine::InterruptAnimation() {
    engine::SkeletonAnimation* s = _skeletonAnimation.Get();
    if (!s) return;
    s->state().ClearTracks();
    s->SetToSetupPose();
}

// Takes the first set with this keyword; an unknown keyword leaves the current set in place. What
// is playing goes on, and the new set counts from the next request.
void AnimationEngine::ChangeAnimationSet(const std::string& key) {
    for (size_t i = 0; i < _animationSets.size(); ++i)
        if (_animationSets[i]._keyword == key) {
            _currentAnimationSet = static_cast<int>(i);
            return;
        }
}

// The default set is the first by position; its keyword is not looked at.
void AnimationEngine::ChangeToDefaultAnimationSet() {
    _currentAnimationSet = 0;
}

void AnimationEngine::ChangeSkin(const std::string& skinName) {
    engine::SkeletonAnimation* s = _skeletonAnimation.Get();
    if (!s) return;
    // The skin goes in before the pose is reset, and Apply comes last so that the reset does not
    // wipe out what it poses.
    s->SetSkin(skinName);
    s->SetToSetupPose();
    s->Apply();
}

void AnimationEngine::SetActiveRenderer(bool active) {
    if (engine::SkeletonAnimation* s = _skeletonAnimation.Get()) s->SetRendererEnabled(active);
}

void AnimationEngine::ResetPose() {
    if (engine::SkeletonAnimation* s = _skeletonAnimation.Get()) s->SetToSetupPose();
}

void AnimationEngine::SetFlipX(bool flip) {
    if (engine::SkeletonAnimation* s = _skeletonAnimation.Get()) s->SetFlipX(flip);
}

void AnimationEngine::SetFlipY(bool flip) {
    if (engine::SkeletonAnimation* s = _skeletonAnimation.Get()) s->SetFlipY(flip);
}

float AnimationEngine::GetAnimationDuration(const std::string& name) const {
    engine::SkeletonAnimation* s = _skeletonAnimation.Get();
    return s && s->skeletonData() ? s->skeletonData()->AnimationDuration(name) : 0.0f;
}

const engine::AnimationData* AnimationEngine::FindAnimation(const std::string& name) const {
    engine::SkeletonAnimation* s = _skeletonAnimation.Get();
    return s && s->skeletonData() ? s->skeletonData()->FindAnimation(name) : nullptr;
}

const engine::EventData* AnimationEngine::FindEvent(const std::string& name) const {
    engine::SkeletonAnimation* s = _skeletonAnimation.Get();
    return s && s->skeletonData() ? s->skeletonData()->FindEvent(name) : nullptr;
}

engine::Bone* AnimationEngine::FindBone(const std::string& name) const {
    engine::SkeletonAnimation* s = _skeletonAnimation.Get();
    return s ? s->FindBone(name) : nullptr;
}

void AnimationEngine::UpdateLocal(const void* receiver, BonesUpdateHandler handler) {
    if (engine::SkeletonAnimation* s = _skeletonAnimation.Get())
        s->onUpdateLocal.Add(std::move(handler), receiver);
}

std::vector<std::string> AnimationEngine::GetAnimationNamesContainString(const std::string& sub) const {
    return ExtensionSkeletonAnimation::GetAnimationNamesContainString(_skeletonAnimation.Get(), sub);
}

// Looks in the first set by original name, whichever set is current, while IsKnown goes by the
// name played. The two agree for a set built from the skeleton, where both names are equal.
bool AnimationEngine::HasAnimation(const std::string& animName) const {
    return !_animationSets.empty() && _animationSets.front().Find(animName);
}

std::string AnimationEngine::GetSwapAnimation(const std::string& name) const {
    const AnimationSet* set = CurrentAnimationSet();
    if (!set) return name;
    const std::string* swapped = set->Find(name);
    return swapped ? *swapped : name;
}

bool AnimationEngine::HasSwapAnimation(const std::string& name) const {
    const AnimationSet* set = CurrentAnimationSet();
    return set && set->Find(name);
}

// Callers pass the name before renaming: where the current set turns run into rage_run, asking for
// run is true while rage_run plays.
bool AnimationEngine::IsPlaying(const std::string& name) const {
    return ExtensionSkeletonAnimation::IsPlaying(_skeletonAnimation.Get(), GetSwapAnimation(name));
}

void AnimationEngine::ForgetResolvedNames() {
    // A blank entry has set -1, which the current index does not take, so Resolve cannot match it.
    for (ResolvedName& r : _resolved) r = ResolvedName{};
}

// Keeps four answers and replaces them in turn. The result is a reference into that ring, so later
// calls may overwrite it; copy what must survive a callback. Changing the set needs no clearing,
// because the set index is part of the match.
const AnimationEngine::ResolvedName& AnimationEngine::Resolve(const std::string& name) {
    for (const ResolvedName& r : _resolved)
        if (r.set == _currentAnimationSet && r.name == name) return r;
    ResolvedName& r = _resolved[_nextResolved];
    _nextResolved = (_nextResolved + 1) % kResolvedNames;
    r.name = name;
    r.set = _currentAnimationSet;
    r.known = IsKnown(name);
    r.swapped = GetSwapAnimation(name);
    // Judged on the name played, not the one asked for: run renamed to dash is no run, while
    // rage_run is.
    r.run = r.swapped.find("run") != std::string::npos;
    return r;
}

// A name that is not a run leaves the time scale as it stands.
void AnimationEngine::ApplyRunSpeed(bool run) {
    if (!run) return;
    // A unit without the attribute keeps its time scale rather than freezing its run at 0.
    if (const BrackwynGames::Attributes::Attribute* speed = _runSpeed.Of(_attributeGroup.Get()))
        SetTimeScale(speed->Value());
}

void AnimationEngine::ChangeAnimation(const std::string& name, bool loop) {
    if (_lock) return;
    ForceChangeAnimation(name, loop);
}

// Ignores the lock; ChangeAnimation is the variant that respects it. The name as requested must be
// known to the first set, whatever the current set turns it into.
void AnimationEngine::ForceChangeAnimation(const std::string& name, bool loop) {
    const ResolvedName& resolved = Resolve(name);
    if (!resolved.known) return;
    // Comes before the playing check, so a unit already running still picks up a changed speed
    // attribute.
    ApplyRunSpeed(resolved.run);
    engine::SkeletonAnimation* s = _skeletonAnimation.Get();
    // Mostly asked for what already plays (a running unit's run, every frame): then nothing changes.
    if (ExtensionSkeletonAnimation::IsPlaying(s, resolved.swapped)) return;
    // A copy: what the skeleton tells of the change may ask for other names.
    const std::string swapped = resolved.swapped;
    ExtensionSkeletonAnimation::ChangeAnimation(s, swapped, loop);
}

// Answers true under the lock although nothing was set, so a caller repeating the call until it
// gets true stops there.
bool AnimationEngine::EnsureSetAnimation(const std::string& name, bool loop) {
    if (_lock) return true;
    return ForceEnsureSetAnimation(name, loop);
}

// True for an unknown name and for one already playing; otherwise the helper's result is passed
// on.
bool AnimationEngine::ForceEnsureSetAnimation(const std::string& name, bool loop) {
    const ResolvedName& resolved = Resolve(name);
    if (!resolved.known) return true;
    ApplyRunSpeed(resolved.run);
    engine::SkeletonAnimation* s = _skeletonAnimation.Get();
    if (ExtensionSkeletonAnimation::IsPlaying(s, resolved.swapped)) return true;
    const std::string swapped = resolved.swapped;
    return ExtensionSkeletonAnimation::EnsureSetAnimation(s, swapped, loop);
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::AnimationEngine);
