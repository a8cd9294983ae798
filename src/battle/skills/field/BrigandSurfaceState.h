#pragma once
// The state of a brigand surface: every enemy standing on it is slowed, takes damage over time and has an
// attribute stolen for the surface's master until the total stolen reaches a cap (a fraction of the
// master's base attack); theft pauses at the cap and resumes below it. Leaving the surface ends the damage
// and the slow and lets the theft run out; the master's death stops every theft at once. When the state
// ends it takes back every status it still holds.
#include <map>

#include "battle/actors/Actor.h"
#include "engine/Ref.h"
#include "framework/statemachine/State.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine
namespace Framework::Damage {
class DamageDealer;
class StealthAttributeEffect;
}  // namespace Framework::Damage
namespace Framework::Status {
class BaseStatus;
}

namespace Framework::Skills {

class BrigandSurfaceState : public BrackwynGames::StateMachine::State<Character::Actor> {
public:
    Character::Actor* Master() const { return _master.Get(); }
    // Stores the master; one given sets the source id and the theft cap from its base attack.
    void SetMaster(Character::Actor* master);
    Damage::DamageDealer* DamageDealer() const;
    void SetDamageDealer(Damage::DamageDealer* dealer);
    float MaxStealth() const { return _maxStealth; }
    float TotalGain() const { return _totalGain; }
    bool CanStealDamage() const { return _canStealDamage; }
    size_t OnSurface() const { return _statusDict.size(); }

    void Enter() override;
    void Execute() override;
    void Exit() override;
    void TriggerExitEvent2D(engine::Collider2D* other) override;
    bool HearsTriggerEvents() const override { return true; }
    void TriggerStayEvent2D(engine::Collider2D* other) override;
    void OnHealthZero(int objectId);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerStay2D(engine::Collider2D* other) override;

private:
    Status::BaseStatus* Add(Character::IStatusEngine* statuses, engine::GameObject* holder, int key,
                            engine::GameObject* statusTemplate);
    static Character::IStatusEngine* Engine(const engine::Ref<engine::GameObject>& holder);
    void SetStealChance(float chance);

    engine::Ref<engine::GameObject> _damageOvertime;
    engine::Ref<engine::GameObject> _slow;
    engine::Ref<engine::GameObject> _stealDamage;
    float _capStealthPercentage = 0;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    engine::Ref<Character::Actor> _master;
    int _sourceId = 0;
    bool _canStealDamage = false;
    float _maxStealth = 0;
    float _totalGain = 0;
    // By the instance id of the enemy's object: the object holding its status engine, the slow given to it.
    std::map<int, engine::Ref<engine::GameObject>> _statusDict;
    std::map<int, engine::Ref<Status::BaseStatus>> _slowDict;
    std::map<int, engine::Ref<Damage::StealthAttributeEffect>> _stealthDict;
};

}  // namespace Framework::Skills
