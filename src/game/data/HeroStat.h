#pragma once
// HeroStat: one hero's stat row from the hero stat table (id = the row's position). The ten values after
// the id are the hero's computed values: the battle stat computation and the hero screens write them, so the
// row is shared, mutable state and whoever computes a hero last leaves its values there.
#include <memory>

#include "engine/Reflection.h"

class HeroStat {
public:
    int id = 0;
    int attack = 0;
    float hp = 0, armor = 0, atkSpeed = 0, speed = 0, armorPene = 0, crit = 0, dodge = 0, timecd = 0,
          antiMagic = 0;
    int curAtk = 0;  // values at level 1
    float curHP = 0, curArmor = 0, curAtkSpeed = 0, curSpeed = 0, curArmorPene = 0, curCrit = 0, curDodge = 0,
          curTimecd = 0, curAntiMagic = 0;
    float curEnergy = 0;      // energy cap at level 1
    float tableAtkSpeed = 0;  // the table's attack speed, kept apart from the value a battle writes
    int recoverHP = 0;        // not used
    // Increments per level (none for armor penetration).
    float iAtk = 0, iHP = 0, iArmor = 0, iAtkSpeed = 0, iSpeed = 0, iCrit = 0, iDodge = 0, iTimecd = 0,
          iAntiMagic = 0, iEnergy = 0;

    // The 33 values in field order.
    static std::shared_ptr<HeroStat> Create(int id, int attack, float hp, float armor, float atkSpeed,
                                            float speed, float armorPene, float crit, float dodge,
                                            float timecd, float antiMagic, int curAtk, float curHP,
                                            float curArmor, float curAtkSpeed, float curSpeed,
                                            float curArmorPene, float curCrit, float curDodge,
                                            float curTimecd, float curAntiMagic, float curEnergy,
                                            int recoverHP, float iAtk, float iHP, float iArmor,
                                            float iAtkSpeed, float iSpeed, float iCrit, float iDodge,
                                            float iTimecd, float iAntiMagic, float iEnergy);

    // A value at level L is the level-1 value plus the per-level increment times (L - 1).
    static float AtLevel(float first, float perLevel, int level) { return first + perLevel * (level - 1); }
    // The hero's energy cap at a level.
    float EnergyCap(int level) const { return AtLevel(curEnergy, iEnergy, level); }

    void Fields(engine::FieldVisitor& f);
};
