#pragma once
// ItemRecordFields: the fields shared, in order, by an item record and its stored twin.
#include <string>
#include <vector>

#include "engine/Reflection.h"
#include "game/data/ItemSheet.h"

struct ItemRecordFields : ItemSheet {
    ItemRecordFields() : ItemSheet(-1) {}  // a new item lies in the bag

protected:
    // A record whose two affix arrays start as `slots` zeros each.
    explicit ItemRecordFields(size_t slots)
        : ItemSheet(-1),
          idArtifact(std::vector<int>(slots, 0)),
          attributeArtifact(std::vector<int>(slots, 0)) {}

public:
    Tracked<int>
        ItemID{};  // bag item: its unique id from the profile's item counter; catalogue entry: catalogue id
    Tracked<int>
        type{};  // 0 weapon, 1 red item, 2 artifact, 3 helmet, 4 ring, 5 gloves, 6 cloak, 7 body, 8 shoes
    // Then the sheet (ItemSheet): levelID to nameImage and the stats.
    // Catalogue entries: roll ranges "min-max"; bag items "0".
    Tracked<std::string> stringsubATK, stringsubArmor, stringsubAntiMagic, stringsubSpeed, stringsubAtkSpeed,
        stringsubDodge, stringsubHP, stringsubCrit;
    Tracked<std::string> priceUp;     // coin prices of upgrades by current level, "a_b_c"
    Tracked<std::string> priceUpGem;  // gem prices, same form
    Tracked<int> priceSell{};
    Tracked<int> idSubStat{},
        idSubStat2{};  // 0 attack, 1 hp, 2 armor, 3 attack speed, 4 speed, 5 magic, 6 dodge, 7 crit
    Tracked<int> idSpecial{}, percentSpecial{};
    Tracked<std::string>
        idMaterial;  // crafting material ids "a_b_c" (entries of 0 or less ignored); bag items "0"
    Tracked<std::string> numberMaterial;  // their counts, same order; bag items "0"
    Tracked<int> priceCraft{};
    Tracked<float> numberFailed{};  // percentage points added to the next upgrade's chance
    Tracked<int> levelAwaken{}, expAwaken{};
    Tracked<std::vector<int>> idArtifact;         // artifact affix ids 1 to 18, 0 for none; slots 0 to 4 used
    Tracked<std::vector<int>> attributeArtifact;  // the value of each affix

    // Every stored field counts its writes (Tracked), so a save can tell an untouched bag without reading it.
    static constexpr bool kCountsEdits = true;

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
        f("ItemID", ItemID.Edit());
        f("type", type.Edit());
        ItemSheet::Fields(f);
        f("stringsubATK", stringsubATK.Edit());
        f("stringsubArmor", stringsubArmor.Edit());
        f("stringsubAntiMagic", stringsubAntiMagic.Edit());
        f("stringsubSpeed", stringsubSpeed.Edit());
        f("stringsubAtkSpeed", stringsubAtkSpeed.Edit());
        f("stringsubDodge", stringsubDodge.Edit());
        f("stringsubHP", stringsubHP.Edit());
        f("stringsubCrit", stringsubCrit.Edit());
        f("priceUp", priceUp.Edit());
        f("priceUpGem", priceUpGem.Edit());
        f("priceSell", priceSell.Edit());
        f("idSubStat", idSubStat.Edit());
        f("idSubStat2", idSubStat2.Edit());
        f("idSpecial", idSpecial.Edit());
        f("percentSpecial", percentSpecial.Edit());
        f("idMaterial", idMaterial.Edit());
        f("numberMaterial", numberMaterial.Edit());
        f("priceCraft", priceCraft.Edit());
        f("numberFailed", numberFailed.Edit());
        f("levelAwaken", levelAwaken.Edit());
        f("expAwaken", expAwaken.Edit());
        f("idArtifact", idArtifact.Edit());
        f("attributeArtifact", attributeArtifact.Edit());
    }
};
