/*
 * Three independent components that act on battle events. BuffOnHit and IncreaseChanceOnKill
 * compare the event's actor and skill id with their own skill, BuffUsingSacrificeHealth compares
 * the object id with its actor, and events about others are dropped. Each ties its listening to a
 * pair of engine callbacks: Awake and OnDestroy for the first, OnEnable and OnDisable for the
 * other two.
 */
#include "battle/skills/buffs/BuffComponents.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/triggers/CastOnHit.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Skills {

using BrackwynGames::Attributes::AttributeModifier;
using BrackwynGames::Attributes::AttributeModType;
using Character::BattleEvents;

// --- BuffOnHit

void BuffOnHit::Fields(engine::FieldVisitor& f) {
    f("_status", _status);
}

void BuffOnHit::Awake() {
    _skill = gameObject()->GetInterface<BaseSkill>();
    // The flag keeps a second Awake from listening again, so one hit is not answered twice.
    if (_listening) return;
    BattleEvents::Listen(BattleEvents::Key::HIT, BattleEvents::HitHandler(this, &BuffOnHit::OnHit));
    _listening = true;
}

void BuffOnHit::OnDestroy() {
    if (_listening)
        BattleEvents::Unlisten(BattleEvents::Key::HIT, BattleEvents::HitHandler(this, &BuffOnHit::OnHit));
    _listening = false;
}

void BuffOnHit::OnHit(Character::Actor* attacker, int, int skillId) {
    BaseSkill* skill = _skill.Get();
    // Hits by other actors and by the caster's other skills arrive here too, so both attacker and
    // skill id must match. A late hit, after the skill has stopped executing, gives nothing.
    if (!skill || !skill->IsExecuting() || !attacker || attacker != skill->Caster() || skillId != skill->Id())
        return;
    if (engine::GameObject* status = _status.Get())
        attacker->StatusEngine()->AddStatus(attacker->gameObject(), gameObject()->GetInstanceID(), status,
                                            false);
}

// --- BuffUsingSacrificeHealth

void BuffUsingSacrificeHealth::Fields(engine::FieldVisitor& f) {
    f("_damageDealer", _damageDealer);
    f("_percentage", _percentage);
}

void BuffUsingSacrificeHealth::Awake() {
    _actor = gameObject()->GetInterfaceInParent<Character::Actor>(true);
    // OnSacrificeHealth uses the modifier unchecked, so it must exist before the listening starts.
    _mod = std::make_shared<AttributeModifier>(0.0f, AttributeModType::Flat);
}

void BuffUsingSacrificeHealth::OnEnable() {
    BattleEvents::Listen(
        BattleEvents::Key::SACRIFICE_HEALTH,
        BattleEvents::HealthChangeHandler(this, &BuffUsingSacrificeHealth::OnSacrificeHealth));
}

void BuffUsingSacrificeHealth::OnDisable() {
    BattleEvents::Unlisten(
        BattleEvents::Key::SACRIFICE_HEALTH,
        BattleEvents::HealthChangeHandler(this, &BuffUsingSacrificeHealth::OnSacrificeHealth));
}

// Only health paid by this component's own actor counts. With a percentage of 0.2, paying 50 gives
// a bonus of 10, and paying 30 afterwards makes it 6, not 16.
void BuffUsingSacrificeHealth::OnSacrificeHealth(int id, float amount) {
    Character::Actor* actor = _actor.Get();
    Damage::DamageDealer* dealer = _damageDealer.Get();
    if (!actor || !dealer || id != actor->gameObject()->GetInstanceID()) return;
    // The bonus follows the latest sacrifice: the one modifier sits on the source once and only its value
    // changes, so sacrifices never add up into an ever-growing bonus.
    _mod->SetValue(_percentage * amount);
    if (!_applied) {
        dealer->Source().AddModifier(_mod);
        _applied = true;
    }
}

// --- IncreaseChanceOnKill

void IncreaseChanceOnKill::Fields(engine::FieldVisitor& f) {
    f("_skill", _skill);
    f("_castOnHit", _castOnHit);
    f("_increaseChancePerKill", _increaseChancePerKill);
}

void IncreaseChanceOnKill::OnEnable() {
    BattleEvents::Listen(BattleEvents::Key::KILLED_BY,
                         BattleEvents::ActorsSkillHandler(this, &IncreaseChanceOnKill::OnKilledBy));
    if (CastOnHit* trigger = _castOnHit.Get())
        if (BaseSkill* triggered = trigger->Skill()) {
            triggered->OnCastingEvent().AddListener(this, &IncreaseChanceOnKill::OnTriggeredCast);
            // Kept so that OnDisable removes the listener from this very skill, even if the
            // trigger holds another by then.
            _listenedSkill = triggered;
        }
}

void IncreaseChanceOnKill::OnDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::KILLED_BY,
                           BattleEvents::ActorsSkillHandler(this, &IncreaseChanceOnKill::OnKilledBy));
    if (BaseSkill* triggered = _listenedSkill.Get())
        triggered->OnCastingEvent().RemoveListener(this, &IncreaseChanceOnKill::OnTriggeredCast);
    _listenedSkill = nullptr;
}

void IncreaseChanceOnKill::Start() {
    // Read once at the start, because later the trigger may hold a raised chance from which the
    // base could not be told.
    if (CastOnHit* trigger = _castOnHit.Get()) _baseChance = trigger->Chance();
}

void IncreaseChanceOnKill::OnKilledBy(Character::Actor*, Character::Actor* killer, int skillId) {
    BaseSkill* skill = _skill.Get();
    CastOnHit* trigger = _castOnHit.Get();
    // A locked or ignored skill gathers nothing from its kills.
    if (!skill || !trigger || skill->IsLocked() || skill->Ignore()) return;
    if (!killer || killer != skill->Caster() || skillId != skill->Id()) return;
    _chance += _increaseChancePerKill;
    // With a base of 0.1 and 0.05 per kill, three kills give 0.25. Only the value handed to the
    // trigger is clamped; _chance itself may grow past 1.
    trigger->SetChance(std::clamp(_chance + _baseChance, 0.0f, 1.0f));
}

void IncreaseChanceOnKill::OnTriggeredCast() {
    BaseSkill* skill = _skill.Get();
    CastOnHit* trigger = _castOnHit.Get();
    if (!skill || !trigger || skill->IsLocked() || skill->Ignore()) return;
    // The gathered part has to go together with the trigger's chance: if _chance were left as it
    // was, the next kill would bring the whole old bonus back.
    trigger->SetChance(_baseChance);
    _chance = 0;
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::BuffOnHit);
ENGINE_COMPONENT(Framework::Skills::BuffUsingSacrificeHealth);
ENGINE_COMPONENT(Framework::Skills::IncreaseChanceOnKill);
