#pragma once
// A skill that plants totems at random points of the caster's movement area and keeps one of them as the
// leader, marked by an effect above it. When the leader is killed while other totems stand, listeners are
// told and a new leader is chosen; a totem whose lifetime ran out is replaced as leader without telling.
// When the caster's health reaches zero every totem dies. A batch that ends (its last totem gone, or all
// destroyed) forgets its leader, so the next batch gets one of its own.
#include <set>

#include "battle/actors/ActorList.h"
#include "battle/skills/BaseSkill.h"
#include "engine/Ref.h"
#include "engine/ui/ListenerList.h"

namespace engine {
class GameObject;
}

namespace Framework::Skills {

class SummonTotem : public BaseSkill {
public:
    Character::Actor* ChosenTotem() const { return _chosenTotem.Get(); }
    const Character::ActorList& Totems() const { return _totems; }
    engine::GameObject* LeaderEffect() const { return _leaderEffect.Get(); }
    // Every listed totem's health to zero; the lists emptied and the mark hidden.
    void DestroyAllTotems();
    // Raised with the killed leader when other totems remain.
    engine::ListenerList<Character::Actor*> OnChosenTotemDie;

    void EngineAwake() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineStart() override;
    void OnHealthZero(int objectId);
    void OnKilledBy(Character::Actor* defender, Character::Actor* attacker, int skillId);
    void OnEndLifeTime(int objectId, Character::Actor* actor);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;
    void OnExecuting() override;
    void OnExit() override;

private:
    void ChooseLeader();
    void HideMark();
    // Takes the totem off the lists; true when it was listed.
    bool Forget(Character::Actor* totem, int objectId);
    void Lost(Character::Actor* totem, int objectId, bool tell);

    engine::Ref<engine::GameObject> _totemTemplate;
    engine::Ref<engine::GameObject> _totemLeaderEffect;
    int _spawnNumberPerCasting = 3;
    Character::ActorList _totems;
    std::set<int> _totemIds;
    engine::Ref<Character::Actor> _chosenTotem;
    engine::Ref<engine::GameObject> _leaderEffect;
};

}  // namespace Framework::Skills
