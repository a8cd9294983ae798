#pragma once
// The risky die: pops up over a struck enemy, rolls for a second (the face drawn by weight from the
// seeded random source), shows its face for a second and explodes for its damage times the face's
// multiplier. When the blast leaves its carrier at zero health it can jump on to a nearby ally of the
// carrier (a chain reaction); the awakened die can also leave a damaging surface, a few per cast.
#include <array>

#include "battle/effects/status/ActorStatus.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class GameObject;
}
namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Status {

class RiskyDiceStatus : public ActorStatus {
public:
    static constexpr std::array<float, 6> IndexChances{25, 25, 25, 10, 10, 5};
    static constexpr std::array<float, 6> IndexDamageMuls{1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.5f};

    // A die lasts its roll and its show, whatever the template or a longer-debuff status say.
    float Duration() const override { return _rollDuration + _showResultDuration; }
    int ResultIndex() const { return _resultIndex; }
    bool Rolled() const { return _rolled; }
    float OffsetJumpHeight() const { return _offsetJumpHeight; }
    void SetOffsetJumpHeight(float v) { _offsetJumpHeight = v; }
    Damage::DamageDealer* DamageDealer() const { return _damageDealer.Get(); }
    bool ChainReaction() const { return _chainReaction; }
    void SetChainReaction(bool v) { _chainReaction = v; }
    float ChainedDamageMultiplier() const { return _damageMul; }
    void SetChainedDamageMultiplier(float v) { _damageMul = v; }
    engine::UiEvent<>& OnExplode() { return _onExplode; }

    // The roll lands: the face is shown and the damage multiplied by it.
    void OnRotationComplete();
    void Fields(engine::FieldVisitor& f) override;

protected:
    void EngineAwake() override;
    void OnBegin(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;
    virtual void Chain(Character::Actor& carrier);

private:
    void KillTweens();

    engine::Ref<engine::Transform> _diceTrans;
    float _jumpHeight = 0.5f;
    float _rollDuration = 1;
    float _showResultDuration = 1;
    float _offsetJumpHeight = 0;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    bool _chainReaction = false;
    engine::Ref<engine::GameObject> _prefabDice;
    float _damageMul = 0;
    float _radius = 0;
    engine::UiEvent<> _onExplode;
    int _resultIndex = 0;
    engine::Vector3 _rot{1, 1, 1};
    bool _rolled = false;
    int _tweens[3] = {0, 0, 0};
};

class AwakeRiskyDiceStatus : public RiskyDiceStatus {
public:
    // Surfaces the caster's dice left since the caster's skill was last cast (the skill zeroes it).
    static int CardCount(engine::GameObject* caster);
    static void ResetCardCount(engine::GameObject* caster);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Chain(Character::Actor& carrier) override;

private:
    engine::Ref<engine::GameObject> _surfacePrefab;
    float _spawnChance = 0;
    float _damagePercentage = 0;
    int _maxSpawnCard = 0;
};

}  // namespace Framework::Status
