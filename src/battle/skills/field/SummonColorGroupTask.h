#pragma once
// The Shiva boss's colour groups: on its summoning event the boss spawns one group of golems per colour,
// marks one colour at random and starts a charge with its collider off. Killing every golem of the marked
// colour breaks the charge (the boss's allies in sight are hurt, the boss turns vulnerable); killing a golem
// of another colour brings that whole group back anew; when the charge runs out the boss explodes on every
// enemy in its sight, invincible or not.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/actors/ActorList.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/CasterEvents.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
struct Event;
struct EventData;
class TrackEntry;
}  // namespace engine
namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Skills {

class SummonColorGroupTask : public BaseSkill {
public:
    bool Charging() const { return _charging; }
    int CurrentColorIndex() const { return _currentColorIndex; }
    const Character::ActorList& Group(int index) const;
    engine::GameObject* TimerObject() const { return _timerObject.Get(); }

    void EngineAwake() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineStart() override;
    void EngineDestroy() override;
    void OnActorDie(Character::Actor* actor);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;
    void OnExecuting() override;
    void OnExit() override;

private:
    void OnAttack(engine::TrackEntry& entry, const engine::Event& e);
    void SpawnGroup(int index);
    void SetChargingEffect(int index, bool shown);

    engine::Ref<engine::GameObject> _timerTemplate;
    std::string _animation;
    std::string _chargingAnimation;
    std::string _spawnEvent;
    float _chargingDuration = 0;
    std::vector<engine::Color> _colors;
    std::vector<engine::Ref<engine::GameObject>> _golemTemplates;
    int _amountPerGroup = 1;
    std::vector<engine::Ref<engine::GameObject>> _chargingEffects;
    engine::Ref<engine::GameObject> _explodeEffect;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    bool _charging = false;
    bool _doneAnim = false;
    float _timer = 0;
    int _currentColorIndex = 0;
    const engine::EventData* _eventData = nullptr;
    std::map<int, Character::ActorList> _golemDicts;
    std::set<int> _golemLookup;
    engine::Ref<engine::GameObject> _timerObject;
    CasterEvents _eventLink;
};

}  // namespace Framework::Skills
