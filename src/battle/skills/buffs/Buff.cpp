/*
 * A cast blocks movement and then takes one of three paths. Without a casting animation the
 * statuses go out and the skill ends at once; with an animation but no event name they go out at
 * once and the animation plays on; with both, OnAnimationEvent gives them. GiveStatuses does the
 * handing out for all three, and OnExit lifts the block.
 */
#include "battle/skills/buffs/Buff.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/effects/status/MotionStatuses.h"
#include "battle/tasks/nodes/StatusGiving.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Skills {

void Buff::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_eventName", _eventName);
    f("_effect", _effect);
    f("_selfBuff", _selfBuff);
    f("_targetEnemy", _targetEnemy);
    f("_radius", _radius);
    f("_usingTagFilter", _usingTagFilter);
    f("_tag", _tag);
    f("_usingIdFilter", _usingIdFilter);
    f("_targetId", _targetId);
    f("_statuses", _statuses);
}

Status::BaseStatus* Buff::GetStatus(int index) const {
    // The index is checked while still signed, as a negative one would turn into a huge size_t in
    // the conversion below.
    if (index < 0 || index >= static_cast<int>(_statuses.size())) return nullptr;
    engine::GameObject* t = _statuses[static_cast<size_t>(index)].Get();
    return t ? t->GetInterface<Status::BaseStatus>() : nullptr;
}

void Buff::OnCasting() {
    BaseSkill::OnCasting();
    BlockCasterMovement(true);
    if (!CastingAnimation().empty()) {
        if (_eventName.empty()) GiveStatuses();
        return;
    }
    GiveStatuses();
    SetIsExecuting(false);
}

void Buff::OnAnimationEvent() {
    // An event that arrives once the skill is no longer executing must give nothing.
    if (IsExecuting()) GiveStatuses();
}

void Buff::OnExecuting() {
    BaseSkill::OnExecuting();
    // Without an animation OnCasting has already ended the skill, so there is nothing to wait for.
    if (!CastingAnimation().empty()) WaitForCastingAnimation();
}

void Buff::OnExit() {
    BaseSkill::OnExit();
    Character::Actor* caster = Caster();
    if (!caster) return;
    Character::IStatusEngine* statuses = caster->StatusEngine();
    // A status that blocks movement keeps its hold; lifting the block regardless would free the
    // caster while that status still lasts.
    if (!statuses->HasStatusWithTag(Status::StatusTag::BLOCK_MOVEMENT))
        caster->MovementEngine()->SetBlockMovement(false);
    if (!statuses->HasStatus<Status::Rage>()) caster->BackToDefaultState();
}

void Buff::GiveStatuses() {
    Character::Actor* caster = Caster();
    if (!caster) return;
    if (engine::GameObject* effect = _effect.Get())
        BrackwynGames::Pooling::PoolFactory::Spawn(effect, transform()->position(),
                                                   engine::Quaternion::Identity());
    engine::GameObject* source = caster->gameObject();
    // The id is that of the skill's own object while the source is the caster's, so two skills on
    // separate objects hand out under different ids even with the same caster.
    const int sourceId = gameObject()->GetInstanceID();
    if (_selfBuff) {
        Tasks::StatusGiving::Give(caster->StatusEngine(), source, sourceId, _statuses);
        return;
    }
    // A copy: a status given here may change who is in sight.
    const Character::ActorList receivers =
        _targetEnemy ? caster->TargetFinder()->InSightEnemy() : caster->TargetFinder()->InSightAllies();
    const engine::Vector3 at = caster->CachedTransform()->position();
    for (const auto& ref : receivers) {
        Character::Actor* actor = ref.Get();
        if (!actor) continue;
        if (actor != caster) {
            // When both filters are on, an actor has to pass both.
            if (_usingIdFilter && actor->Id() != _targetId) continue;
            if (_usingTagFilter && !actor->gameObject()->CompareTag(_tag)) continue;
            // With a radius of 3 an actor 4 away is skipped, as 16 exceeds 9; one exactly 3 away
            // still receives.
            if ((actor->CachedTransform()->position() - at).SqrMagnitude() > _radius * _radius) continue;
        }
        Tasks::StatusGiving::Give(actor->StatusEngine(), source, sourceId, _statuses);
    }
}

void Buff::BuffDuration(float percentage, TemplateScaling& scaling, const void* source) {
    Tasks::StatusGiving::ScaleDurations(_statuses, percentage, scaling, source);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::Buff);
