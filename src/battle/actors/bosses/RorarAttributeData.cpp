/*
 * Turns a monster's stat row and three levels into float stats and writes them to an attribute
 * group. ForCurrentStage finds the levels and hands them to SetDataInfo, which does the
 * arithmetic. ApplyTo and ApplyToTemplate give different setters to the same Write, so both cover
 * the same keys.
 */
#include "battle/actors/bosses/RorarAttributeData.h"

#include <algorithm>
#include <cmath>

#include "battle/actors/BattleSetupContext.h"
#include "engine/Log.h"
#include "framework/attributes/AttributeGroup.h"

namespace Framework::Character {

namespace {
// Cuts toward zero: 12.9 becomes 12.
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
    // Level 1 gives the base value and each further level adds one increment: base 100, increment
    // 10.5 and level 4 give 131.5, cut to 131. Level 0 takes one increment off.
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
    // A curSpeed of 220 gives 2; from 330 upward the result stays at 3.
    d.speed = std::min(row->curSpeed / 110, 3.0f);
    return d;
}

RorarAttributeData RorarAttributeData::ForCurrentStage(int id) {
    IBattleSetupContext& setup = IBattleSetupContext::Current();
    std::optional<StageMonsterLevels> levels = setup.StageLevels(setup.Stage() - 1, setup.Difficulty());
    if (!levels) {
        engine::Log::Error("No wave row for stage {} in the Rorar encounter", setup.Stage() - 1);
        // The monster still gets stats from its own row, worked out at the default levels.
        levels = StageMonsterLevels{};
    }
    return SetDataInfo(id, levels->attack, levels->hp, levels->armor);
}

// The keys are the names the group knows the stats by, and some differ from the fields: dodge goes
// out as "evasion".
template <class Set>
void RorarAttributeData::Write(Set set) const {
    set("attack", atk);
    set("hp", hp);
    set("speed", speed);
    set("antimagic", antiMagic);
    set("armor", armor);
    set("crit", crit);
    set("time cd", timeAtk);
    set("moving_chance", percentMove);
    set("evasion", dodge);
}

void RorarAttributeData::ApplyTo(Attributes::AttributeGroup& group) const {
    Write([&](const char* key, float value) { group.SetBaseValue(key, value); });
}

void RorarAttributeData::ApplyToTemplate(Attributes::AttributeGroup& group) const {
    Write([&](const char* key, float value) { group.SetAttributeEditorData(key, value); });
}

}  // namespace Framework::Character
