#pragma once
// The jungle boss's ultimate: the boss clears its ordinary totems, turns invincible, drops out of its
// behaviour with its statuses cleared and locked and its skills locked, stands still in the middle of its
// movement area and plants a ring of healing totems from a pattern (each healing its master, the boss).
// It ends when the boss is back at full health, every planted totem has fallen, or its time runs out;
// however it ends (also when stopped or when the boss leaves the field) the boss gets back the
// invincibility it had before the cast, its locks are undone and the totems still standing wither.
#include <set>
#include <string>

#include "battle/actors/ActorList.h"
#include "battle/skills/BaseSkill.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace Framework::Skills {

class SummonTotem;

class JungleBossUltimate : public BaseSkill {
public:
    float Duration() const { return _duration; }
    float Timer() const { return _timer; }
    bool IsHealingIdle() const { return _isHealingIdle; }
    const Character::ActorList& Totems() const { return _listTotem; }
    int PlantedIds() const { return static_cast<int>(_totemIds.size()); }

    void EngineAwake() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void OnHealthZero(int objectId);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;
    void OnExecuting() override;
    void OnExit() override;

private:
    void Plant(Character::Actor& caster, engine::Vector3 centre);
    // Gives the caster back its invincibility, skills, movement and statuses.
    void Release(Character::Actor& caster);

    float _duration = 15;
    engine::Ref<engine::GameObject> _totemTemplate;
    engine::Ref<engine::GameObject> _totemPattern;
    std::string _healingIdleAnimation;
    engine::Ref<SummonTotem> _summonTotem;
    bool _isHealingIdle = false;
    float _timer = 0;
    std::set<int> _totemIds;
    Character::ActorList _listTotem;
    bool _wasInvincible = false;
    bool _holding = false;
};

}  // namespace Framework::Skills
