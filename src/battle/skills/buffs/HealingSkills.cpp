/*
 * Sends healing to allies or to a minion's master as health change events, and throws pills as
 * bullets. One skill reacts to damage results and so works outside a cast; the other three do
 * their work in OnCasting. Of those, two end the cast in the same call, while the link skill stays
 * in execution to wait for its animation. Targets come from the caster's target finder or from the
 * minion found at awake, and missing ones are passed over without an error.
 */
#include "battle/skills/buffs/HealingSkills.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/minions/Minion.h"
#include "battle/effects/projectiles/Bullet2D.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/util/MathUtils.h"

namespace Framework::Skills {

using BrackwynGames::Pooling::PoolFactory;
using BrackwynGames::Util::MathUtils;
using Character::BattleEvents;

namespace {
// The actor must not be null, since its object supplies the id the event is addressed to. Callers
// test it first.
void Heal(Character::Actor* actor, float amount) {
    BattleEvents::HealthChange(actor->gameObject()->GetInstanceID(), amount);
}
}  // namespace

// --- HealthAlliesByDamage

void HealthAlliesByDamage::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_range", _range);
}

void HealthAlliesByDamage::EngineEnable() {
    BaseSkill::EngineEnable();
    BattleEvents::Listen(BattleEvents::Key::AFTER_DAMAGE_CALCULATION,
                         BattleEvents::DamageResultHandler(this, &HealthAlliesByDamage::OnDamageResult));
}

// Must name the same key and method as EngineEnable, and runs before the base class disables
// itself.
void HealthAlliesByDamage::EngineDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::AFTER_DAMAGE_CALCULATION,
                           BattleEvents::DamageResultHandler(this, &HealthAlliesByDamage::OnDamageResult));
    BaseSkill::EngineDisable();
}

// Reacts to damage dealt by the caster, whichever skill caused it: the skill id is ignored. The
// amount is not divided, so a hit of 40 with three allies in range sends 40 to each of them.
void HealthAlliesByDamage::OnDamageResult(Character::Actor* attacker, Character::Actor*, float damage, int) {
    Character::Actor* caster = Caster();
    if (!caster || attacker != caster) return;
    const engine::Vector3 at = caster->CachedTransform()->position();
    const Character::ActorList allies = caster->TargetFinder()->InSightAllies();
    for (const auto& ref : allies) {
        Character::Actor* ally = ref.Get();
        // Compares squared lengths, which spares a square root. The edge is included: with a range
        // of 5, an ally exactly 5 away (25 against 25) is healed.
        if (ally && (ally->CachedTransform()->position() - at).SqrMagnitude() <= _range * _range)
            Heal(ally, damage);
    }
}

// --- HealingLinkAround

void HealingLinkAround::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_effect", _effect);
    f("_healingStagePercentages", _healingStagePercentages);
}

// Walks the allies in the order the target finder gives them and pairs each living entry with the
// next share, until the allies or the shares run out.
void HealingLinkAround::OnCasting() {
    BaseSkill::OnCasting();
    Character::Actor* caster = Caster();
    if (!caster) return;
    const Character::ActorList allies = caster->TargetFinder()->InSightAllies();
    // The first share read is the one at index 1. With shares of 0.5, 0.3 and 0.2, the first ally
    // gets 0.3, the second 0.2 and a third nothing; a list of one entry or none heals nobody.
    size_t stage = 1;
    for (const auto& ref : allies) {
        if (stage >= _healingStagePercentages.size()) break;
        Character::Actor* ally = ref.Get();
        // A gone entry heals nobody and takes no share.
        if (!ally) continue;
        if (engine::GameObject* effect = _effect.Get())
            PoolFactory::Spawn(effect, ally->CachedTransform()->position(), engine::Quaternion::Identity());
        // The share is of current health, not of the maximum: an ally at 200 with a share of 0.3
        // gets 60. One without a health part gets zero but still uses up a share.
        const float health = ally->Health() ? ally->Health()->CurrentHealth() : 0;
        Heal(ally, health * _healingStagePercentages[stage]);
        ++stage;
    }
}

// The healing is complete by now; the skill only stays in execution for its animation.
void HealingLinkAround::OnExecuting() {
    BaseSkill::OnExecuting();
    WaitForCastingAnimation();
}

// --- HealthMaster

void HealthMaster::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_percentage", _percentage);
}

// Looked up once, so the skill has to sit beneath its minion at awake. Without one, later casts
// heal nobody.
void HealthMaster::EngineAwake() {
    BaseSkill::EngineAwake();
    _minion = gameObject()->GetComponentInParent<Character::Minion>(true);
}

void HealthMaster::OnCasting() {
    BaseSkill::OnCasting();
    Character::Minion* minion = _minion.Get();
    Character::Actor* master = minion ? minion->Master() : nullptr;
    // Based on the master's maximum, so the amount does not depend on how badly the master is
    // hurt: 0.1 of 500 is 50.
    if (master && master->Health()) Heal(master, _percentage * master->Health()->MaxHealth());
    // Ends the cast even when no master was found; otherwise the skill would stay in execution
    // with nothing left to do.
    SetIsExecuting(false);
}

// --- Medicine

void Medicine::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_chanceToSpawn", _chanceToSpawn);
    f("_radiusInner", _radiusInner);
    f("_radiusOuter", _radiusOuter);
    f("_firePoint", _firePoint);
    f("_pills", _pills);
}

// Rolls the chance, picks a landing point and a random pill, and launches the pill as a pooled
// bullet. A failed roll or an empty entry throws nothing and leaves _lastLanding as it was.
void Medicine::OnCasting() {
    BaseSkill::OnCasting();
    Character::Actor* caster = Caster();
    // The list is tested before the roll, so the random pick below has at least one entry to
    // choose from.
    if (caster && !_pills.empty() && MathUtils::RandomBoolean(_chanceToSpawn)) {
        const engine::Vector3 at = caster->CachedTransform()->position();
        const engine::Vector2 ring = MathUtils::RandomInsideCircle({at.x, at.y}, _radiusInner, _radiusOuter);
        // Limiting the point to the caster's movement area comes after the ring, so near a border
        // the pill can land closer than _radiusInner.
        const engine::Vector3 landing =
            MathUtils::Bound2D({ring.x, ring.y, 0}, caster->MovementEngine()->MovementBound());
        // Without a fire point the pill starts from the skill's own transform.
        engine::Transform* fire = _firePoint.Get() ? _firePoint.Get() : transform();
        engine::GameObject* pill = MathUtils::GetRandomArrayElement(_pills).Get();
        auto* bullet = pill ? PoolFactory::Spawn<BrackwynGames::Bullet2D::Bullet2D>(
                                  pill, fire->position(), engine::Quaternion::Identity())
                            : nullptr;
        if (bullet) {
            // The landing takes its depth from the fire point, so the bullet keeps its z while it
            // flies.
            _lastLanding = {landing.x, landing.y, fire->position().z};
            // The bullet is sent to a point, not after an actor. Target and position are set
            // before StartBullet so that the flight begins with them.
            bullet->Target = nullptr;
            bullet->TargetPosition = _lastLanding;
            bullet->StartBullet();
        }
    }
    SetIsExecuting(false);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::HealthAlliesByDamage);
ENGINE_COMPONENT(Framework::Skills::HealingLinkAround);
ENGINE_COMPONENT(Framework::Skills::HealthMaster);
ENGINE_COMPONENT(Framework::Skills::Medicine);
