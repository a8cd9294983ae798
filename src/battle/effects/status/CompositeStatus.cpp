/*
 * Starts, lengthens and ends a group of statuses together on one unit. OnBegin keeps a reference
 * to each instance it adds, IncreaseDuration uses those references, and OnFinish works from the
 * unit's status list by source id instead.
 */
#include "battle/effects/status/CompositeStatus.h"

#include <typeinfo>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/effects/status/SkillLocks.h"
#include "battle/effects/status/Zombie.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Status {

using Character::Actor;

void CompositeStatus::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_subStatuses", _subStatuses);
}

void CompositeStatus::OnBegin(Actor& actor) {
    _runtimeStatuses.assign(_subStatuses.size(), nullptr);
    Character::IStatusEngine* engine = actor.StatusEngine();
    for (size_t i = 0; i < _subStatuses.size(); ++i) {
        BaseStatus* s = engine->AddStatus(SourceObject(), SourceId, _subStatuses[i].Get(), false);
        // A refused status leaves its slot empty, so the indexes still match _subStatuses.
        if (!s) continue;
        s->SetDuration(Duration());
        s->SetIgnoreDuration(IgnoreDuration());
        _runtimeStatuses[i] = s;
        // Matches Zombie exactly; a class derived from it does not trigger the broadcast.
        if (typeid(*s) == typeid(Zombie))
            BrackwynGames::EventSystem::Messenger::Broadcast<>(
                BrackwynGames::EventSystem::EventKey::SHIMON_SOUL_CONTROL);
    }
}

void CompositeStatus::IncreaseDuration(float amount) {
    ActorStatus::IncreaseDuration(amount);
    // A member that has already ended is not lengthened.
    for (const auto& ref : _runtimeStatuses)
        if (BaseStatus* s = ref.Get(); s && s->IsRunning()) s->IncreaseDuration(amount);
}

void CompositeStatus::OnFinish(Actor& actor) {
    // ClearStatus can change the engine's list, so the loop runs over a copy. The bundle skips
    // itself because it is already ending.
    Character::IStatusEngine* engine = actor.StatusEngine();
    // Every other status of this source goes, the sub-statuses and anything else given under it.
    for (const auto& ref : std::vector<engine::Ref<BaseStatus>>(engine->Statuses()))
        if (BaseStatus* s = ref.Get(); s && s != this && s->SourceId == SourceId)
            engine->ClearStatus(s, false);
    // Drops the references so that a later IncreaseDuration cannot reach instances that have since
    // been put to another use.
    _runtimeStatuses.clear();
}

void Break::OnBegin(Actor& actor) {
    CompositeStatus::OnBegin(actor);
    SkillLocks::SetCooldownTimersRunning(actor, false);
}

// Cooldowns resume only after the bundle's statuses have been cleared.
void Break::OnFinish(Actor& actor) {
    CompositeStatus::OnFinish(actor);
    SkillLocks::SetCooldownTimersRunning(actor, true);
}

}  // namespace Framework::Status

ENGINE_COMPONENT(Framework::Status::CompositeStatus);
ENGINE_COMPONENT(Framework::Status::Break);
