#pragma once
// Items: one row of the item catalogue table.
#include <string>

struct Items {
    int id = 0;
    int itemType =
        0;          // 0 weapon, 1 red item, 2 artifact, 3 helmet, 4 ring, 5 gloves, 6 cloak, 7 body, 8 shoes
    int level = 0;  // level id: set or tier
    int color = 0;  // 0 to 2 qualities, 3 red, 4 artifact
    std::string nameImage;
    int heroID = 0;
    int hp = 0;
    float attack = 0;
    float armor = 0;
    int dodge = 0;
    int atkspeed = 0;
    int speed = 0;
    float antimagic = 0;
    float crit = 0;
    int critdamage = 0;
    // Roll ranges of the sub stats, "min-max".
    std::string hpSub, attackSub, armorSub, atkSpeedSub, speedSub, antimagicSub, critSub, dodgeSub;
    int levelWear = 0;        // hero level required to wear it
    std::string upgradeCost;  // coin costs of an upgrade by current level, "a_b_c"
    std::string upgradeGem;   // gem costs, same form
    int priceSell = 0;
    std::string idMaterial;      // crafting material ids, "a_b_c"
    std::string numberMaterial;  // their counts, same order
    int priceCraft = 0;
};
