/*
 * Runs the steps that change a skill's animation, sprite, opacity, sound, camera or effects. Most
 * act inside Begin and complete there, skipping the change when the object they need is absent. A
 * timed opacity change instead starts a tween through FadeSkeleton, keeps its id, and completes
 * from the callback; End and Interrupt use that id to cancel it. The camera steps share one
 * lookup.
 */
#include "battle/tasks/nodes/PresentationTasks.h"

#include "battle/actors/Actor.h"
#include "battle/actors/AnimationEngine.h"
#include "battle/actors/BattleAudio.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/projectiles/Bullet2D.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/camera/FollowCamera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Tasks {

namespace {
// Returns null when there is no current engine or no follow camera, so callers must check the
// result. The search runs on each call and nothing is cached.
engine::FollowCamera* Camera() {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    return e ? e->FindObjectOfType<engine::FollowCamera>() : nullptr;
}
}  // namespace

void ResetAnimation::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_skeleton", _skeleton);
}

void ResetAnimation::Begin() {
    Task::Begin();
    if (auto* s = _skeleton.Get()) s->SetToSetupPose();
    SetIsCompleted(true);
}

void SetAnimationLock::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_lock", _lock);
}

void SetAnimationLock::Apply() {
    if (Character::Actor* caster = Caster()) caster->AnimationEngine()->SetLock(_lock);
}

void SetAnimationTimeScale::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_skeletonAnimation", _skeletonAnimation);
    f("_timeScale", _timeScale);
}

void SetAnimationTimeScale::Begin() {
    Task::Begin();
    if (auto* s = _skeletonAnimation.Get()) s->SetTimeScale(_timeScale);
    SetIsCompleted(true);
}

// Applies the same value as Begin, so a stop also leaves the configured time scale on the
// skeleton.
void SetAnimationTimeScale::OnStop() {
    if (auto* s = _skeletonAnimation.Get()) s->SetTimeScale(_timeScale);
}

void ChangeAnimationSet::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_animationEngine", _animationEngine);
    f("_setKeyword", _setKeyword);
}

void ChangeAnimationSet::Begin() {
    Task::Begin();
    if (auto* a = _animationEngine.Get()) a->ChangeAnimationSet(_setKeyword);
    SetIsCompleted(true);
}

void ChangeSpriteTask::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_renderer", _renderer);
    f("_sprite", _sprite);
}

void ChangeSpriteTask::Begin() {
    Task::Begin();
    if (auto* r = _renderer.Get()) r->SetSprite(_sprite);
    SetIsCompleted(true);
}

int FadeSkeleton(SkillTask& task, Character::Actor& caster, float opacity, float duration,
                 std::function<void()> done) {
    // Both lambdas capture this Ref by value and test it, because the tween calls them on later
    // frames, when the actor may be gone. The getter then reports an alpha of 1 and the setter
    // does nothing.
    engine::Ref<Character::Actor> who = &caster;
    return engine::Tweens::Current()
        .To<float>([who] { return who ? who->AnimationEngine()->SkeletonAlpha() : 1.0f; },
                   [who](float a) {
                       if (who) who->AnimationEngine()->SetSkeletonAlpha(a);
                   },
                   opacity, duration)
        .Bind(&task)
        .WhenDone(std::move(done))
        .id();
}

void SetGraphicAlpha::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_duration", _duration);
    f("_opacity", _opacity);
}

void SetGraphicAlpha::Begin() {
    SkillTask::Begin();
    Character::Actor* caster = Caster();
    if (!caster) {
        SetIsCompleted(true);
        return;
    }
    Character::IAnimationEngine* anim = caster->AnimationEngine();
    // Without a positive duration the opacity is set directly and no tween is started.
    if (_duration <= 0) {
        anim->SetSkeletonAlpha(_opacity);
        SetIsCompleted(true);
        return;
    }
    _id = FadeSkeleton(*this, *caster, _opacity, _duration, [this] { SetIsCompleted(true); });
}

// Cancels the fade so that it does not keep changing the alpha after the step has ended.
void SetGraphicAlpha::End() {
    SkillTask::End();
    engine::Tweens::Current().Kill(_id);
}

void SetGraphicAlpha::Interrupt() {
    engine::Tweens::Current().Kill(_id);
    if (Character::Actor* caster = Caster()) caster->AnimationEngine()->SetSkeletonAlpha(_opacity);
    SetIsCompleted(true);
}

void PlaySound::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_customEventName", _customEventName);
    f("_originTransform", _originTransform);
}

void PlaySound::Begin() {
    Task::Begin();
    // Without a wired origin the sound plays at the task's own transform.
    engine::Transform* origin = _originTransform ? _originTransform.Get() : transform();
    Character::BattleAudio::PlayEvent(_customEventName, origin->position());
    SetIsCompleted(true);
}

void ShakeCamera::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_duration", _duration);
    f("_strength", _strength);
}

void ShakeCamera::Begin() {
    Task::Begin();
    if (engine::FollowCamera* cam = Camera()) {
        // Only duration and strength come from the node's fields; the other settings are the same
        // for each shake made here.
        engine::ShakeSettings s;
        s.duration = _duration;
        s.strength = _strength;
        s.vibrato = 10;
        s.randomness = 0.1f;
        s.initialAngle = -1;
        s.smoothness = 0.1f;
        cam->Shake(s);
    }
    SetIsCompleted(true);
}

void ShakeCameraPreset::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_presetId", _presetId);
}

void ShakeCameraPreset::Begin() {
    Task::Begin();
    if (engine::FollowCamera* cam = Camera()) cam->Shake(_presetId);
    SetIsCompleted(true);
}

void SpawnEffectToAllies::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_bulletTemplate", _bulletTemplate);
    f("_spawnPoint", _spawnPoint);
}

// Sends one bullet to each ally in sight, all from the same point: the spawn point if wired,
// otherwise the caster's position. The step completes without waiting for the bullets to arrive.
void SpawnEffectToAllies::Begin() {
    SkillTask::Begin();
    Character::Actor* caster = Caster();
    engine::GameObject* tmpl = _bulletTemplate.Get();
    if (caster && tmpl) {
        engine::Vector3 at = _spawnPoint ? _spawnPoint->position() : caster->CachedTransform()->position();
        // The loop walks a local list, so spawning bullets does not alter what it iterates over.
        const Character::ActorList allies = caster->TargetFinder()->InSightAllies();
        for (const auto& ref : allies) {
            Character::Actor* ally = ref.Get();
            if (!ally) continue;
            auto* bullet = BrackwynGames::Pooling::PoolFactory::Spawn<BrackwynGames::Bullet2D::Bullet2D>(
                tmpl, at, engine::Quaternion::Identity());
            // A failed spawn skips this ally only; the rest still get theirs.
            if (!bullet) continue;
            // The target is assigned before StartBullet so that the bullet already has it when it
            // starts.
            bullet->Target = ally->CachedTransform();
            bullet->StartBullet();
        }
    }
    SetIsCompleted(true);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::ResetAnimation);
ENGINE_COMPONENT(Framework::Tasks::SetAnimationLock);
ENGINE_COMPONENT(Framework::Tasks::SetAnimationTimeScale);
ENGINE_COMPONENT(Framework::Tasks::ChangeAnimationSet);
ENGINE_COMPONENT(Framework::Tasks::ChangeSpriteTask);
ENGINE_COMPONENT(Framework::Tasks::SetGraphicAlpha);
ENGINE_COMPONENT(Framework::Tasks::PlaySound);
ENGINE_COMPONENT(Framework::Tasks::ShakeCamera);
ENGINE_COMPONENT(Framework::Tasks::ShakeCameraPreset);
ENGINE_COMPONENT(Framework::Tasks::SpawnEffectToAllies);
