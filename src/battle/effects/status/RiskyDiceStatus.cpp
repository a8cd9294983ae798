/*
 * Rolls a die above a unit and turns the result into damage. OnBegin draws the face before any
 * animation starts, OnRotationComplete shows it and scales the damage dealer, and OnFinish deals
 * the damage and may call Chain. Chain hands a new die to one nearby ally, and the awakened
 * variant then may also spawn a surface, limited by a counter stored on the caster because it must
 * be shared by all of that caster's dice.
 */
#include "battle/effects/status/RiskyDiceStatus.h"

#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/traps/StatusSurfaceIdleState.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/effects/status/DamageOvertime.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/util/MathUtils.h"

namespace Framework::Status {

using Character::Actor;

namespace {
// The rotation that turns face i (child i of the die) toward the viewer.
constexpr engine::Vector3 kFaceRotations[6] = {{0, 0, 0},   {0, 90, 0}, {0, 180, 0},
                                               {0, -90, 0}, {90, 0, 0}, {-90, 0, 0}};

// How many surfaces a caster's awakened dice left since its last cast: kept on the caster itself.
class DiceCardCounter : public engine::Behaviour {
public:
    int count = 0;
};
}  // namespace

void RiskyDiceStatus::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_diceTrans", _diceTrans);
    f("_jumpHeight", _jumpHeight);
    f("_rollDuration", _rollDuration);
    f("_showResultDuration", _showResultDuration);
    f("_offsetJumpHeight", _offsetJumpHeight);
    f("_damageDealer", _damageDealer);
    f("_chainReaction", _chainReaction);
    f("_prefabDice", _prefabDice);
    f("_damageMul", _damageMul);
    f("_radius", _radius);
    f("_onExplode", _onExplode);
}

void RiskyDiceStatus::EngineAwake() {
    // A dealer assigned through the fields wins; the one on this object is only the fallback.
    if (!_damageDealer) _damageDealer = gameObject()->GetComponent<Damage::DamageDealer>();
    ActorStatus::EngineAwake();
}

void RiskyDiceStatus::OnBegin(Actor& actor) {
    _rolled = false;
    engine::Transform* die = _diceTrans.Get();
    const engine::Vector3 at = actor.CachedTransform()->position();
    if (die) die->SetPosition({at.x, at.y + actor.Height() + 0.5f, 0});
    // The weights add up to 100, so they read as percentages: the last face has 5 in 100 and
    // multiplies by 2.5. Over many rolls the average multiplier is 1.365.
    _resultIndex = BrackwynGames::Util::MathUtils::RandomCollectionIndexByChance(
        std::vector<float>(IndexChances.begin(), IndexChances.end()));
    // Every angle is a multiple of 90 degrees, so the spin ends square to the axes: 90 * 3001 is
    // 270090, or 750 full turns and a quarter. These angles do not decide the face;
    // OnRotationComplete overwrites them with the rotation of the drawn one.
    _rot = {90.0f * engine::Random::Range(3000, 3004), 90.0f * engine::Random::Range(3000, 3004),
            90.0f * engine::Random::Range(3000, 3004)};
    if (!die) {
        // No visual to roll: the roll lands when the roll time has passed.
        _tweens[0] = engine::Tweens::Current()
                         .After(_rollDuration,
                                [self = engine::Ref<RiskyDiceStatus>(this)] {
                                    if (RiskyDiceStatus* d = self.Get()) d->OnRotationComplete();
                                })
                         .Bind(this)
                         .id();
        return;
    }
    engine::Tweens& tweens = engine::Tweens::Current();
    die->SetLocalScale({0, 0, 0});
    // The die starts at scale zero and is full size after the first third of the roll.
    _tweens[0] = tweens.ScaleTo(die, engine::Vector3{1, 1, 1}, _rollDuration / 3).id();
    // The callback holds a Ref and not a bare pointer, so a die destroyed in mid-roll is found to
    // be null instead of being used.
    _tweens[1] = tweens.LocalRotateTo(die, _rot, _rollDuration)
                     .WhenDone([self = engine::Ref<RiskyDiceStatus>(this)] {
                         if (RiskyDiceStatus* d = self.Get()) d->OnRotationComplete();
                     })
                     .id();
    // Two ping-pong cycles of half the roll time take it up and back down in exactly one roll:
    // with a roll of 1 s, half a second each way.
    _tweens[2] =
        tweens
            .LocalMoveYTo(die, die->localPosition().y + _jumpHeight + _offsetJumpHeight, _rollDuration * 0.5f)
            .Easing(engine::Ease::InBounce)
            .Cycles(2, engine::LoopMode::PingPong)
            .id();
}

void RiskyDiceStatus::OnRotationComplete() {
    // The multiplier is written into the dealer's own value, so a second landing would compound
    // it; _rolled lets it through once per run.
    if (!IsRunning() || _rolled) return;
    _rolled = true;
    if (engine::Transform* die = _diceTrans.Get()) die->SetLocalEulerAngles(kFaceRotations[_resultIndex]);
    // For example, face index 2 turns a source value of 100 into 140.
    if (Damage::DamageDealer* d = _damageDealer.Get())
        d->Source().SetValue(d->Source().Value() * IndexDamageMuls[static_cast<size_t>(_resultIndex)]);
}

// An id of 0 means no tween. Zeroing each id after the kill makes a second call harmless and keeps
// a stale id from being killed later.
void RiskyDiceStatus::KillTweens() {
    for (int& id : _tweens) {
        if (id != 0) engine::Tweens::Current().Kill(id);
        id = 0;
    }
}

void RiskyDiceStatus::OnFinish(Actor& actor) {
    // A roll still in the air when the die ends never lands on a later use of this die.
    KillTweens();
    // The damage has to come before the chain test below, which reads the health this blast
    // leaves.
    if (Damage::DamageDealer* d = _damageDealer.Get()) d->DealDamage(nullptr, &actor, 0);
    if (engine::Transform* die = _diceTrans.Get()) {
        die->SetLocalScale({0, 0, 0});
        die->SetLocalRotation(engine::Quaternion::Identity());
    }
    // A chain needs all of these: the option switched on, a living scene and a carrier at zero
    // health or less. The explode event that follows fires with or without a chain.
    if (_chainReaction && SceneAlive() && actor.Health() && actor.Health()->CurrentHealth() <= 0)
        Chain(actor);
    _onExplode.Invoke();
}

// Passes the die to the first ally in the carrier's sight list that meets every condition, not to
// the nearest, and then returns, so one blast makes at most one new die.
void RiskyDiceStatus::Chain(Actor& carrier) {
    const engine::Vector3 at = carrier.CachedTransform()->position();
    for (const auto& ref : Character::ActorList(carrier.TargetFinder()->InSightAllies())) {
        Actor* ally = ref.Get();
        if (!ally || ally == &carrier || !ally->gameObject()->activeInHierarchy() || ally->Die()) continue;
        // A unit already at zero health cannot be felled again: passing it a die would let two fallen
        // units hand one die back and forth for ever.
        if (ally->Health() && ally->Health()->CurrentHealth() <= 0) continue;
        // A unit carries one die at a time, so an ally that already has one is passed over.
        if (ally->StatusEngine()->HasStatus<RiskyDiceStatus>()) continue;
        // Compares squares to avoid a root, and the edge counts as inside: with a radius of 3, an
        // ally 2 across and 2 up gives 8 against 9 and qualifies.
        if ((ally->CachedTransform()->position() - at).SqrMagnitude() > _radius * _radius) continue;
        // The original source object is handed on, so later dice in the chain still belong to the
        // first caster.
        BaseStatus* passed = ally->StatusEngine()->AddStatus(SourceObject(), gameObject()->GetInstanceID(),
                                                             _prefabDice.Get(), true);
        auto* die = dynamic_cast<RiskyDiceStatus*>(passed);
        // A null result means that this ally did not get the die, so the next one is tried.
        if (!passed) continue;
        if (die && die->_damageDealer && _damageDealer) {
            Damage::DamageDealer* d = die->_damageDealer.Get();
            d->CopyData(*_damageDealer.Get());
            // Scaled after the copy, on the value the new dealer then holds: 140 with a _damageMul
            // of 0.5 becomes 70. The new die's own face multiplies that again when its roll lands.
            d->Source().SetValue(d->Source().Value() * _damageMul);
        }
        return;
    }
}

void AwakeRiskyDiceStatus::Fields(engine::FieldVisitor& f) {
    RiskyDiceStatus::Fields(f);
    f("_surfacePrefab", _surfacePrefab);
    f("_spawnChance", _spawnChance);
    f("_damagePercentage", _damagePercentage);
    f("_maxSpawnCard", _maxSpawnCard);
}

// A null caster, or one that has no counter yet, counts as zero; reading never creates the
// counter.
int AwakeRiskyDiceStatus::CardCount(engine::GameObject* caster) {
    auto* counter = caster ? caster->GetComponent<DiceCardCounter>() : nullptr;
    return counter ? counter->count : 0;
}

void AwakeRiskyDiceStatus::ResetCardCount(engine::GameObject* caster) {
    if (auto* counter = caster ? caster->GetComponent<DiceCardCounter>() : nullptr) counter->count = 0;
}

// The surface does not depend on whether a die was passed on, but it shares the conditions under
// which OnFinish calls Chain.
void AwakeRiskyDiceStatus::Chain(Actor& carrier) {
    RiskyDiceStatus::Chain(carrier);
    engine::GameObject* casterObject = SourceObject();
    if (!casterObject || !_surfacePrefab) return;
    // The limit is tested before the chance is drawn and before counting: with a _maxSpawnCard of
    // 3, counts 0, 1 and 2 go on and 3 stops.
    if (CardCount(casterObject) >= _maxSpawnCard) return;
    if (!BrackwynGames::Util::MathUtils::RandomBoolean(_spawnChance)) return;
    auto* counter = casterObject->GetComponent<DiceCardCounter>();
    if (!counter) counter = casterObject->AddComponent<DiceCardCounter>();
    ++counter->count;
    Actor* caster = casterObject->GetInterfaceInParent<Actor>();
    engine::GameObject* surface = BrackwynGames::Pooling::PoolFactory::Spawn(
        _surfacePrefab.Get(), transform()->position(), engine::Quaternion::Identity());
    // The spawned copy is set up, never the shared surface template.
    if (!surface || !caster) return;
    if (auto* idle = surface->GetComponent<Character::StatusSurfaceIdleState>()) {
        // The mask comes from the caster, so the surface picks out the caster's enemies and not
        // those of the fallen carrier.
        idle->SetUsingCustomMask(true);
        idle->SetCustomMask(caster->EnemyLayerMask());
        // Each unit standing on the surface burns for the caster's attack share a second.
        const Attributes::AttributeGroup* group = caster->Attribute();
        // Worked out once at spawn and copied into the callback, so later changes to the caster's
        // attack do not reach this surface. An attack of 200 with a _damagePercentage of 0.3 gives
        // 60; a caster without attributes gives 0.
        const float perSecond =
            group ? group->GetAttributeValue(AttributeKey::DAMAGE) * _damagePercentage : 0;
        // Called with each status the surface gives; only a DamageOvertime takes the value, and
        // other kinds are left as they are.
        idle->SetOnStatusGiven([perSecond](BaseStatus& given) {
            if (auto* burn = dynamic_cast<DamageOvertime*>(&given)) burn->SetRunningDamage(perSecond);
        });
    }
}

}  // namespace Framework::Status

ENGINE_COMPONENT(Framework::Status::RiskyDiceStatus);
ENGINE_COMPONENT(Framework::Status::AwakeRiskyDiceStatus);
