#pragma once
// QualityAttributeRavude: one row of the hero quality step table.
struct QualityAttributeRavude {
    int id = 0;  // hero id
    int quality = 0;
    int levelquality = 0;
    float attack = 0, armor = 0, hp = 0, atkSpeed = 0, speed = 0, crit = 0, dodge = 0;
};
