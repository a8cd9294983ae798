/*
 * Gives the statuses in Begin, either to the caster or to the actors found around it, and
 * completes at once. Targets around the caster are remembered, because the health event can come
 * long after the step has ended. Giving and clearing both use the instance ID of this task's
 * object as source, which ties the two together.
 */
#include "battle/tasks/nodes/BuffTask.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/TemplateScaling.h"
#include "battle/tasks/nodes/StatusGiving.h"
#include "engine/FieldBounds.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Tasks {

using Character::BattleEvents;

void BuffTask::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_effect", _effect);
    f("_selfBuff", _selfBuff);
    f("_targetEnemy", _targetEnemy);
    engine::Bounded(f, "_targetNumber", _targetNumber, 0, 1000);
    f("_radius", _radius);
    f("_usingTagFilter", _usingTagFilter);
    f("_tag", _tag);
    f("_statuses", _statuses);
}

void BuffTask::EngineAwake() {
    SkillTask::EngineAwake();
    // The flag keeps the handler from being registered twice. Listening lasts from awake to
    // destruction rather than while enabled, so buffs can be taken back after the step is over.
    if (!_listening) {
        BattleEvents::Listen(BattleEvents::Key::HEALTH_ZERO,
                             BattleEvents::ObjectIdHandler(this, &BuffTask::OnHealthZero));
        _listening = true;
    }
    // This is a starting capacity only; Begin records every actor the search returns.
    _buffedTargets.reserve(static_cast<size_t>(std::max(1, _targetNumber)));
}

void BuffTask::OnDestroy() {
    if (_listening)
        BattleEvents::Unlisten(BattleEvents::Key::HEALTH_ZERO,
                               BattleEvents::ObjectIdHandler(this, &BuffTask::OnHealthZero));
    _listening = false;
    SkillTask::OnDestroy();
}

void BuffTask::Begin() {
    SkillTask::Begin();
    Character::Actor* caster = Caster();
    if (!caster) {
        SetIsCompleted(true);
        return;
    }
    if (engine::GameObject* effect = _effect.Get())
        BrackwynGames::Pooling::PoolFactory::Spawn(effect, caster->CachedTransform()->position(),
                                                   engine::Quaternion::Identity());
    // OnHealthZero must use this same ID, or it would not find the statuses given here.
    const int sourceId = gameObject()->GetInstanceID();
    if (_selfBuff) {
        StatusGiving::Give(caster->StatusEngine(), caster->gameObject(), sourceId, _statuses);
    } else {
        // Only the targets of the latest run are remembered.
        _buffedTargets.clear();
        for (const auto& ref :
             StatusGiving::ActorsAround(caster, {_targetEnemy, _radius, _usingTagFilter, _tag})) {
            Character::Actor* target = ref.Get();
            StatusGiving::Give(target->StatusEngine(), caster->gameObject(), sourceId, _statuses);
            _buffedTargets.push_back(target);
        }
    }
    SetIsCompleted(true);
}

void BuffTask::OnHealthZero(int objectId) {
    Character::Actor* caster = Caster();
    // The event carries the ID of whichever object reached zero health, so others than the caster
    // are ignored. Self buffs are not cleared here.
    if (!caster || objectId != caster->gameObject()->GetInstanceID() || _selfBuff) return;
    const int sourceId = gameObject()->GetInstanceID();
    for (const auto& ref : _buffedTargets)
        if (Character::Actor* target = ref.Get()) target->StatusEngine()->ClearStatuses(sourceId, false);
}

void BuffTask::BuffDuration(float percentage, Skills::TemplateScaling& scaling, const void* source) {
    // Works on the task's configured statuses, not on the ones targets already hold.
    StatusGiving::ScaleDurations(_statuses, percentage, scaling, source);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::BuffTask);
