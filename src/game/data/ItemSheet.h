#pragma once
// ItemSheet: a piece of equipment as every item form describes it (the item record, the shop offer and their
// stored twins): its set, colour, hero, level, wearer, place and picture, then its stats (ItemStats), under
// these names and in this order in JSON and the store.
#include <string>
#include <utility>

#include "engine/Reflection.h"
#include "game/data/ItemStats.h"

struct ItemSheet : ItemStats {
    ItemSheet() = default;

    Tracked<int> levelID{};          // set or tier; the kind of a red item
    Tracked<int> colour{};           // 0 to 2 qualities, 3 red item, 4 artifact
    Tracked<int> heroID{};           // the hero it is made for (a weapon's variant, an artifact's hero)
    Tracked<int> levelItem{};        // upgrade level: 0 for a new bag item, 1 in catalogue entries
    Tracked<int> requied{};          // hero level required to wear it
    Tracked<int> isUse{};            // wearer: -1 in the bag, else the hero id
    Tracked<int> posList{};          // bag size when the item was added
    Tracked<std::string> nameImage;  // picture under "ImageItem/"
    bool operator==(const ItemSheet& o) const {
        return levelID == o.levelID && colour == o.colour && heroID == o.heroID && levelItem == o.levelItem &&
               requied == o.requied && isUse == o.isUse && posList == o.posList &&
               same_value::Text(nameImage, o.nameImage) && ItemStats::operator==(o);
    }

    // A sheet from its values in field order, the stats as one value (the item factories' middle part).
    static ItemSheet Of(int levelID, int colour, int heroID, int levelItem, int requied, int isUse,
                        int posList, std::string nameImage, const ItemStats& stats) {
        ItemSheet sheet;
        static_cast<ItemStats&>(sheet) = stats;
        sheet.levelID = levelID;
        sheet.colour = colour;
        sheet.heroID = heroID;
        sheet.levelItem = levelItem;
        sheet.requied = requied;
        sheet.isUse = isUse;
        sheet.posList = posList;
        sheet.nameImage = std::move(nameImage);
        return sheet;
    }

    void Fields(engine::FieldVisitor& f) {
        f("levelID", levelID.Edit());
        f("colour", colour.Edit());
        f("heroID", heroID.Edit());
        f("levelItem", levelItem.Edit());
        f("requied", requied.Edit());
        f("isUse", isUse.Edit());
        f("posList", posList.Edit());
        f("nameImage", nameImage.Edit());
        ItemStats::Fields(f);
    }

protected:
    // A sheet of a record whose wearer starts as given (a bag item: -1), counted as no write.
    explicit ItemSheet(int wearer) : isUse(wearer) {}
};
