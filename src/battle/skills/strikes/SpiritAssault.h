#pragma once
// A reaction to the caster's mines: when an enemy sets one off, by chance a turret minion is spawned
// where the mine was, replacing the previous turret, for a lifetime. Never cast; acts while enabled and
// keeps at most one turret.
#include "battle/skills/BaseSkill.h"
#include "battle/skills/MinionTemplate.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace Framework::Skills {

class SpiritAssault : public BaseSkill {
public:
    float Chance() const { return _chance; }
    void SetChance(float chance) { _chance = chance; }
    Character::Actor* CurrentTurret() const { return _currentActor.Get(); }
    MinionTemplate& Turret() { return _turret; }

    void EngineEnable() override;
    void EngineDisable() override;
    void OnTriggerMine(Character::Actor* mine, Character::Actor* owner);
    void OnHealthZero(int objectId);
    void Fields(engine::FieldVisitor& f) override;

private:
    MinionTemplate _turret;
    engine::Ref<engine::GameObject> _summonEffect;
    float _chance = 0;
    int _skillId = 0;  // read by nothing
    float _turretLifeTime = 0;
    engine::Ref<Character::Actor> _currentActor;
};

}  // namespace Framework::Skills
