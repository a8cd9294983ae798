#pragma once
// Chains the caster to every minion its summon skills call, keeps a fire aura on the caster while at
// least one chain stands, and every damage period damages the enemies that cross a chain. The template
// makes it passive, so it is cast before the caster's first frame and stays executing; it leaves the
// caster's other skills free. A locked one ignores everything.
#include <map>
#include <vector>

#include "battle/skills/BaseSkill.h"
#include "engine/Ref.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {
class GameObject;
}
namespace Framework {
class Chains;
}
namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Skills {

class Summon;

class FireChains : public BaseSkill {
public:
    size_t ChainCount() const { return _chainDict.size(); }
    engine::GameObject* AuraEffect() const { return _auraEffect.Get(); }
    Damage::DamageDealer* DamageDealer() const { return _damageDealer.Get(); }

    void EngineEnable() override;
    void EngineDisable() override;
    void EngineAwake() override;
    void OnSummonMinion(Character::Actor* minion);
    void OnMinionDie(Character::Actor* minion);
    void OnCasterDie(int objectId);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnExecuting() override;

private:
    void Pulse();

    float _radius = 2;  // kept in the configuration; nothing reads it
    int _targetNumber = 10;
    float _damagePeriod = 1;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    std::vector<engine::Ref<Summon>> _summonSkill;
    engine::Ref<engine::GameObject> _chainConnect;
    engine::Ref<engine::GameObject> _fireAuraTemplate;
    engine::Ref<engine::GameObject> _chainsTemplate;
    std::map<int, engine::Ref<Chains>> _chainDict;
    std::vector<engine::RaycastHit2D> _hits;
    float _timer = 0;
    engine::Ref<engine::GameObject> _auraEffect;
};

}  // namespace Framework::Skills
