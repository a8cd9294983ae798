/*
 * Rolls a die by weighted chance and turns the face into a damage bonus for another skill.
 * OnCasting draws the face at once and starts the tweens, which are only the show;
 * OnRotationComplete turns the die to that face, and OnExecuting waits, sets the bonus and ends
 * the cast. Meanwhile OnCastingMonitorSkill counts the other skill's casts and takes the bonus
 * away again. The flags _rolling and _doneRolling keep these phases in order.
 */
#include "battle/skills/buffs/LuckStealer.h"

#include <cmath>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/damage/OnHitEffects.h"
#include "battle/effects/status/RiskyDiceStatus.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/util/MathUtils.h"

namespace Framework::Skills {

namespace {
// The shortest rotation that turns the unit direction from onto the unit direction to.
engine::Quaternion FromTo(engine::Vector3 from, engine::Vector3 to) {
    from = from.Normalized();
    to = to.Normalized();
    // For unit vectors this is the cosine of the angle between them.
    const float dot = from.x * to.x + from.y * to.y + from.z * to.z;
    if (dot > 0.9999f) return engine::Quaternion::Identity();
    // Opposite directions have no single shortest axis, and s below would approach zero. The y
    // axis serves because the caller's target lies along z, at right angles to it.
    if (dot < -0.9999f) return {0, 1, 0, 0};  // half a turn about y
    const engine::Vector3 axis{from.y * to.z - from.z * to.y, from.z * to.x - from.x * to.z,
                               from.x * to.y - from.y * to.x};
    // This s is twice the cosine of half the angle, so dividing the cross product by it gives the
    // sine part. From (1,0,0) to (0,0,-1): dot 0, axis (0,1,0), s about 1.414, result (0, 0.707,
    // 0, 0.707), a quarter turn about y.
    const float s = std::sqrt((1 + dot) * 2);
    return {axis.x / s, axis.y / s, axis.z / s, s / 2};
}
}  // namespace

void LuckStealer::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_diceTrans", _diceTrans);
    f("_jumpHeight", _jumpHeight);
    f("_rollDuration", _rollDuration);
    f("_showResultDuration", _showResultDuration);
    f("_effect", _effect);
    f("_skill", _skill);
    f("_damageDealer", _damageDealer);
    f("_damageEffect", _damageEffect);
    f("_baseBuffDamagePercentage", _baseBuffDamagePercentage);
    f("_buffedAttackNumber", _buffedAttackNumber);
}

void LuckStealer::EngineAwake() {
    BaseSkill::EngineAwake();
    if (BaseSkill* skill = _skill.Get(); skill && !_monitored) {
        skill->OnCastingEvent().AddListener(this, &LuckStealer::OnCastingMonitorSkill);
        // Remembers which skill got the listener, so EngineDestroy removes it from that same one;
        // a filled reference also stops a second subscription.
        _monitored = skill;
    }
    // The effect is attached once; from then on SetBonus changes only the value of its first
    // attacker modifier.
    if (Damage::DamageDealer* dealer = _damageDealer.Get())
        if (Damage::TemporaryAttributeEffect* effect = _damageEffect.Get()) dealer->AddEffect(effect);
}

void LuckStealer::EngineDestroy() {
    KillTweens();
    if (BaseSkill* skill = _monitored.Get())
        skill->OnCastingEvent().RemoveListener(this, &LuckStealer::OnCastingMonitorSkill);
    _monitored = nullptr;
    BaseSkill::EngineDestroy();
}

float LuckStealer::CurrentBonus() const {
    Damage::TemporaryAttributeEffect* effect = _damageEffect.Get();
    if (!effect || effect->AttackerMods().empty()) return 0;
    return effect->AttackerMods().front().Value();
}

void LuckStealer::SetBonus(float value) {
    Damage::TemporaryAttributeEffect* effect = _damageEffect.Get();
    if (effect && !effect->AttackerMods().empty()) effect->AttackerMods().front().Modifier()->SetValue(value);
}

void LuckStealer::ShowEffect(bool on) {
    if (engine::GameObject* effect = _effect.Get()) effect->SetActive(on);
}

void LuckStealer::KillTweens() {
    for (int& id : _tweens) {
        if (id != 0) engine::Tweens::Current().Kill(id);
        id = 0;
    }
}

void LuckStealer::OnCasting() {
    BaseSkill::OnCasting();
    _castCount = 0;
    _doneRolling = false;
    _rolling = true;
    _timer = 0;
    // The table belongs to RiskyDiceStatus, so changing its weights shifts this roll as well.
    const auto& weights = Status::RiskyDiceStatus::IndexChances;
    _resultIndex = BrackwynGames::Util::MathUtils::RandomCollectionIndexByChance(
        std::vector<float>(weights.begin(), weights.end()));
    // These angles do not decide the face: _resultIndex is already drawn, and landing replaces the
    // rotation.
    _rot = {90.0f * engine::Random::Range(3000, 3004), 90.0f * engine::Random::Range(3000, 3004),
            90.0f * engine::Random::Range(3000, 3004)};
    // A landing left from an earlier roll would pass the _rolling check, now true again, and end
    // the new roll too soon.
    KillTweens();
    engine::Tweens& tweens = engine::Tweens::Current();
    auto land = [self = engine::Ref<LuckStealer>(this)] {
        if (LuckStealer* s = self.Get()) s->OnRotationComplete();
    };
    engine::Transform* die = _diceTrans.Get();
    if (!die) {
        // No visual to roll: the roll lands when the roll time has passed.
        _tweens[0] = tweens.After(_rollDuration, land).Bind(this).id();
        return;
    }
    die->SetLocalRotation(engine::Quaternion::Identity());
    die->SetLocalPosition({0, 0, 0});
    die->gameObject()->SetActive(true);
    _tweens[0] = tweens.ScaleTo(die, engine::Vector3{1, 1, 1}, _rollDuration / 3).id();
    _tweens[1] = tweens.LocalRotateTo(die, _rot, _rollDuration).WhenDone(land).id();
    // Two cycles of half the roll time bring the die up and back down as the rotation ends: with a
    // duration of 1, up until 0.5 and down until 1.
    _tweens[2] = tweens.LocalMoveYTo(die, _jumpHeight, _rollDuration * 0.5f)
                     .Easing(engine::Ease::InBounce)
                     .Cycles(2, engine::LoopMode::PingPong)
                     .id();
}

void LuckStealer::OnRotationComplete() {
    if (!_rolling) return;
    _rolling = false;
    if (engine::Transform* die = _diceTrans.Get()) {
        // Clears the spin first, so the direction to the face is measured from the die's resting
        // pose.
        die->SetLocalRotation(engine::Quaternion::Identity());
        const auto& faces = die->children();
        if (_resultIndex >= 0 && _resultIndex < static_cast<int>(faces.size())) {
            const engine::Vector3 toFace =
                faces[static_cast<size_t>(_resultIndex)]->position() - die->position();
            // Turns the drawn face toward -z. An index with no matching child leaves the die in
            // its resting pose.
            die->SetRotation(FromTo(toFace, {0, 0, -1}));
        }
    }
    _doneRolling = true;
    ShowEffect(true);
}

void LuckStealer::OnExecuting() {
    BaseSkill::OnExecuting();
    if (!_doneRolling) return;
    _timer += engine::Time::deltaTime();
    if (_timer < _showResultDuration) return;
    // Lowered so the bonus is set once per roll.
    _doneRolling = false;
    _timer = 0;
    if (engine::Transform* die = _diceTrans.Get()) die->gameObject()->SetActive(false);
    // Faces count from 0, so index 2 with a base of 10 gives 10 × 3 = 30.
    SetBonus(_baseBuffDamagePercentage * static_cast<float>(_resultIndex + 1));
    SetIsExecuting(false);
}

// With _buffedAttackNumber 2, the second cast hides the effect but keeps the bonus, and the third
// sets the bonus to 0. Later casts change nothing until OnCasting restarts the count.
void LuckStealer::OnCastingMonitorSkill() {
    ++_castCount;
    if (_castCount == _buffedAttackNumber) ShowEffect(false);
    if (_castCount == _buffedAttackNumber + 1) SetBonus(0);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::LuckStealer);
