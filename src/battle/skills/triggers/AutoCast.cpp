/*
 * Casts a skill from Update, first waiting out the delay and then trying on each unlocked frame
 * until the use limit is reached. The delay timer and the use count are not reset on enable; only
 * the started flag is.
 */
#include "battle/skills/triggers/AutoCast.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"

namespace Framework::Skills {

using Character::BattleEvents;

void AutoCast::Fields(engine::FieldVisitor& f) {
    f("_startingDelay", _startingDelay);
    f("_numberOfUse", _numberOfUse);
}

void AutoCast::Awake() {
    TriggerBase::Awake();
    if (BaseSkill* skill = Skill()) skill->SetAutoCast(true);
}

void AutoCast::OnEnable() {
    _start = false;
}

void AutoCast::Start() {
    // Without a delay the first Update can already cast. After a later enable clears the flag,
    // Update needs one extra frame to set it again.
    if (_startingDelay <= 0) _start = true;
}

void AutoCast::Update() {
    BaseSkill* skill = Skill();
    Character::ISkillEngine* scheduler = Scheduler();
    if (!skill || !scheduler || scheduler->IsLocked() || skill->IsLocked()) return;
    if (_numberOfUse >= 1 && _useCount >= _numberOfUse) return;
    if (!_start) {
        _delayTimer += engine::Time::deltaTime();
        if (_delayTimer >= _startingDelay) {
            _start = true;
            _delayTimer = 0;
        }
        return;
    }
    if (skill->LockOtherSkill()) {
        if (scheduler->CastSkillById(skill->Id())) ++_useCount;
    } else {
        // Cast's outcome is read from IsExecuting, so an attempt that leaves the skill idle does
        // not use up the limit.
        skill->Cast();
        if (skill->IsExecuting()) ++_useCount;
    }
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::AutoCast);
