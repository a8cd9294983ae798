/*
 * Carries an actor's attribute values over to the parts that use them: health, movement engines
 * and skills. Awake collects the parts; Start sets limits, subscribes to changes, fills the health
 * and then announces that the attributes are ready. From then on the listeners pass each change
 * along. Reset fills the health again for a unit that is reused.
 */
#include "battle/actors/ActorAttributeUpdater.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"

namespace Framework::Attributes {

using BrackwynGames::Attributes::AttributeModifier;
using BrackwynGames::Attributes::AttributeModType;
using Character::Actor;

void ActorAttributeUpdater::Fields(engine::FieldVisitor& f) {
    f("_syncAttackCooldown", _syncAttackCooldown);
}

void ActorAttributeUpdater::Awake() {
    _actor = gameObject()->GetInterface<Actor>();
    // Collected once, so OnUpdateSpeed does not reach a movement engine added later.
    _movementEngines = gameObject()->GetInterfaces<Character::IMovementEngine>();
}

void ActorAttributeUpdater::Start() {
    Actor* actor = _actor.Get();
    AttributeGroup* group = actor ? actor->Attribute() : nullptr;
    float reduction = group ? group->GetAttributeValue(AttributeKey::COOLDOWN_MODIFIER) : 0.0f;
    // The sign is turned: a reduction of 0.2 goes in as -0.2, so a higher attribute shortens
    // cooldowns. The modifier is attached even at 0, so that later changes have an object to act
    // through.
    _cooldownMod = std::make_shared<AttributeModifier>(-reduction, AttributeModType::PercentAdd);
    if (actor)
        for (const auto& skill : actor->SkillEngine()->AllSkills())
            if (skill) skill->AddCooldownModifier(_cooldownMod);
    if (group) {
        // These fractions are capped at 1, so a crit chance raised to 1.3 counts as 1. The floors
        // below keep slowing effects from bringing a unit to a standstill.
        for (const char* key :
             {AttributeKey::MAGIC_ARMOR, AttributeKey::ARMOR_PENETRATION, AttributeKey::CRIT_CHANCE,
              AttributeKey::DODGE_CHANCE, AttributeKey::HURT_CHANCE, AttributeKey::MOVING_CHANCE})
            group->SetAttributeMaxValue(key, 1);
        group->SetAttributeMinValue(AttributeKey::TIMESCALE_ATTACK, 0.3f);
        group->SetAttributeMinValue(AttributeKey::TIMESCALE_SPEED, 0.3f);
        group->SetAttributeMinValue(AttributeKey::MOVEMENT_SPEED, 1);
        group->AddListener(AttributeKey::HEALTH,
                           AttributeGroup::Listener(this, &ActorAttributeUpdater::OnUpdateHealth));
        group->AddListener(AttributeKey::MOVEMENT_SPEED,
                           AttributeGroup::Listener(this, &ActorAttributeUpdater::OnUpdateSpeed));
        // Without this flag, changes of the cooldown attribute do not reach the basic attack.
        if (_syncAttackCooldown)
            group->AddListener(AttributeKey::COOLDOWN_TIME,
                               AttributeGroup::Listener(this, &ActorAttributeUpdater::OnUpdateCooldown));
        group->AddListener(AttributeKey::COOLDOWN_MODIFIER,
                           AttributeGroup::Listener(this, &ActorAttributeUpdater::OnUpdateCooldownReduction));
    }
    FillHealth();
    // Comes last, so whoever hears it finds the health filled and the limits in place.
    if (actor) Character::BattleEvents::AttributesReady(actor);
}

void ActorAttributeUpdater::FillHealth() {
    Actor* actor = _actor.Get();
    Character::IHealth* health = actor ? actor->Health() : nullptr;
    if (!health) return;
    AttributeGroup* group = actor->Attribute();
    // A unit without an attribute group gets 0 health and is still marked initialised.
    float hp = group ? group->GetAttributeValue(AttributeKey::HEALTH) : 0.0f;
    health->SetMaxHealth(hp);
    health->SetCurrentHealth(hp);
    health->SetInitialized(true);
}

void ActorAttributeUpdater::Reset() {
    Actor* actor = _actor.Get();
    Character::IHealth* health = actor ? actor->Health() : nullptr;
    if (!health) return;
    health->Reset();
    AttributeGroup* group = actor->Attribute();
    health->SetMaxHealth(group ? group->GetAttributeValue(AttributeKey::HEALTH) : 0.0f);
    // Read back from the health part instead of the attribute, so current health matches the
    // maximum that part holds.
    health->SetCurrentHealth(health->MaxHealth());
    health->SetInitialized(true);
}

// Passes on the maximum only: at 80 of 100 health, a rise to 120 sends 120 and leaves current
// health to the health part.
void ActorAttributeUpdater::OnUpdateHealth(float value) {
    if (Actor* actor = _actor.Get())
        if (Character::IHealth* health = actor->Health()) health->SetMaxHealth(value);
}

void ActorAttributeUpdater::OnUpdateSpeed(float value) {
    for (Character::IMovementEngine* m : _movementEngines) m->SetSpeed(value);
}

void ActorAttributeUpdater::OnUpdateCooldown(float value) {
    if (Actor* actor = _actor.Get())
        if (Skills::BaseSkill* basic = actor->SkillEngine()->GetSkillById(Skills::BaseSkill::BASIC_ATTACK))
            basic->SetCooldown(value);
}

void ActorAttributeUpdater::OnUpdateCooldownReduction(float value) {
    // There is no modifier until Start has run. Later, one SetValue changes the object that all
    // the skills share.
    if (!_cooldownMod) return;
    _cooldownMod->SetValue(-value);
    // One modifier object sits on every skill: each holding cooldown recalculates now.
    if (Actor* actor = _actor.Get())
        for (const auto& skill : actor->SkillEngine()->AllSkills())
            if (skill) skill->CooldownAttribute().RecalculateValue();
}

}  // namespace Framework::Attributes

ENGINE_COMPONENT(Framework::Attributes::ActorAttributeUpdater);
