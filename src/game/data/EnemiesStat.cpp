/*
 * Builds a monster's stat row from loose values and describes the same row to a field visitor.
 * Both functions work on members inherited from MonsterStatRow, so a stat added there has to be
 * added to Create and Fields by hand.
 */
#include "game/data/EnemiesStat.h"

// Nearly all parameters are floats, so the compiler does not notice two swapped arguments. Armor
// penetration comes after crit and dodge here, whereas HeroStat::Create takes it before them, so
// an argument list cannot be carried over from one to the other. It also has no per-level
// counterpart among the i values.
std::shared_ptr<EnemiesStat> EnemiesStat::Create(int id, int curAtk, float curHP, float curArmor,
                                                 float curAtkSpeed, float curSpeed, float curCrit,
                                                 float curDodge, float curArmorPene, float curTimecd,
                                                 float curAntiMagic, float iAtk, float iHP, float iArmor,
                                                 float iAtkSpeed, float iSpeed, float iCrit, float iDodge,
                                                 float iTimecd, float iAntiMagic, float TimeAtk,
                                                 float percentMove) {
    auto r = std::make_shared<EnemiesStat>();
    r->id = id;
    r->curAtk = curAtk;
    r->curHP = curHP;
    r->curArmor = curArmor;
    r->curAtkSpeed = curAtkSpeed;
    r->curSpeed = curSpeed;
    r->curCrit = curCrit;
    r->curDodge = curDodge;
    r->curArmorPene = curArmorPene;
    r->curTimecd = curTimecd;
    r->curAntiMagic = curAntiMagic;
    r->iAtk = iAtk;
    r->iHP = iHP;
    r->iArmor = iArmor;
    r->iAtkSpeed = iAtkSpeed;
    r->iSpeed = iSpeed;
    r->iCrit = iCrit;
    r->iDodge = iDodge;
    r->iTimecd = iTimecd;
    r->iAntiMagic = iAntiMagic;
    r->TimeAtk = TimeAtk;
    r->percentMove = percentMove;
    return r;
}

// Visits the 22 values in the order Create takes them; the strings, not the positions, name the
// values.
void EnemiesStat::Fields(engine::FieldVisitor& f) {
    f("id", id);
    f("curAtk", curAtk);
    f("curHP", curHP);
    f("curArmor", curArmor);
    f("curAtkSpeed", curAtkSpeed);
    f("curSpeed", curSpeed);
    f("curCrit", curCrit);
    f("curDodge", curDodge);
    f("curArmorPene", curArmorPene);
    f("curTimecd", curTimecd);
    f("curAntiMagic", curAntiMagic);
    f("iAtk", iAtk);
    f("iHP", iHP);
    f("iArmor", iArmor);
    f("iAtkSpeed", iAtkSpeed);
    f("iSpeed", iSpeed);
    f("iCrit", iCrit);
    f("iDodge", iDodge);
    f("iTimecd", iTimecd);
    f("iAntiMagic", iAntiMagic);
    f("TimeAtk", TimeAtk);
    f("percentMove", percentMove);
}
