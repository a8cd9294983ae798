#pragma once
// The summoning skill: spawns its minion entries at random points near the caster (kept inside the
// caster's movement bound), on the caster's team and linked to it, keeps the list of live minions and
// tells listeners when one falls and when the last has fallen. A team-1 caster summons nothing while
// the battle already lists more than 30 enemies.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISummonSkill.h"
#include "battle/skills/MinionTemplate.h"
#include "engine/Ref.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/UiEvent.h"
#include "framework/util/Bound2D.h"

namespace engine {
struct Event;
struct EventData;
class TrackEntry;
}  // namespace engine

namespace Framework::Skills {

class Summon : public BaseSkill, public ISummonSkill {
public:
    const Character::ActorList& Minions() const override { return _minions; }
    int LimitMinionNumber() const { return _limitMinionNumber; }
    const std::vector<MinionTemplate>& MinionTemplates() const { return _monsterTemplates; }
    engine::ListenerList<Character::Actor*> OnSummonMinionEvent;
    engine::ListenerList<Character::Actor*> OnMinionDieEvent;

    void EngineAwake() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineStart() override;
    void EngineDestroy() override;
    void OnHealthZero(int objectId);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;
    void OnExecuting() override;
    void OnExit() override;
    virtual void MinionDie(Character::Actor*) {}
    virtual void AllMinionDie() {}
    virtual void OnSummon(engine::TrackEntry& entry, const engine::Event& e);
    void Summoning();

private:
    void Fallen(Character::Actor* minion);

    std::vector<MinionTemplate> _monsterTemplates;
    int _limitMinionNumber = 1;
    bool _killExistingMinions = false;
    bool _killMinionOnCasterDie = false;
    engine::Ref<engine::GameObject> _summonEffect;
    BrackwynGames::Util::Bound2D _localBound;
    std::string _eventName;
    bool _pooling = true;
    engine::UiEvent<> _onAllMinionDie;
    const engine::EventData* _summonEventData = nullptr;
    Character::ActorList _minions;
    std::set<int> _minionIds;
    engine::Ref<Character::Actor> _subscribedCaster;
};

}  // namespace Framework::Skills
