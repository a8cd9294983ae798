#include "battle/actors/bosses/RorarAttributeData.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "framework/attributes/AttributeGroup.h"
#include "game/data/DataController.h"
#include "game/data/EnemiesStat.h"
#include "game/data/SpawnEnemiesStg.h"
#include "game/profile/GameManager.h"

namespace Framework::Character {

namespace {
float Whole(float v) {
    return std::trunc(v);
}
}  // namespace

RorarAttributeData RorarAttributeData::SetDataInfo(int id, int lvAP, int lvHP, int lvArmor) {
    RorarAttributeData d;
    auto row = DataController::GetStatEnemiesByID(id);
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
    int lvAP = 0, lvHP = 0, lvArmor = 0;
    auto wave = DataController::GetStageInfoSpawnByIDStage(GameManager::stage - 1);
    if (!wave) {
        engine::Log::Error("No wave row for stage {} in the Rorar encounter", GameManager::stage - 1);
    } else {
        switch (GameManager::key_EasyHardHelll) {
            case 0:
                lvAP = wave->MonsterlevelAP, lvHP = wave->MonsterlevelHP, lvArmor = wave->MonsterlevelArmor;
                break;
            case 1:
                lvAP = wave->MonsterlevelAPHard, lvHP = wave->MonsterlevelHPHard,
                lvArmor = wave->MonsterlevelArmorHard;
                break;
            case 2:
                lvAP = wave->MonsterlevelAPHell, lvHP = wave->MonsterlevelHPHell,
                lvArmor = wave->MonsterlevelArmorHell;
                break;
            default:
                break;
        }
    }
    return SetDataInfo(id, lvAP, lvHP, lvArmor);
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
