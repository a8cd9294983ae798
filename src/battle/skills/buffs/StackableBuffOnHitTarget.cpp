/*
 * Counts the holder's hits with one skill through the battle-wide HIT event and turns the count
 * into the value of a single modifier. The listener lives from awake to destroy, so OnHit filters
 * out hits that arrive while the status is not running. OnBegin adds the modifier once, OnHit only
 * changes its value, and OnFinish removes it.
 */
#include "battle/skills/buffs/StackableBuffOnHitTarget.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "engine/Reflection.h"
#include "framework/attributes/AttributeGroup.h"

namespace Framework::Skills {

using Character::BattleEvents;

void StackableBuffOnHitTarget::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_skillId", _skillId);
    f("_maxBuffStack", _maxBuffStack);
    f("_buffPercentage", _buffPercentage);
    f("_buffData", _buffData);
}

void StackableBuffOnHitTarget::EngineAwake() {
    ActorStatus::EngineAwake();
    if (_listening) return;
    BattleEvents::Listen(BattleEvents::Key::HIT,
                         BattleEvents::HitHandler(this, &StackableBuffOnHitTarget::OnHit));
    _listening = true;
}

void StackableBuffOnHitTarget::OnDestroy() {
    if (_listening)
        BattleEvents::Unlisten(BattleEvents::Key::HIT,
                               BattleEvents::HitHandler(this, &StackableBuffOnHitTarget::OnHit));
    _listening = false;
    ActorStatus::OnDestroy();
}

void StackableBuffOnHitTarget::OnBegin(Character::Actor& actor) {
    _currentStack = 0;
    if (auto* group = actor.Attribute()) group->AddModifier(_buffData.AttributeName(), _buffData.Modifier());
}

void StackableBuffOnHitTarget::OnHit(Character::Actor* attacker, int, int skillId) {
    // A hit at the maximum stops here too, so it neither adds a stack nor renews the duration.
    if (!IsRunning() || _currentStack >= _maxBuffStack || !attacker || attacker != Holder() ||
        skillId != _skillId)
        return;
    ++_currentStack;
    // The value is recomputed from the count, not added up: with _buffPercentage 0.5, the third
    // hit sets 1.5.
    _buffData.SetValue(_buffPercentage * static_cast<float>(_currentStack));
    ResetDuration();
}

void StackableBuffOnHitTarget::OnFinish(Character::Actor& actor) {
    _currentStack = 0;
    _buffData.SetValue(0);
    if (auto* group = actor.Attribute())
        group->RemoveModifier(_buffData.AttributeName(), _buffData.Modifier());
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::StackableBuffOnHitTarget);
