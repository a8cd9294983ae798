/*
 * Three components that hand out statuses, each with its own trigger: a battle-wide HIT event, a
 * health check on each update, and the hit event of another skill. The two skills subscribe when
 * enabled and unsubscribe when disabled, while the health component polls and keeps a flag so that
 * it acts once.
 */
#include "battle/skills/buffs/StatusSkills.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IHealth.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/IHitTargetSkill.h"
#include "battle/tasks/nodes/StatusGiving.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Skills {

using Character::BattleEvents;

// --- StatusShield

void StatusShield::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_statuses", _statuses);
    f("_onlyNormalAttack", _onlyNormalAttack);
    f("_radius", _radius);
}

void StatusShield::EngineEnable() {
    BaseSkill::EngineEnable();
    BattleEvents::Listen(BattleEvents::Key::HIT, BattleEvents::HitHandler(this, &StatusShield::OnHit));
}

void StatusShield::EngineDisable() {
    BaseSkill::EngineDisable();
    BattleEvents::Unlisten(BattleEvents::Key::HIT, BattleEvents::HitHandler(this, &StatusShield::OnHit));
}

void StatusShield::OnHit(Character::Actor* attacker, int targetId, int skillId) {
    Character::Actor* caster = Caster();
    // The HIT event reports hits on anyone and the listener stays on between casts, so the target
    // id and IsExecuting narrow it to hits on this caster during the skill.
    if ((skillId != BASIC_ATTACK && _onlyNormalAttack) || IsLocked() || !attacker || !IsExecuting() ||
        !caster || targetId != caster->gameObject()->GetInstanceID())
        return;
    // Squared lengths spare a square root. With _radius 3, an attacker offset by (2, 2, 0) gives 8
    // against 9 and is answered, while (3, 1, 0) gives 10 and is not. A radius of 0 or less means
    // no distance limit.
    if (_radius > 0 &&
        (attacker->CachedTransform()->position() - caster->CachedTransform()->position()).SqrMagnitude() >
            _radius * _radius)
        return;
    Tasks::StatusGiving::Give(attacker->StatusEngine(), caster->gameObject(),
                              caster->gameObject()->GetInstanceID(), _statuses);
}

// --- StatusOnHealthBelow

void StatusOnHealthBelow::Fields(engine::FieldVisitor& f) {
    f("_threshold", _threshold);
    f("_statuses", _statuses);
}

void StatusOnHealthBelow::Awake() {
    _actor = gameObject()->GetInterfaceInParent<Character::Actor>(true);
}

void StatusOnHealthBelow::OnEnable() {
    _active = false;
}

void StatusOnHealthBelow::Update() {
    if (_active) return;
    Character::Actor* actor = _actor.Get();
    // Health that is not ready, or a maximum of zero that would break the division, leaves _active
    // false, so the check runs again on the next update.
    if (!actor || !actor->Health() || actor->Health()->MaxHealth() <= 0) return;
    if (actor->Health()->CurrentHealth() / actor->Health()->MaxHealth() > _threshold) return;
    // Only OnEnable clears this flag, so healing above the threshold and falling again gives
    // nothing more.
    _active = true;
    Tasks::StatusGiving::Give(actor->StatusEngine(), gameObject(), gameObject()->GetInstanceID(), _statuses);
}

// --- IronWill

void IronWill::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_boneChain", _boneChain);
    f("_status", _status);
}

void IronWill::EngineEnable() {
    BaseSkill::EngineEnable();
    Follow();
}

void IronWill::EngineDisable() {
    BaseSkill::EngineDisable();
    Unfollow();
}

void IronWill::SetBoneChain(BaseSkill* chain) {
    _boneChain = chain;
    // While disabled and not subscribed, the new chain is only stored; EngineEnable follows it
    // later.
    if (_subscribed || isActiveAndEnabled()) Follow();
}

void IronWill::Follow() {
    // Dropping the old subscription first keeps at most one listener, however often Follow is
    // called.
    Unfollow();
    if (auto* chain = dynamic_cast<IHitTargetSkill*>(_boneChain.Get())) {
        chain->OnHitTarget().AddListener(this, &IronWill::OnChainHit);
        _subscribed = _boneChain.Get();
    }
}

void IronWill::Unfollow() {
    // The chain subscribed to, even when another has been set since.
    if (auto* chain = dynamic_cast<IHitTargetSkill*>(_subscribed.Get()))
        chain->OnHitTarget().RemoveListener(this, &IronWill::OnChainHit);
    _subscribed = nullptr;
}

void IronWill::OnChainHit(Character::Actor*) {
    Character::Actor* caster = Caster();
    engine::GameObject* status = _status.Get();
    if (caster && status)
        caster->StatusEngine()->AddStatus(gameObject(), gameObject()->GetInstanceID(), status, false);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::StatusShield);
ENGINE_COMPONENT(Framework::Skills::StatusOnHealthBelow);
ENGINE_COMPONENT(Framework::Skills::IronWill);
