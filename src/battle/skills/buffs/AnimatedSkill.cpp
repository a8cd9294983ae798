/*
 * EngineStart links a handler to the caster's animation events, OnEvent filters them and passes
 * the matching ones to the subclass's OnAnimationEvent, and EngineDestroy cuts the link.
 * Subclasses call WaitForCastingAnimation from their own per-frame step to end the skill.
 */
#include "battle/skills/buffs/AnimatedSkill.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "engine/animation/Event.h"

namespace Framework::Skills {

void AnimatedSkill::EngineStart() {
    BaseSkill::EngineStart();
    if (_eventData) return;  // linked already
    _eventData =
        _events.Link(this, Caster(), _eventName,
                     [this](engine::TrackEntry& entry, const engine::Event& e) { OnEvent(entry, e); });
}

void AnimatedSkill::EngineDestroy() {
    // Done before the base class is torn down, since the handler holds a bare pointer to this
    // object.
    _events.Unsubscribe(this);
    BaseSkill::EngineDestroy();
}

void AnimatedSkill::OnEvent(engine::TrackEntry&, const engine::Event& e) {
    Character::Actor* caster = Caster();
    // Compares the address of the event data, not its name, so only the entry found at start
    // matches.
    if (!caster || !_eventData || e.data != _eventData) return;
    // The same event may sit in other animations of the skeleton, and those must not trigger the
    // skill.
    if (!caster->AnimationEngine()->IsPlaying(CastingAnimation())) return;
    OnAnimationEvent();
}

bool AnimatedSkill::WaitForCastingAnimation() {
    Character::Actor* caster = Caster();
    // Without a casting animation there is nothing to wait for: the unit would stay busy for good.
    if (!caster || CastingAnimation().empty()) {
        SetIsExecuting(false);
        return true;
    }
    if (CasterEvents::Finished(caster, CastingAnimation(), false)) {
        SetIsExecuting(false);
        return true;
    }
    return false;
}

void AnimatedSkill::BlockCasterMovement(bool stopMoving) {
    Character::Actor* caster = Caster();
    if (!caster) return;
    if (stopMoving) caster->MovementEngine()->SetIsMoving(false);
    caster->MovementEngine()->SetBlockMovement(true);
}

}  // namespace Framework::Skills
