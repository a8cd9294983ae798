#pragma once
// The luck skills: a random draw at an event of the casting animation decides the effect.
//  - RiskyDice throws dice statuses on the first enemies in sight; each rolls and explodes by itself.
//  - MagicTrick (passive) lets every dice thrown later chain to a neighbour when it kills.
//  - LuckyCoin flips a coin: heads strike the first enemies in sight, tails give the caster a status.
//  - PoorJoker draws a card: a good card buffs the caster's allies, a bad one debuffs them and the caster.
#include <string>

#include "battle/skills/PassiveSkill.h"
#include "battle/skills/buffs/AnimatedSkill.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine
namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Skills {

class RiskyDice : public AnimatedSkill {
public:
    engine::GameObject* DiceStatus() const { return _diceStatus.Get(); }
    void EngineStart() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;
    void OnExecuting() override;
    void OnExit() override;
    void OnAnimationEvent() override;

private:
    engine::Ref<engine::GameObject> _diceStatus;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    int _targetNumber = 1;
};

class MagicTrick : public PassiveSkill {
public:
    float DamageMultiplier() const { return _damageMul; }
    void SetDamageMultiplier(float v) { _damageMul = v; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;

private:
    engine::Ref<engine::GameObject> _diceStatusTemplate;
    float _damageMul = 0;
};

// What the coin and the card share: the charging effect, the sprite that shows the outcome for a while,
// and the draw (a forced success or a lucky one, both always drawn).
class ChanceRevealSkill : public AnimatedSkill {
public:
    float ForceSuccessChance() const { return _forceSuccessChance; }
    void SetForceSuccessChance(float v);
    float SuccessChance() const { return _successChance; }
    void SetSuccessChance(float v) { _successChance = v; }
    // Hides the outcome's sprite.
    void TurnOffCoin();

protected:
    void OnCasting() override;
    void OnExecuting() override;
    void OnExit() override;
    bool Draw();
    void ShowCharging(bool on);
    void Reveal(const std::string& sprite, float seconds);
    void RevealFields(engine::FieldVisitor& f);

    engine::Ref<engine::GameObject> _chargingEffect;
    engine::Ref<engine::SpriteRenderer> _renderer;
    float _forceSuccessChance = 0;
    float _successChance = 0;

private:
    int _hideTween = 0;
};

class LuckyCoin : public ChanceRevealSkill {
public:
    void EngineAwake() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnAnimationEvent() override;

private:
    engine::Ref<engine::GameObject> _resultEffect;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    engine::Ref<engine::GameObject> _failedStatus;
    std::string _successCoin;
    std::string _failedCoin;
    float _showingCoinDuration = 1;
    int _targetNumber = 1;
};

class PoorJoker : public ChanceRevealSkill {
public:
    engine::GameObject* BuffStatus() const { return _buffStatus.Get(); }
    engine::GameObject* DebuffStatus() const { return _debuffStatus.Get(); }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnAnimationEvent() override;

private:
    engine::Ref<engine::GameObject> _resultEffect;
    std::string _successCard;
    std::string _failedCard;
    float _showingCardDuration = 1;
    engine::Ref<engine::GameObject> _buffStatus;
    engine::Ref<engine::GameObject> _debuffStatus;
};

}  // namespace Framework::Skills
