#include "battle/actors/bosses/RorarAttributeData.h"

#include <algorithm>
#include <cmath>

#include "battle/actors/BattleSetupContext.h"
#include "engine/Log.h"
#include "framework/attributes/AttributeGroup.h"

namespace Framework::Character {

namespace {
float Whole(float v) {
    return std::trunc(v);
}
}  // namespace

RorarAttributeData RorarAttributeData::SetDataInfo(int id, int lvAP, int lvHP, int lvArmor) {
    RorarAttributeData d;
    std::optional<MonsterStatRow> row = IBattleSetupContext::Current().MonsterStats(id);
    if (!row) {
        engine::Log::Error("No monster stat row {} for the Rorar encounter", id);
        return d;
    }
    d.hp = Whole(row->curHP + static_cast<float>(lvHP - 1) * row->iHP);
    d.atk = Whole(static_cast<float>(row->curAtk) + static_cast<float>(lvAP - 1) * row->iAtk);
    d.armor = Whole(row->curArmor + static_cast<float>(lvArmor - 1) * row->iArmor);
    d.crit = row->curCrit / 100;
    d.antiMagic = row->curAntiMagic / 100;
    d.dodge = row->curDodge / 100;
    d.percentMove = row->percentMove / 100;
    d.critDamage = 1.5f;
    d.atkSpeed = 0;
    d.timeAtk = row->TimeAtk;
    d.speed = std::min(row->curSpeed / 110, 3.0f);
    return d;
}

RorarAttributeData RorarAttributeData::ForCurrentStage(int id) {
    IBattleSetupContext& setup = IBattleSetupContext::Current();
    std::optional<StageMonsterLevels> levels = setup.StageLevels(setup.Stage() - 1, setup.Difficulty());
    if (!levels) {
        engine::Log::Error("No wave row for stage {} in the Rorar encounter", setup.Stage() - 1);
        levels = StageMonsterLevels{};
    }
    return SetDataInfo(id, levels->attack, levels->hp, levels->armor);
}

void RorarAttributeData::ApplyTo(Attributes::AttributeGroup& group) const {
    group.SetBaseValue("attack", atk);
    group.SetBaseValue("hp", hp);
    group.SetBaseValue("speed", speed);
    group.SetBaseValue("antimagic", antiMagic);
    group.SetBaseValue("armor", armor);
    group.SetBaseValue("crit", crit);
    group.SetBaseValue("time cd", timeAtk);
    group.SetBaseValue("moving_chance", percentMove);
    group.SetBaseValue("evasion", dodge);
}

}  // namespace Framework::Character
