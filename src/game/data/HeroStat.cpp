/*
 * Builds a hero's stat row and describes it to a field visitor. A row holds computed values,
 * level-1 values and per-level increments side by side; the computed ones may be overwritten
 * later, while AtLevel derives a value from the other two groups.
 */
#include "game/data/HeroStat.h"

// The leading group sets the computed values, the cur group the level-1 values and the i group the
// increments. Attack is an int in the first two groups but a float as an increment, so fractional
// growth per level is kept.
std::shared_ptr<HeroStat> HeroStat::Create(
    int id, int attack, float hp, float armor, float atkSpeed, float speed, float armorPene, float crit,
    float dodge, float timecd, float antiMagic, int curAtk, float curHP, float curArmor, float curAtkSpeed,
    float curSpeed, float curArmorPene, float curCrit, float curDodge, float curTimecd, float curAntiMagic,
    float curEnergy, int recoverHP, float iAtk, float iHP, float iArmor, float iAtkSpeed, float iSpeed,
    float iCrit, float iDodge, float iTimecd, float iAntiMagic, float iEnergy) {
    auto r = std::make_shared<HeroStat>();
    r->id = id;
    r->attack = attack;
    r->hp = hp;
    r->armor = armor;
    r->atkSpeed = atkSpeed;
    // Keeps a second copy, because atkSpeed is overwritten by the battle computation and the
    // starting value would then be lost.
    r->tableAtkSpeed = atkSpeed;
    r->speed = speed;
    r->armorPene = armorPene;
    r->crit = crit;
    r->dodge = dodge;
    r->timecd = timecd;
    r->antiMagic = antiMagic;
    r->curAtk = curAtk;
    r->curHP = curHP;
    r->curArmor = curArmor;
    r->curAtkSpeed = curAtkSpeed;
    r->curSpeed = curSpeed;
    r->curArmorPene = curArmorPene;
    r->curCrit = curCrit;
    r->curDodge = curDodge;
    r->curTimecd = curTimecd;
    r->curAntiMagic = curAntiMagic;
    // Base of EnergyCap: with curEnergy 100 and iEnergy 5, level 3 gives 100 + 5 * 2 = 110.
    r->curEnergy = curEnergy;
    r->recoverHP = recoverHP;
    r->iAtk = iAtk;
    r->iHP = iHP;
    r->iArmor = iArmor;
    r->iAtkSpeed = iAtkSpeed;
    r->iSpeed = iSpeed;
    r->iCrit = iCrit;
    r->iDodge = iDodge;
    r->iTimecd = iTimecd;
    r->iAntiMagic = iAntiMagic;
    r->iEnergy = iEnergy;
    return r;
}

// Visits the 33 values Create takes, in the same order. tableAtkSpeed is not among them, so a
// visitor sees only atkSpeed, which may hold a computed value by then.
void HeroStat::Fields(engine::FieldVisitor& f) {
    f("id", id);
    f("attack", attack);
    f("hp", hp);
    f("armor", armor);
    f("atkSpeed", atkSpeed);
    f("speed", speed);
    f("armorPene", armorPene);
    f("crit", crit);
    f("dodge", dodge);
    f("timecd", timecd);
    f("antiMagic", antiMagic);
    f("curAtk", curAtk);
    f("curHP", curHP);
    f("curArmor", curArmor);
    f("curAtkSpeed", curAtkSpeed);
    f("curSpeed", curSpeed);
    f("curArmorPene", curArmorPene);
    f("curCrit", curCrit);
    f("curDodge", curDodge);
    f("curTimecd", curTimecd);
    f("curAntiMagic", curAntiMagic);
    f("curEnergy", curEnergy);
    f("recoverHP", recoverHP);
    f("iAtk", iAtk);
    f("iHP", iHP);
    f("iArmor", iArmor);
    f("iAtkSpeed", iAtkSpeed);
    f("iSpeed", iSpeed);
    f("iCrit", iCrit);
    f("iDodge", iDodge);
    f("iTimecd", iTimecd);
    f("iAntiMagic", iAntiMagic);
    f("iEnergy", iEnergy);
}
