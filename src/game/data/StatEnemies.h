#pragma once
// StatEnemies: one row of the monster stat table, keyed by idEnemies.
#include <string>

struct StatEnemies {
    int id = 0;         // row number, not carried into the record
    int idEnemies = 0;  // monster id
    std::string nameEnemy;
    int curAttack = 0;
    float curHp = 0, curArmor = 0, curAtkSpeed = 0, curSpeed = 0, curCrit = 0, curDodge = 0;
    float curArmorPene = 0, curTimeCD = 0, curAntiMagic = 0;
    float iAttack = 0, iHp = 0, iArmor = 0, iAtkSpeed = 0, iSpeed = 0, iCrit = 0, iDodge = 0;
    float iTimeCD = 0, iAntiMagic = 0;
    float TimeAtk = 0;      // attack time in seconds
    float PercentMove = 0;  // move chance in whole percent
};
