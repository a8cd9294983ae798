/*
 * Counts hits on the caster and, at the configured number, fires the skill, the event list and the
 * spawned skills together. While enabled it listens for hits and, if a status is required, for
 * status changes, which keep _isInStatus up to date for OnHit to read.
 */
#include "battle/skills/triggers/CastOnHit.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "framework/util/MathUtils.h"

namespace Framework::Skills {

using Character::BattleEvents;

void CastOnHit::Fields(engine::FieldVisitor& f) {
    f("_whileInStatus", _whileInStatus);
    f("_triggerStatus", _triggerStatus);
    f("_hitNumberPeriod", _hitNumberPeriod);
    f("_chance", _chance);
    f("_taskRunners", _taskRunners);
    f("_onCasting", _onCasting);
    TriggerBase::Fields(f);
}

void CastOnHit::OnEnable() {
    _isInStatus = false;
    _hitCounter = 0;
    BattleEvents::Listen(BattleEvents::Key::HIT, BattleEvents::HitHandler(this, &CastOnHit::OnHit));
    if (_whileInStatus) {
        BattleEvents::Listen(BattleEvents::Key::ADD_STATUS,
                             BattleEvents::StatusHandler(this, &CastOnHit::OnAddStatus));
        BattleEvents::Listen(BattleEvents::Key::REMOVE_STATUS,
                             BattleEvents::StatusHandler(this, &CastOnHit::OnRemoveStatus));
    }
}

void CastOnHit::OnDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::HIT, BattleEvents::HitHandler(this, &CastOnHit::OnHit));
    // Removed whatever _whileInStatus says now, so changing that flag while enabled leaves no
    // handler behind.
    BattleEvents::Unlisten(BattleEvents::Key::ADD_STATUS,
                           BattleEvents::StatusHandler(this, &CastOnHit::OnAddStatus));
    BattleEvents::Unlisten(BattleEvents::Key::REMOVE_STATUS,
                           BattleEvents::StatusHandler(this, &CastOnHit::OnRemoveStatus));
}

void CastOnHit::OnAddStatus(engine::GameObject* owner, Status::BaseStatus* status) {
    Character::Actor* caster = Caster();
    if (!Skill() || !caster || !status || owner != caster->gameObject()) return;
    if (status->TypeName() == _triggerStatus) _isInStatus = true;
}

void CastOnHit::OnRemoveStatus(engine::GameObject* owner, Status::BaseStatus* status) {
    Character::Actor* caster = Caster();
    if (!Skill() || !caster || !status || owner != caster->gameObject()) return;
    if (status->TypeName() != _triggerStatus) return;
    // The caster may carry the same kind more than once, so the flag falls only when no other
    // instance is left. The one being removed is skipped because it may still be in the list.
    for (const auto& s : caster->StatusEngine()->Statuses())
        if (s && s.Get() != status && s->TypeName() == _triggerStatus) return;
    _isInStatus = false;
}

void CastOnHit::OnHit(Character::Actor*, int targetId, int) {
    BaseSkill* skill = Skill();
    Character::ISkillEngine* scheduler = Scheduler();
    // Hits taken while the skill cannot be cast or the scheduler is locked do not count.
    if (!skill || !skill->CanCast() || !scheduler || scheduler->IsLocked()) return;
    if (targetId != CasterObjectId()) return;
    // Rolled for each hit before counting, not once per cast: with chance 0.5 and period 3, a cast
    // takes six hits on average.
    if (!BrackwynGames::Util::MathUtils::RandomBoolean(_chance)) return;
    if (_whileInStatus && !_isInStatus) return;
    if (++_hitCounter != _hitNumberPeriod) return;
    // Cleared before casting, so a hit raised during the cast starts a new count.
    _hitCounter = 0;
    BattleEvents::CastOnHit(Caster(), CasterObjectId());
    // The result is not checked; the event list and spawned skills follow even if the scheduler
    // refuses.
    scheduler->CastSkillById(skill->Id());
    _onCasting.Invoke();
    CastSpawnedSkills(_taskRunners);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::CastOnHit);
