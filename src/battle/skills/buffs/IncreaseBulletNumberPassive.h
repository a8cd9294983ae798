#pragma once
// Gives a ranged skill a chance, at each cast of its actor, to fire more projectiles per volley; the
// count goes back when the skill exits or a combo strike ends.
#include "battle/skills/PassiveSkill.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace Framework::Tasks {
class IBulletNumberChangable;
class IComboEvent;
}  // namespace Framework::Tasks

namespace Framework::Skills {

class IncreaseBulletNumberPassive : public PassiveSkill {
public:
    float Chance() const { return _chance; }
    void SetChance(float v) { _chance = v; }
    int OldNumber() const { return _oldNumber; }

    void EngineAwake() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineDestroy() override;
    void OnCastSkill(Character::Actor* caster, BaseSkill* skill);
    void OnExitCasting();
    void EndPerComboHit();
    void Fields(engine::FieldVisitor& f) override;

private:
    void RestoreNumber();
    Tasks::IBulletNumberChangable* BulletSkill() const;
    Tasks::IComboEvent* Combo() const;

    engine::Ref<BaseSkill> _targetSkill;
    int _bulletNumber = 2;
    float _chance = 0;
    engine::Ref<engine::Object> _bulletSkill;  // the components below the target skill, held by reference
    engine::Ref<engine::Object> _combo;
    int _oldNumber = 1;
    bool _listening = false;
};

}  // namespace Framework::Skills
