/*
 * Two flags carry the state from event to event: _firstCast is set while the free cast runs, and
 * _wait while the window after it is open. OnCast suppresses the cooldown, OnExit restores it and
 * opens the window, and Update closes the window by starting the cooldown.
 */
#include "battle/skills/triggers/CastOneMoreTime.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"

namespace Framework::Skills {

using Character::BattleEvents;

void CastOneMoreTime::Fields(engine::FieldVisitor& f) {
    TriggerBase::Fields(f);
    f("_duration", _duration);
}

void CastOneMoreTime::Awake() {
    TriggerBase::Awake();
    if (BaseSkill* skill = Skill()) {
        skill->OnCastingEvent().AddListener(this, &CastOneMoreTime::OnCast);
        skill->OnExitEvent().AddListener(this, &CastOneMoreTime::OnExit);
        // Remembered so that OnDestroy unsubscribes from this same skill even if Skill() would by
        // then find another.
        _listenedSkill = skill;
    }
}

void CastOneMoreTime::OnDestroy() {
    if (BaseSkill* skill = _listenedSkill.Get()) {
        skill->OnCastingEvent().RemoveListener(this, &CastOneMoreTime::OnCast);
        skill->OnExitEvent().RemoveListener(this, &CastOneMoreTime::OnExit);
    }
}

void CastOneMoreTime::OnCast() {
    // A cast inside the window keeps its normal cooldown and leaves _firstCast false, so its exit
    // does not open a new window.
    if (_wait) return;
    if (BaseSkill* skill = Skill()) skill->SetCastNoCooldown(true);
    _firstCast = true;
}

void CastOneMoreTime::OnExit() {
    if (!_firstCast) return;
    _wait = true;
    _firstCast = false;
    if (BaseSkill* skill = Skill()) skill->SetCastNoCooldown(false);
}

void CastOneMoreTime::Update() {
    if (!_wait) return;
    _timer += engine::Time::deltaTime();
    // With _duration 3, a timer at 2.9 and a frame of 0.2 gives 3.1 and closes the window; the
    // extra 0.1 is dropped by the reset to 0.
    if (_timer < _duration) return;
    _timer = 0;
    if (BaseSkill* skill = Skill()) skill->StartCooldown();
    _wait = false;
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::CastOneMoreTime);
