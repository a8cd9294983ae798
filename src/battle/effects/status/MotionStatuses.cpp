/*
 * Applies ten status effects to a battle unit by driving the engines its actor exposes: movement,
 * player input, animation, statuses and attributes. OnBegin makes one-off changes, OnTick repeats
 * those that must be held or continued, and OnFinish takes back what would otherwise outlast the
 * status. Two of them can also end early: battle events call back into the status, which checks
 * that the event concerns its own units and then stops itself. Those callbacks stay registered
 * while the status is idle, so they test IsRunning first.
 */
#include "battle/effects/status/MotionStatuses.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/IPlayerInput.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/effects/projectiles/Chains.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/animation/Afterimage.h"
#include "engine/tween/Ease.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"

namespace Framework::Status {

using BrackwynGames::Attributes::AttributeModifier;
using BrackwynGames::Attributes::AttributeModType;
using BrackwynGames::EventSystem::EventKey;
using Character::Actor;
using Character::BattleEvents;

void KnockBack::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_distance", _distance);
}

// The push is one linear tween lasting the whole status, so no tick is needed. The goal is fixed
// here, so turning during the push does not bend it. A unit at x = 3 facing (1, 0, 0) with
// _distance 1 ends at x = 2; the facing vector must have length 1 for _distance to be the true
// distance.
void KnockBack::OnBegin(Actor& actor) {
    Character::IMovementEngine* mover = actor.MovementEngine();
    const engine::Vector3 to = actor.CachedTransform()->position() - mover->FacingDirection() * _distance;
    mover->ForceMoveTweening(to, Duration(), nullptr, true, false, static_cast<int>(engine::Ease::Linear));
}

void Slide::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_slideSpeed", _slideSpeed);
}

void Slide::OnTick(Actor& actor) {
    Character::IMovementEngine* mover = actor.MovementEngine();
    // The direction is read afresh each tick, so the slide follows a unit that turns. A speed of
    // zero or less leaves the unit to its own movement.
    if (_slideSpeed > 0) mover->MoveDirection(mover->CurrentDirection(), _slideSpeed);
}

// Writes the absolute value -1 instead of negating the present one, so repeating it every tick
// cannot flip the stick back. Repeating it also catches input that becomes active after the status
// began.
void FlipMovementDirection::OnTick(Actor& actor) {
    if (actor.PlayerInput()->Active()) actor.PlayerInput()->SetJoystickDirectionScalar(-1);
}

void FlipMovementDirection::OnFinish(Actor& actor) {
    if (actor.PlayerInput()->Active()) actor.PlayerInput()->SetJoystickDirectionScalar(1);
}

void LimitDistanceLink::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_chains", _chains);
}

// The subscription lasts as long as the component is enabled, which can be longer than a run of
// the status. EngineDisable has to name the same event, object and method to take it away.
void LimitDistanceLink::EngineEnable() {
    ActorStatus::EngineEnable();
    BattleEvents::Listen(EventKey::HEALTH_ZERO,
                         BattleEvents::ObjectIdHandler(this, &LimitDistanceLink::OnHealthZero));
}

void LimitDistanceLink::EngineDisable() {
    BattleEvents::Unlisten(EventKey::HEALTH_ZERO,
                           BattleEvents::ObjectIdHandler(this, &LimitDistanceLink::OnHealthZero));
    ActorStatus::EngineDisable();
}

// Both ends are remembered before the early return, so a link without a chain visual still breaks
// when either unit falls. With no source object the owner stays null and only the target is
// watched.
void LimitDistanceLink::OnBegin(Actor& actor) {
    _target = &actor;
    engine::GameObject* source = SourceObject();
    Actor* owner = source ? source->GetInterfaceInParent<Actor>() : nullptr;
    _owner = owner;
    Chains* chains = _chains.Get();
    if (!owner || !chains) return;
    // Each end is anchored to the unit's first child if it has one, otherwise to its root; the two
    // ends are chosen independently.
    engine::Transform* from = owner->CachedTransform()->childCount() > 0
                                  ? owner->CachedTransform()->GetChild(0)
                                  : owner->CachedTransform();
    engine::Transform* to = actor.CachedTransform()->childCount() > 0 ? actor.CachedTransform()->GetChild(0)
                                                                      : actor.CachedTransform();
    chains->Connect(from, to);
}

// The event arrives for any object, so its id is compared with both ends. A reference that has
// become null is passed over and the other end can still match.
void LimitDistanceLink::OnHealthZero(int id) {
    if (!IsRunning()) return;
    Actor* target = _target.Get();
    Actor* owner = _owner.Get();
    if ((target && target->gameObject()->GetInstanceID() == id) ||
        (owner && owner->gameObject()->GetInstanceID() == id))
        Stop();
}

void LimitDistanceLink::OnFinish(Actor&) {
    // The link is gone with the status: a chain carried inside it stops drawing.
    if (Chains* chains = _chains.Get()) chains->Unlink();
    _target = nullptr;
    _owner = nullptr;
}

void Ghost::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_immunePhysicalDamage", _immunePhysicalDamage);
    f("_magicalDamageReceiveModValue", _magicalDamageReceiveModValue);
}

// One modifier object is made for the life of the component and shared by every run, so OnFinish
// can remove exactly the one that OnBegin added.
void Ghost::EngineAwake() {
    ActorStatus::EngineAwake();
    _magicalReceiveDamageMod =
        std::make_shared<AttributeModifier>(_magicalDamageReceiveModValue, AttributeModType::PercentAdd);
}

void Ghost::OnBegin(Actor& actor) {
    // Sets the value again because the modifier was built in EngineAwake, and the field may have
    // changed since.
    _magicalReceiveDamageMod->SetValue(_magicalDamageReceiveModValue);
    // The returned companion is kept so that OnFinish ends this immunity and not one that came
    // from elsewhere.
    _immuneStatus =
        actor.StatusEngine()->AddStatus(SourceObject(), SourceId, _immunePhysicalDamage.Get(), false);
    if (Attributes::AttributeGroup* group = actor.Attribute())
        group->AddModifier(AttributeKey::MAGICAL_DAMAGE_MUL, _magicalReceiveDamageMod, gameObject());
}

void Ghost::OnFinish(Actor& actor) {
    // The companion may be missing or may have ended by itself, so it is cleared only while it
    // still runs.
    if (BaseStatus* immunity = _immuneStatus.Get(); immunity && immunity->IsRunning())
        actor.StatusEngine()->ClearStatus(immunity, false);
    _immuneStatus = nullptr;
    if (Attributes::AttributeGroup* group = actor.Attribute())
        group->RemoveModifier(AttributeKey::MAGICAL_DAMAGE_MUL, _magicalReceiveDamageMod);
}

// Listens from awake to destruction, whether or not the status is running, which is why both
// handlers check IsRunning.
void Invisible::EngineAwake() {
    ActorStatus::EngineAwake();
    BattleEvents::Listen(EventKey::HIT, BattleEvents::HitHandler(this, &Invisible::OnHit));
    BattleEvents::Listen(EventKey::CAST_SKILL, BattleEvents::SkillHandler(this, &Invisible::OnCastSkill));
}

void Invisible::OnDestroy() {
    BattleEvents::Unlisten(EventKey::HIT, BattleEvents::HitHandler(this, &Invisible::OnHit));
    BattleEvents::Unlisten(EventKey::CAST_SKILL, BattleEvents::SkillHandler(this, &Invisible::OnCastSkill));
}

// Transparency and invisibility are set again every tick, so a change made by other code during
// the status lasts until the next tick at most.
void Invisible::OnTick(Actor& actor) {
    actor.AnimationEngine()->SetSkeletonAlpha(ALPHA);
    actor.SetVisible(false);
}

void Invisible::OnFinish(Actor& actor) {
    actor.AnimationEngine()->SetSkeletonAlpha(1);
    actor.SetVisible(true);
}

// The id is that of the unit struck, compared here with the holder; who struck the blow does not
// matter.
void Invisible::OnHit(Actor*, int id, int) {
    Actor* actor = Holder();
    if (IsRunning() && actor && actor->gameObject()->GetInstanceID() == id) Stop();
}

// The null test keeps a missing caster from matching a missing holder.
void Invisible::OnCastSkill(Actor* caster, Skills::BaseSkill*) {
    if (IsRunning() && caster && caster == Holder()) Stop();
}

void GhostEffectStatus::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_color", _color);
}

// The search starts at this status's parent, so it can find an afterimage that sits beside the
// status and not only beneath it. Without a parent or an afterimage the status runs with no
// visible effect.
void GhostEffectStatus::OnBegin(Actor&) {
    engine::Transform* parent = transform()->parent();
    _ghostEffect = parent ? parent->gameObject()->GetComponentInChildren<engine::Afterimage>(true) : nullptr;
    engine::Afterimage* effect = _ghostEffect.Get();
    if (!effect) return;
    // The old colour must be saved before SetColor, since OnFinish restores it from here.
    _defaultColor = effect->color();
    effect->SetColor(_color);
    effect->SetEnabled(true);
}

void GhostEffectStatus::OnFinish(Actor&) {
    engine::Afterimage* effect = _ghostEffect.Get();
    // Dropped before the early return, so the reference is cleared on both paths.
    _ghostEffect = nullptr;
    if (!effect) return;
    effect->SetEnabled(false);
    effect->SetColor(_defaultColor);
}

// Switches the first child only, so the visual has to be child 0; with no children nothing
// happens.
void GraphicStatus::SetActiveRenderer(bool active) {
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(active);
}

void ChangeAnimationSetStatus::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_setKeyword", _setKeyword);
}

void ChangeAnimationSetStatus::OnBegin(Actor& actor) {
    actor.AnimationEngine()->ChangeAnimationSet(_setKeyword);
}

// Goes back to the default set, not to whichever set was in use before this status began.
void ChangeAnimationSetStatus::OnFinish(Actor& actor) {
    actor.AnimationEngine()->ChangeToDefaultAnimationSet();
}

void Rage::OnBegin(Actor& actor) {
    actor.AnimationEngine()->ChangeAnimationSet(ANIMATION_SET);
}

// As with ChangeAnimationSetStatus, the end of the rage selects the default set, even if another
// set was active when it began.
void Rage::OnFinish(Actor& actor) {
    actor.AnimationEngine()->ChangeToDefaultAnimationSet();
}

}  // namespace Framework::Status

ENGINE_COMPONENT(Framework::Status::KnockBack);
ENGINE_COMPONENT(Framework::Status::Slide);
ENGINE_COMPONENT(Framework::Status::FlipMovementDirection);
ENGINE_COMPONENT(Framework::Status::LimitDistanceLink);
ENGINE_COMPONENT(Framework::Status::Ghost);
ENGINE_COMPONENT(Framework::Status::GhostEffectStatus);
ENGINE_COMPONENT(Framework::Status::Invisible);
ENGINE_COMPONENT(Framework::Status::GraphicStatus);
ENGINE_COMPONENT(Framework::Status::ChangeAnimationSetStatus);
ENGINE_COMPONENT(Framework::Status::Rage);
