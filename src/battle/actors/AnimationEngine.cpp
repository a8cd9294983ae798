#include "battle/actors/AnimationEngine.h"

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

void AnimationEngine::Fields(engine::FieldVisitor& f) {
    ForgetResolvedNames();  // the sets may be written
    f("_lockColor", _lockColor);
    f("_animationSets", _animationSets);
}

void AnimationEngine::Initialize(Attributes::AttributeGroup* attributeGroup) {
    ForgetResolvedNames();
    _animationLookup.clear();
    _attributeGroup = attributeGroup;
    _skeletonAnimation = gameObject()->GetInterfaceInChildren<engine::SkeletonAnimation>(true);
    if (engine::SkeletonAnimation* s = _skeletonAnimation.Get()) s->Initialize(false);
    if (_animationSets.empty()) InitializeDefaultSet();
    for (AnimationSet& set : _animationSets) {
        set._swapDict.clear();
        for (const SwappableAnimation& swap : set._swapAnimations)
            set._swapDict[swap.Original] = swap.NewAnimation;
    }
    _currentAnimationSet = 0;
    for (const SwappableAnimation& swap : _animationSets.front()._swapAnimations)
        _animationLookup.insert(swap.NewAnimation);
}

void AnimationEngine::InitializeDefaultSet() {
    if (_animationSets.empty()) _animationSets.emplace_back();
    AnimationSet& set = _animationSets.front();
    set._swapAnimations.clear();
    set._keyword = "default";
    engine::SkeletonAnimation* s = _skeletonAnimation.Get();
    if (!s || !s->skeletonData()) return;
    for (const std::string& name : s->skeletonData()->AnimationNames())
        set._swapAnimations.push_back(SwappableAnimation{name, name});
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

void AnimationEngine::InterruptAnimation() {
    engine::SkeletonAnimation* s = _skeletonAnimation.Get();
    if (!s) return;
    s->state().ClearTracks();
    s->SetToSetupPose();
}

void AnimationEngine::ChangeAnimationSet(const std::string& key) {
    for (size_t i = 0; i < _animationSets.size(); ++i)
        if (_animationSets[i]._keyword == key) {
            _currentAnimationSet = static_cast<int>(i);
            return;
        }
}

void AnimationEngine::ChangeToDefaultAnimationSet() {
    _currentAnimationSet = 0;
}

void AnimationEngine::ChangeSkin(const std::string& skinName) {
    engine::SkeletonAnimation* s = _skeletonAnimation.Get();
    if (!s) return;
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

bool AnimationEngine::HasAnimation(const std::string& animName) const {
    if (_animationSets.empty()) return false;
    return _animationSets.front()._swapDict.count(animName) > 0;
}

std::string AnimationEngine::GetSwapAnimation(const std::string& name) const {
    const AnimationSet* set = CurrentAnimationSet();
    if (!set) return name;
    auto it = set->_swapDict.find(name);
    return it == set->_swapDict.end() ? name : it->second;
}

bool AnimationEngine::HasSwapAnimation(const std::string& name) const {
    const AnimationSet* set = CurrentAnimationSet();
    return set && set->_swapDict.count(name) > 0;
}

bool AnimationEngine::IsPlaying(const std::string& name) const {
    return ExtensionSkeletonAnimation::IsPlaying(_skeletonAnimation.Get(), GetSwapAnimation(name));
}

void AnimationEngine::ForgetResolvedNames() {
    for (ResolvedName& r : _resolved) r = ResolvedName{};
}

const AnimationEngine::ResolvedName& AnimationEngine::Resolve(const std::string& name) {
    for (const ResolvedName& r : _resolved)
        if (r.set == _currentAnimationSet && r.name == name) return r;
    ResolvedName& r = _resolved[_nextResolved];
    _nextResolved = (_nextResolved + 1) % kResolvedNames;
    r.name = name;
    r.set = _currentAnimationSet;
    r.known = _animationLookup.count(name) > 0;
    r.swapped = GetSwapAnimation(name);
    r.run = r.swapped.find("run") != std::string::npos;
    return r;
}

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

void AnimationEngine::ForceChangeAnimation(const std::string& name, bool loop) {
    const ResolvedName& resolved = Resolve(name);
    if (!resolved.known) return;
    // A copy: what the skeleton tells of the change may ask for other names.
    const std::string swapped = resolved.swapped;
    ApplyRunSpeed(resolved.run);
    ExtensionSkeletonAnimation::ChangeAnimation(_skeletonAnimation.Get(), swapped, loop);
}

bool AnimationEngine::EnsureSetAnimation(const std::string& name, bool loop) {
    if (_lock) return true;
    return ForceEnsureSetAnimation(name, loop);
}

bool AnimationEngine::ForceEnsureSetAnimation(const std::string& name, bool loop) {
    const ResolvedName& resolved = Resolve(name);
    if (!resolved.known) return true;
    const std::string swapped = resolved.swapped;
    ApplyRunSpeed(resolved.run);
    return ExtensionSkeletonAnimation::EnsureSetAnimation(_skeletonAnimation.Get(), swapped, loop);
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::AnimationEngine);
