/*
 * Builds one awakening step's bonus row from its values.
 */
#include "game/data/HeroQualityAttribute.h"

// Armor comes before hp here, the reverse of HeroStat and HeroAttribute, and both are floats, so a
// swap goes unnoticed by the compiler.
std::shared_ptr<HeroQualityAttribute> HeroQualityAttribute::Create(int id, int quality, int levelquality,
                                                                   float attack, float armor, float hp,
                                                                   float atkSpeed, float speed, float crit,
                                                                   float dodge) {
    auto r = std::make_shared<HeroQualityAttribute>();
    r->id = id;
    r->quality = quality;
    r->levelquality = levelquality;
    r->attack = attack;
    r->armor = armor;
    r->hp = hp;
    r->atkSpeed = atkSpeed;
    r->speed = speed;
    r->crit = crit;
    r->dodge = dodge;
    return r;
}
