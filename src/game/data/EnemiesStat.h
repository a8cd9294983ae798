#pragma once
// EnemiesStat: one monster's stat row from the monster stat table, keyed by monster id.
#include <memory>

#include "engine/Reflection.h"

class EnemiesStat {
public:
    int id = 0;  // monster id
    int curAtk = 0;
    float curHP = 0, curArmor = 0, curAtkSpeed = 0, curSpeed = 0, curCrit = 0, curDodge = 0, curArmorPene = 0,
          curTimecd = 0, curAntiMagic = 0;
    float iAtk = 0, iHP = 0, iArmor = 0, iAtkSpeed = 0, iSpeed = 0, iCrit = 0, iDodge = 0, iTimecd = 0,
          iAntiMagic = 0;
    float TimeAtk = 0;      // attack time in seconds
    float percentMove = 0;  // chance to move, in whole percent

    // The 22 values in field order.
    static std::shared_ptr<EnemiesStat> Create(int id, int curAtk, float curHP, float curArmor,
                                               float curAtkSpeed, float curSpeed, float curCrit,
                                               float curDodge, float curArmorPene, float curTimecd,
                                               float curAntiMagic, float iAtk, float iHP, float iArmor,
                                               float iAtkSpeed, float iSpeed, float iCrit, float iDodge,
                                               float iTimecd, float iAntiMagic, float TimeAtk,
                                               float percentMove);

    void Fields(engine::FieldVisitor& f);
};
