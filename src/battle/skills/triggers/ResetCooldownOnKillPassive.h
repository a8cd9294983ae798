#pragma once
// A passive that, once cast, resets the cooldowns of its listed skills (by chance) each time its caster
// kills. It listens once however often it is cast, stops while its actor is disabled and listens again
// when the actor comes back from the pool.
#include <vector>

#include "battle/skills/PassiveSkill.h"
#include "engine/Ref.h"

namespace Framework::Skills {

class ResetCooldownOnKillPassive : public PassiveSkill {
public:
    float Chance() const { return _chance; }
    void SetChance(float c) { _chance = c; }
    void OnKill(Character::Actor* victim, Character::Actor* killer, int skillId);
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineDestroy() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;

private:
    void Listen(bool on);

    float _chance = 0;
    std::vector<engine::Ref<BaseSkill>> _skills;
    bool _armed = false;
    bool _listening = false;
};

}  // namespace Framework::Skills
