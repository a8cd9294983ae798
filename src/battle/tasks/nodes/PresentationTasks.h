#pragma once
// The presentation nodes: each changes how the skill looks or sounds when it begins and completes (the
// fade waits for its tween).
#include <functional>
#include <string>
#include <vector>

#include "battle/tasks/IStopHandler.h"
#include "battle/tasks/SkillTask.h"
#include "battle/tasks/Task.h"
#include "battle/tasks/nodes/FlagTask.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
class Transform;
}  // namespace engine
namespace Framework::Character {
class Actor;
class AnimationEngine;
}  // namespace Framework::Character

namespace Framework::Tasks {

using PlainNode = BrackwynGames::TaskManagement::Task;

class ResetAnimation : public PlainNode {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::SkeletonAnimation> _skeleton;
};

class SetAnimationLock : public FlagTask {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Apply() override;

private:
    bool _lock = false;
};

class SetAnimationTimeScale : public PlainNode, public IStopHandler {
public:
    void Begin() override;
    void OnStop() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
    float _timeScale = 1;
};

class ChangeAnimationSet : public PlainNode {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<Character::AnimationEngine> _animationEngine;
    std::string _setKeyword;
};

class ChangeSpriteTask : public PlainNode {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::SpriteRenderer> _renderer;
    std::string _sprite;
};

// Fades the caster's skeleton from its alpha to opacity over duration seconds (the tween bound to the
// task); done runs when the fade ends. The tween's id, for the task to cancel it.
int FadeSkeleton(SkillTask& task, Character::Actor& caster, float opacity, float duration,
                 std::function<void()> done);

class SetGraphicAlpha : public SkillTask {
public:
    void Begin() override;
    void End() override;
    void Interrupt() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    float _duration = 0;
    float _opacity = 1;
    int _id = 0;
};

class PlaySound : public PlainNode {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    std::string _customEventName = "CustomSound";
    engine::Ref<engine::Transform> _originTransform;
};

class ShakeCamera : public PlainNode {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    float _duration = 0.2f;
    engine::Vector2 _strength{};
};

class ShakeCameraPreset : public PlainNode {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    int _presetId = 0;
};

class SpawnEffectToAllies : public SkillTask {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::GameObject> _bulletTemplate;
    engine::Ref<engine::Transform> _spawnPoint;
};

}  // namespace Framework::Tasks
