#pragma once
// At its animation event, puts a mark status on a number of random enemies in sight (drawn with
// replacement); a mark with a damage dealer of its own carries the skill's damage.
#include <string>
#include <vector>

#include "battle/skills/BaseSkill.h"
#include "battle/skills/CasterEvents.h"
#include "engine/Ref.h"

namespace engine {
struct Event;
struct EventData;
class GameObject;
class TrackEntry;
}  // namespace engine
namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Skills {

class MarkingTarget : public BaseSkill {
public:
    const std::vector<engine::Ref<Character::Actor>>& Selected() const { return _selectedList; }

    void EngineAwake() override;
    void EngineStart() override;
    void EngineDestroy() override;
    void OnMark(engine::TrackEntry& entry, const engine::Event& e);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;
    void OnExecuting() override;
    void OnExit() override;

private:
    engine::Ref<engine::GameObject> _markStatus;
    int _targetNumber = 1;
    std::string _eventName;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    engine::Ref<engine::GameObject> _effect;
    engine::Ref<engine::GameObject> _effectPivot;
    std::vector<Character::Actor*> _domainList;  // filled and read within the cast
    std::vector<engine::Ref<Character::Actor>> _selectedList;
    const engine::EventData* _eventData = nullptr;
    CasterEvents _events;
};

}  // namespace Framework::Skills
