#pragma once
// The statuses that mark their unit for what happens when it ends or dies: Bleeding (a marker that
// skills look for), DeathMark (its giver's kill on the unit sets off an effect), DelayExplode (an area
// blast when it ends, however it ends), EndOfLife (the unit dies when it ends, however it ends) and
// Contagion (the units the carrier kills catch a status).
#include "battle/effects/status/ActorStatus.h"
#include "engine/Ref.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class GameObject;
}
namespace BrackwynGames::TaskManagement {
class Task;
}

namespace Framework::Status {

class Bleeding : public ActorStatus {
protected:
    void OnBegin(Character::Actor& actor) override;
};

class DeathMark : public ActorStatus {
public:
    void OnHealthZero(int id);
    void OnKilledBy(Character::Actor* victim, Character::Actor* killer, int skillId);
    engine::UiEvent<>& OnActivateMark() { return _onActivateMark; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void EngineEnable() override;
    void EngineDisable() override;
    void OnBegin(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;

private:
    engine::Ref<engine::GameObject> _deathEffect;
    engine::UiEvent<> _onActivateMark;
};

class DelayExplode : public ActorStatus {
public:
    engine::UiEvent<>& OnExplode() { return _onExplode; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnFinish(Character::Actor& actor) override;

private:
    engine::Ref<BrackwynGames::TaskManagement::Task> _areaDamage;
    engine::Ref<engine::GameObject> _effect;
    engine::UiEvent<> _onExplode;
};

class EndOfLife : public ActorStatus {
protected:
    void OnFinish(Character::Actor& actor) override;
};

class Contagion : public ActorStatus {
public:
    void OnDamageResult(Character::Actor* attacker, Character::Actor* defender, float damage, int skillId);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void EngineAwake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> _status;
};

}  // namespace Framework::Status
