#pragma once
// HeroQualityAttribute: one awakening step of a hero: the bonuses granted once the hero has reached
// (quality, levelquality).
#include <memory>

#include "engine/Reflection.h"

class HeroQualityAttribute {
public:
    int id = 0;  // hero id
    int quality = 0;
    int levelquality = 0;
    float attack = 0, armor = 0, hp = 0, atkSpeed = 0, speed = 0, crit = 0, dodge = 0;

    static std::shared_ptr<HeroQualityAttribute> Create(int id, int quality, int levelquality, float attack,
                                                        float armor, float hp, float atkSpeed, float speed,
                                                        float crit, float dodge);

    void Fields(engine::FieldVisitor& f) {
        f("id", id);
        f("quality", quality);
        f("levelquality", levelquality);
        f("attack", attack);
        f("armor", armor);
        f("hp", hp);
        f("atkSpeed", atkSpeed);
        f("speed", speed);
        f("crit", crit);
        f("dodge", dodge);
    }
};
