/*
 * Runs four luck skills: thrown dice statuses, a passive that changes the dice template, a coin
 * and a card. The animated ones block movement in OnCasting, take effect in OnAnimationEvent, wait
 * for the animation in OnExecuting and return the caster to idle in OnExit. When no event name is
 * set, OnCasting calls OnAnimationEvent itself, so what that method relies on must be ready before
 * the call. The coin and the card share the draw, the charging effect and the timed outcome sprite
 * through ChanceRevealSkill.
 */
#include "battle/skills/buffs/LuckSkills.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/effects/status/RiskyDiceStatus.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/Messenger.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/util/MathUtils.h"

namespace Framework::Skills {

using BrackwynGames::Pooling::PoolFactory;
using BrackwynGames::Util::MathUtils;

namespace {
// The exit of the animated luck skills: movement back and the caster idle.
void EndAnimatedCast(Character::Actor* caster) {
    if (!caster) return;
    caster->MovementEngine()->SetBlockMovement(false);
    caster->AnimationEngine()->ChangeAnimation("idle", true);
}
}  // namespace

// --- RiskyDice

void RiskyDice::Fields(engine::FieldVisitor& f) {
    // The call goes straight to BaseSkill::Fields, so the inherited _eventName is registered here
    // by hand.
    BaseSkill::Fields(f);
    f("_diceStatus", _diceStatus);
    f("_eventName", _eventName);
    f("_damageDealer", _damageDealer);
    f("_targetNumber", _targetNumber);
}

// Prepares the skill's own dealer as the model for the dice: its data goes to the dealer of each
// status in OnAnimationEvent, so the evade flag and the owner are set before a throw.
void RiskyDice::EngineStart() {
    AnimatedSkill::EngineStart();
    if (Damage::DamageDealer* dealer = _damageDealer.Get()) {
        dealer->Source().SetCannotEvade(true);
        dealer->SetOwner(Caster());
    }
}

void RiskyDice::OnCasting() {
    BaseSkill::OnCasting();
    BlockCasterMovement(true);
    // The card count is reset before the dice are thrown, as the throw may follow within this same
    // call.
    if (Character::Actor* caster = Caster())
        Status::AwakeRiskyDiceStatus::ResetCardCount(caster->gameObject());
    // No event named: the dice are thrown at once.
    if (_eventName.empty()) OnAnimationEvent();
}

void RiskyDice::OnAnimationEvent() {
    Character::Actor* caster = Caster();
    if (!IsExecuting() || !caster || caster->TargetFinder()->NumberOfEnemyInSight() <= 0) return;
    engine::GameObject* dice = _diceStatus.Get();
    if (!dice) return;
    // Held as a copy, so adding statuses cannot change the list during the walk.
    const Character::ActorList enemies = caster->TargetFinder()->InSightEnemy();
    // With _targetNumber 3 and two enemies in sight, n is 2; with five in sight it is 3. An entry
    // whose actor is gone uses up its place and is not replaced by a later enemy.
    const int n = std::min(_targetNumber, static_cast<int>(enemies.size()));
    for (int i = 0; i < n; ++i) {
        Character::Actor* enemy = enemies[static_cast<size_t>(i)].Get();
        if (!enemy) continue;
        // The cast gives null when no dice status comes back, and that enemy's dealer copy is then
        // skipped. The first argument is the same caster object that ResetCardCount was given.
        auto* status = dynamic_cast<Status::RiskyDiceStatus*>(enemy->StatusEngine()->AddStatus(
            caster->gameObject(), gameObject()->GetInstanceID(), dice, false));
        if (status && status->DamageDealer() && _damageDealer)
            status->DamageDealer()->CopyData(*_damageDealer.Get());
    }
}

void RiskyDice::OnExecuting() {
    BaseSkill::OnExecuting();
    WaitForCastingAnimation();
}

void RiskyDice::OnExit() {
    BaseSkill::OnExit();
    EndAnimatedCast(Caster());
}

// --- MagicTrick

void MagicTrick::Fields(engine::FieldVisitor& f) {
    PassiveSkill::Fields(f);
    f("_diceStatusTemplate", _diceStatusTemplate);
    f("_damageMul", _damageMul);
}

// Writes to the template, not to statuses already on enemies, so the change is meant for dice made
// from it afterwards. A locked passive leaves the template as it is.
void MagicTrick::OnCasting() {
    PassiveSkill::OnCasting();
    if (!IsLocked())
        if (engine::GameObject* t = _diceStatusTemplate.Get())
            if (auto* dice = t->GetInterface<Status::RiskyDiceStatus>()) {
                dice->SetChainReaction(true);
                dice->SetChainedDamageMultiplier(_damageMul);
            }
    // Reached on each path, locked or without a template too, so the passive does not stay in its
    // executing state.
    SetIsExecuting(false);
}

// --- ChanceRevealSkill

void ChanceRevealSkill::SetForceSuccessChance(float v) {
    _forceSuccessChance = std::clamp(v, 0.0f, 1.0f);
}

// Registers the shared fields without calling a base, so LuckyCoin and PoorJoker call it right
// after BaseSkill::Fields and then add their own.
void ChanceRevealSkill::RevealFields(engine::FieldVisitor& f) {
    f("_eventName", _eventName);
    f("_chargingEffect", _chargingEffect);
    f("_renderer", _renderer);
    f("_forceSuccessChance", _forceSuccessChance);
    f("_successChance", _successChance);
}

void ChanceRevealSkill::OnCasting() {
    BaseSkill::OnCasting();
    BlockCasterMovement(true);
    // Must come before the possible direct call below: Draw switches the charging effect off, and
    // the other order would leave it showing after the outcome.
    ShowCharging(true);
    // No event named: the draw happens at once.
    if (_eventName.empty()) OnAnimationEvent();
}

void ChanceRevealSkill::OnExecuting() {
    BaseSkill::OnExecuting();
    WaitForCastingAnimation();
}

void ChanceRevealSkill::OnExit() {
    BaseSkill::OnExit();
    EndAnimatedCast(Caster());
    // Covers a cast that ends before its draw. The outcome sprite is left alone here, since its
    // own timer hides it and may run past the end of the skill.
    ShowCharging(false);
}

// Success needs either draw: with a forced chance of 0.2 and a normal one of 0.5, the total is 1 -
// 0.8 × 0.5 = 0.6. Both results are stored first because calling them inside the || would skip the
// second draw after a forced success.
bool ChanceRevealSkill::Draw() {
    const bool forced = MathUtils::RandomBoolean(_forceSuccessChance);
    const bool lucky = MathUtils::RandomBoolean(_successChance);
    ShowCharging(false);
    return forced || lucky;
}

void ChanceRevealSkill::ShowCharging(bool on) {
    if (engine::GameObject* charging = _chargingEffect.Get()) charging->SetActive(on);
}

void ChanceRevealSkill::Reveal(const std::string& sprite, float seconds) {
    engine::SpriteRenderer* renderer = _renderer.Get();
    if (!renderer) return;
    renderer->SetSprite(sprite);
    renderer->SetEnabled(true);
    // An older timer would hide the new sprite too early: with one second of showing and a second
    // reveal at 0.6, it would vanish after 0.4. An id of 0 means no timer is pending.
    if (_hideTween != 0) engine::Tweens::Current().Kill(_hideTween);
    _hideTween = engine::Tweens::Current()
                     .After(seconds,
                            [self = engine::Ref<ChanceRevealSkill>(this)] {
                                // The callback holds a reference instead of a bare this, and
                                // checks it when the time is up.
                                if (ChanceRevealSkill* s = self.Get()) s->TurnOffCoin();
                            })
                     .Bind(this)
                     .id();
}

void ChanceRevealSkill::TurnOffCoin() {
    // Forgets the timer that has fired, so the next Reveal does not try to kill it.
    _hideTween = 0;
    if (engine::SpriteRenderer* renderer = _renderer.Get()) renderer->SetEnabled(false);
}

// --- LuckyCoin

void LuckyCoin::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    RevealFields(f);
    f("_resultEffect", _resultEffect);
    f("_damageDealer", _damageDealer);
    f("_failedStatus", _failedStatus);
    f("_successCoin", _successCoin);
    f("_failedCoin", _failedCoin);
    f("_showingCoinDuration", _showingCoinDuration);
    f("_targetNumber", _targetNumber);
}

void LuckyCoin::EngineAwake() {
    ChanceRevealSkill::EngineAwake();
    if (Damage::DamageDealer* dealer = _damageDealer.Get()) dealer->Source().SetCannotEvade(true);
}

void LuckyCoin::OnAnimationEvent() {
    Character::Actor* caster = Caster();
    if (!caster) return;
    const bool success = Draw();
    // Sent for heads and tails alike, and before the status or the strikes, so listeners hear the
    // result ahead of its effects.
    BrackwynGames::EventSystem::Messenger::Broadcast<Character::Actor*, bool>(
        Character::BattleEvents::Key::LUCKY_COIN_RESULT, caster, success);
    if (!success) {
        Reveal(_failedCoin, _showingCoinDuration);
        if (engine::GameObject* status = _failedStatus.Get())
            caster->StatusEngine()->AddStatus(gameObject(), gameObject()->GetInstanceID(), status, false);
        return;
    }
    Reveal(_successCoin, _showingCoinDuration);
    Damage::DamageDealer* dealer = _damageDealer.Get();
    for (int i = 0; i < _targetNumber; ++i) {
        // Read again at each step: a strike may take an enemy out of sight.
        const Character::ActorList& enemies = caster->TargetFinder()->InSightEnemy();
        // Fewer enemies than _targetNumber simply ends the loop: with 3 wanted and a steady two in
        // sight, indexes 0 and 1 are struck and i = 2 stops.
        if (i >= static_cast<int>(enemies.size())) break;
        Character::Actor* enemy = enemies[static_cast<size_t>(i)].Get();
        if (!enemy) continue;
        if (engine::GameObject* effect = _resultEffect.Get())
            PoolFactory::Spawn(effect, enemy->CachedTransform()->position(), engine::Quaternion::Identity());
        // Comes after the effect is spawned, so the effect takes the enemy's position from before
        // the strike. Without a dealer the effect still shows.
        if (dealer) dealer->DealDamage(caster, enemy, Id());
    }
}

// --- PoorJoker

void PoorJoker::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    RevealFields(f);
    f("_resultEffect", _resultEffect);
    f("_successCard", _successCard);
    f("_failedCard", _failedCard);
    f("_showingCardDuration", _showingCardDuration);
    f("_buffStatus", _buffStatus);
    f("_debuffStatus", _debuffStatus);
}

void PoorJoker::OnAnimationEvent() {
    Character::Actor* caster = Caster();
    if (!caster) return;
    const bool success = Draw();
    if (engine::GameObject* effect = _resultEffect.Get())
        PoolFactory::Spawn(effect, caster->CachedTransform()->position(), engine::Quaternion::Identity());
    engine::GameObject* status = success ? _buffStatus.Get() : _debuffStatus.Get();
    const Character::ActorList allies = caster->TargetFinder()->InSightAllies();
    if (status)
        for (const auto& ref : allies) {
            Character::Actor* ally = ref.Get();
            // A good card passes over the caster, while a bad one reaches every living entry of
            // the list, the caster too if it is listed.
            if (!ally || (success && ally == caster)) continue;
            ally->StatusEngine()->AddStatus(gameObject(), gameObject()->GetInstanceID(), status, false);
        }
    // Done even when no status is set, so the card drawn is shown in either case.
    Reveal(success ? _successCard : _failedCard, _showingCardDuration);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::RiskyDice);
ENGINE_COMPONENT(Framework::Skills::MagicTrick);
ENGINE_COMPONENT(Framework::Skills::LuckyCoin);
ENGINE_COMPONENT(Framework::Skills::PoorJoker);
