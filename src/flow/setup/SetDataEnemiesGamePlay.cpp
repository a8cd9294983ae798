/*
 * Computes one monster's battle numbers into public fields that the caller reads afterwards.
 * SetDataInfo clears the fields, looks up the stat row and picks between the boss tables and
 * growth by level, while AntiMagicFraction converts the stored rating on request.
 */
#include "flow/setup/SetDataEnemiesGamePlay.h"

#include <algorithm>
#include <cmath>

#include "engine/Reflection.h"
#include "game/data/DataController.h"

bool SetDataEnemiesGamePlay::SetDataInfo(int id, int lvAP, int lvHP, int lvArmor) {
    // Clearing comes before the lookup, so an unknown id leaves no values of the previous monster
    // behind.
    critDamage = speed = atkSpeed = antiMagic = dodge = timeAtk = percentMove = 0;
    atk = armor = 0;
    hp = crit = speedTrust = 0;
    _StatEnemies = DataController::Get().GetStatEnemiesByID(id);
    if (!_StatEnemies) return false;
    const EnemiesStat& row = *_StatEnemies;
    const int d = difficulty;
    // Boss ids past the seven boss rows (87 to 99) and an unknown difficulty have no boss entry: they are
    // computed from their own stat row like any monster.
    if (id >= kFirstBoss && id <= kLastBossRow && d >= 0 && d <= 2) {
        hp = std::trunc(curHPBoss[id - kFirstBoss][d]);
        atk = static_cast<int>(curAttackBoss[id - kFirstBoss][d]);
        armor = static_cast<int>(curArmorBoss[id - kFirstBoss][d]);
    } else {
        // Level 1 gives the bare row: curHP 100 with iHP 10 is 100 at level 1 and 120 at level 3.
        hp = std::trunc(row.curHP + row.iHP * static_cast<float>(lvHP - 1));
        atk = static_cast<int>(
            std::trunc(row.iAtk * static_cast<float>(lvAP - 1) + static_cast<float>(row.curAtk)));
        armor = static_cast<int>(std::trunc(row.curArmor + row.iArmor * static_cast<float>(lvArmor - 1)));
    }
    antiMagic = row.curAntiMagic;
    dodge = row.curDodge;
    timeAtk = row.TimeAtk;
    percentMove = row.percentMove;
    // A curSpeed of 220 gives 2, and from 330 upward the result stays at 3.
    speedTrust = std::min(row.curSpeed / 110, 3.0f);
    return true;
}

float SetDataEnemiesGamePlay::AntiMagicFraction() const {
    return std::clamp(antiMagic / 100, 0.0f, kMaxAntiMagic);
}

ENGINE_COMPONENT(SetDataEnemiesGamePlay);
