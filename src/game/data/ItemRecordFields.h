#pragma once
// ItemRecordFields: the fifty fields shared, in order, by an item record and its stored twin.
#include <string>
#include <vector>

#include "engine/Reflection.h"

struct ItemRecordFields {
    int ItemID = 0;  // bag item: its unique id from the profile's item counter; catalogue entry: catalogue id
    int type = 0;    // 0 weapon, 1 red item, 2 artifact, 3 helmet, 4 ring, 5 gloves, 6 cloak, 7 body, 8 shoes
    int levelID = 0;        // set or tier; the kind of a red item
    int colour = 0;         // 0 to 2 qualities, 3 red item, 4 artifact
    int heroID = 0;         // the hero it is made for (a weapon's variant, an artifact's hero)
    int levelItem = 0;      // upgrade level: 0 for a new bag item, 1 in catalogue entries
    int requied = 0;        // hero level required to wear it
    int isUse = -1;         // wearer: -1 in the bag, else the hero id
    int posList = 0;        // bag size when the item was added
    std::string nameImage;  // picture under "ImageItem/"
    float HP = 0, ATK = 0, Armor = 0, AntiMagic = 0, Speed = 0, AtkSpeed = 0, Dodge = 0, Crit = 0,
          CritDamage = 0;
    int subATK = 0, subArmor = 0;
    float subAntiMagic = 0, subSpeed = 0, subAtkSpeed = 0, subDodge = 0, subHP = 0, subCrit = 0;
    // Catalogue entries: roll ranges "min-max"; bag items "0".
    std::string stringsubATK, stringsubArmor, stringsubAntiMagic, stringsubSpeed, stringsubAtkSpeed,
        stringsubDodge, stringsubHP, stringsubCrit;
    std::string priceUp;     // coin prices of upgrades by current level, "a_b_c"
    std::string priceUpGem;  // gem prices, same form
    int priceSell = 0;
    int idSubStat = 0,
        idSubStat2 = 0;  // 0 attack, 1 hp, 2 armor, 3 attack speed, 4 speed, 5 magic, 6 dodge, 7 crit
    int idSpecial = 0, percentSpecial = 0;
    std::string idMaterial;  // crafting material ids "a_b_c" (entries of 0 or less ignored); bag items "0"
    std::string numberMaterial;  // their counts, same order; bag items "0"
    int priceCraft = 0;
    float numberFailed = 0;  // percentage points added to the next upgrade's chance
    int levelAwaken = 0, expAwaken = 0;
    std::vector<int> idArtifact;         // artifact affix ids 1 to 18, 0 for none; slots 0 to 4 used
    std::vector<int> attributeArtifact;  // the value of each affix

    void Fields(engine::FieldVisitor& f) {
        f("ItemID", ItemID);
        f("type", type);
        f("levelID", levelID);
        f("colour", colour);
        f("heroID", heroID);
        f("levelItem", levelItem);
        f("requied", requied);
        f("isUse", isUse);
        f("posList", posList);
        f("nameImage", nameImage);
        f("HP", HP);
        f("ATK", ATK);
        f("Armor", Armor);
        f("AntiMagic", AntiMagic);
        f("Speed", Speed);
        f("AtkSpeed", AtkSpeed);
        f("Dodge", Dodge);
        f("Crit", Crit);
        f("CritDamage", CritDamage);
        f("subATK", subATK);
        f("subArmor", subArmor);
        f("subAntiMagic", subAntiMagic);
        f("subSpeed", subSpeed);
        f("subAtkSpeed", subAtkSpeed);
        f("subDodge", subDodge);
        f("subHP", subHP);
        f("subCrit", subCrit);
        f("stringsubATK", stringsubATK);
        f("stringsubArmor", stringsubArmor);
        f("stringsubAntiMagic", stringsubAntiMagic);
        f("stringsubSpeed", stringsubSpeed);
        f("stringsubAtkSpeed", stringsubAtkSpeed);
        f("stringsubDodge", stringsubDodge);
        f("stringsubHP", stringsubHP);
        f("stringsubCrit", stringsubCrit);
        f("priceUp", priceUp);
        f("priceUpGem", priceUpGem);
        f("priceSell", priceSell);
        f("idSubStat", idSubStat);
        f("idSubStat2", idSubStat2);
        f("idSpecial", idSpecial);
        f("percentSpecial", percentSpecial);
        f("idMaterial", idMaterial);
        f("numberMaterial", numberMaterial);
        f("priceCraft", priceCraft);
        f("numberFailed", numberFailed);
        f("levelAwaken", levelAwaken);
        f("expAwaken", expAwaken);
        f("idArtifact", idArtifact);
        f("attributeArtifact", attributeArtifact);
    }
};
