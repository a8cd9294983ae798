#pragma once
// ItemRecordFields: the fields shared, in order, by an item record and its stored twin.
#include <string>
#include <vector>

#include "engine/Reflection.h"
#include "game/data/ItemSheet.h"

struct ItemRecordFields : ItemSheet {
    ItemRecordFields() { isUse = -1; }  // a new item lies in the bag

    int ItemID = 0;  // bag item: its unique id from the profile's item counter; catalogue entry: catalogue id
    int type = 0;    // 0 weapon, 1 red item, 2 artifact, 3 helmet, 4 ring, 5 gloves, 6 cloak, 7 body, 8 shoes
    // Then the sheet (ItemSheet): levelID to nameImage and the stats.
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

    // Every stored field, the numbers first (a bag of hundreds is compared at every save); a field added
    // above needs its place here, which the record test checks field by field.
    bool operator==(const ItemRecordFields& o) const {
        using same_value::Text;
        return ItemID == o.ItemID && type == o.type && priceSell == o.priceSell && idSubStat == o.idSubStat &&
               idSubStat2 == o.idSubStat2 && idSpecial == o.idSpecial && percentSpecial == o.percentSpecial &&
               priceCraft == o.priceCraft && same_value::Number(numberFailed, o.numberFailed) &&
               levelAwaken == o.levelAwaken && expAwaken == o.expAwaken && ItemSheet::operator==(o) &&
               Text(stringsubATK, o.stringsubATK) && Text(stringsubArmor, o.stringsubArmor) &&
               Text(stringsubAntiMagic, o.stringsubAntiMagic) && Text(stringsubSpeed, o.stringsubSpeed) &&
               Text(stringsubAtkSpeed, o.stringsubAtkSpeed) && Text(stringsubDodge, o.stringsubDodge) &&
               Text(stringsubHP, o.stringsubHP) && Text(stringsubCrit, o.stringsubCrit) &&
               Text(priceUp, o.priceUp) && Text(priceUpGem, o.priceUpGem) && Text(idMaterial, o.idMaterial) &&
               Text(numberMaterial, o.numberMaterial) && same_value::Ints(idArtifact, o.idArtifact) &&
               same_value::Ints(attributeArtifact, o.attributeArtifact);
    }

    void Fields(engine::FieldVisitor& f) {
        f("ItemID", ItemID);
        f("type", type);
        ItemSheet::Fields(f);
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
