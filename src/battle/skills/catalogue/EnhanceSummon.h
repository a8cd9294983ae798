#pragma once
// Strengthens every minion its summon skills create with its modifiers (shared by all those minions).
#include <vector>

#include "battle/skills/BaseSkill.h"
#include "engine/Ref.h"
#include "framework/attributes/ModifierData.h"

namespace Framework::Skills {

class Summon;

class EnhanceSummon : public BaseSkill {
public:
    std::vector<Attributes::ModifierData>& BuffData() { return _minionBuff; }
    void OnMinion(Character::Actor* minion);
    void EngineEnable() override;
    void EngineDisable() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    std::vector<engine::Ref<Summon>> _summonSkill;
    std::vector<Attributes::ModifierData> _minionBuff;
};

}  // namespace Framework::Skills
