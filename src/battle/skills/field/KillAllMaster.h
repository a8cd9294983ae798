#pragma once
// A summoning skill whose minions do not vanish when they fall: the first fall starts a timer, and when
// it runs out every fallen minion rises again where it lies, with full health. Only killing all of them
// inside the window keeps them down. A fallen minion stays on the field in its death state meanwhile.
#include <set>
#include <string>
#include <vector>

#include "battle/actors/ActorList.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/CasterEvents.h"
#include "battle/skills/MinionTemplate.h"
#include "engine/Ref.h"
#include "framework/util/Bound2D.h"

namespace engine {
struct Event;
struct EventData;
class TrackEntry;
}  // namespace engine

namespace Framework::Skills {

class KillAllMaster : public BaseSkill {
public:
    const Character::ActorList& Minions() const { return _minions; }
    const Character::ActorList& DeadMinions() const { return _deadMinions; }
    int LimitMinionNumber() const { return _limitMinionNumber; }
    int DieCount() const { return _dieCount; }
    bool RiseTimerRunning() const { return _startTimer; }

    void EngineAwake() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineStart() override;
    void EngineDestroy() override;
    void OnHealthZero(int objectId);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Update() override;
    void OnCasting() override;
    void OnExecuting() override;
    void OnExit() override;

private:
    void OnSummon(engine::TrackEntry& entry, const engine::Event& e);
    void Summoning();
    void RiseAll();

    std::vector<MinionTemplate> _monsterTemplates;
    float _duration = 0;
    int _limitMinionNumber = 1;
    bool _killExistingMinions = false;
    engine::Ref<engine::GameObject> _summonEffect;
    BrackwynGames::Util::Bound2D _localBound;
    std::string _eventName;
    bool _pooling = true;
    const engine::EventData* _summonEventData = nullptr;
    Character::ActorList _minions;
    std::set<int> _minionIds;
    Character::ActorList _deadMinions;
    int _dieCount = 0;
    bool _startTimer = false;
    float _timer = 0;
    bool _killingExisting = false;
    CasterEvents _eventLink;
};

}  // namespace Framework::Skills
