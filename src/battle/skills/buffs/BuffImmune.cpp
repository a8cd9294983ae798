/*
 * Gives one ally at a time an immunity it lacks. OnCasting looks for an ally only while
 * _currentAlly is empty, and ends the skill at once when it finds none or already holds one;
 * otherwise the skill runs until its casting animation is done. OnHealthZero frees the place when
 * that ally falls, and clears what the caster gave it when the caster falls.
 */
#include "battle/skills/buffs/BuffImmune.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/effects/status/ImmunityStatuses.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "framework/util/MathUtils.h"

namespace Framework::Skills {

using Character::BattleEvents;

void BuffImmune::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_immunePhysicsDamage", _immunePhysicsDamage);
    f("_immuneMagicDamage", _immuneMagicDamage);
}

void BuffImmune::EngineEnable() {
    BaseSkill::EngineEnable();
    BattleEvents::Listen(BattleEvents::Key::HEALTH_ZERO,
                         BattleEvents::ObjectIdHandler(this, &BuffImmune::OnHealthZero));
}

void BuffImmune::EngineDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::HEALTH_ZERO,
                           BattleEvents::ObjectIdHandler(this, &BuffImmune::OnHealthZero));
    BaseSkill::EngineDisable();
}

void BuffImmune::OnCasting() {
    BaseSkill::OnCasting();
    BlockCasterMovement(false);
    if (!_currentAlly) {
        if (Character::Actor* ally = FoundBuffableAlly()) {
            // Remembered beyond the end of this cast, so later casts give nothing while this ally
            // is held.
            _currentAlly = ally;
            return;
        }
    }
    SetIsExecuting(false);
}

Character::Actor* BuffImmune::FoundBuffableAlly() {
    Character::Actor* caster = Caster();
    if (!caster) return nullptr;
    const Character::ActorList allies = caster->TargetFinder()->InSightAllies();
    for (const auto& ref : allies) {
        Character::Actor* ally = ref.Get();
        // The caster is passed over, so it cannot become its own receiver.
        if (!ally || ally == caster) continue;
        Character::IStatusEngine* statuses = ally->StatusEngine();
        const bool physical = statuses->HasStatus<Status::ImmunePhysicalDamage>();
        const bool magical = statuses->HasStatus<Status::ImmuneMagicalDamage>();
        // An ally with both immunities has nothing to gain; the search goes on and takes the first
        // one that lacks at least one.
        if (physical && magical) continue;
        engine::GameObject* give = nullptr;
        // An ally with the physical immunity gets the magical one and the other way round; only
        // for an ally with neither is it an even draw.
        if (physical)
            give = _immuneMagicDamage.Get();
        else if (magical)
            give = _immunePhysicsDamage.Get();
        else
            give = BrackwynGames::Util::MathUtils::RandomBoolean(0.5f) ? _immunePhysicsDamage.Get()
                                                                       : _immuneMagicDamage.Get();
        // The status is given under the caster's id, and OnHealthZero clears by that same id, so
        // the two calls must stay alike.
        if (give)
            statuses->AddStatus(caster->gameObject(), caster->gameObject()->GetInstanceID(), give, false);
        return ally;
    }
    return nullptr;
}

void BuffImmune::OnExecuting() {
    BaseSkill::OnExecuting();
    WaitForCastingAnimation();
}

void BuffImmune::OnExit() {
    BaseSkill::OnExit();
    Character::Actor* caster = Caster();
    if (!caster) return;
    // Undoes the block that OnCasting set.
    caster->MovementEngine()->SetBlockMovement(false);
    caster->BackToDefaultState();
}

void BuffImmune::OnHealthZero(int id) {
    Character::Actor* ally = _currentAlly.Get();
    if (!ally) {
        _currentAlly = nullptr;
        return;
    }
    // The event carries just an object id, so it is compared with the ally first and the caster
    // after; the fall of anyone else changes nothing.
    if (id == ally->gameObject()->GetInstanceID()) {
        _currentAlly = nullptr;
        return;
    }
    Character::Actor* caster = Caster();
    if (caster && id == caster->gameObject()->GetInstanceID())
        ally->StatusEngine()->ClearStatuses(caster->gameObject()->GetInstanceID(), false);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::BuffImmune);
