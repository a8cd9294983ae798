#pragma once
// EnemiesStat: one monster's stat row from the monster stat table, keyed by monster id.
#include <memory>

#include "battle/actors/BattleSetupContext.h"
#include "engine/Reflection.h"

// The fields are the battle's MonsterStatRow, so the battle set-up hands a row over as it is.
class EnemiesStat : public Framework::Character::MonsterStatRow {
public:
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
