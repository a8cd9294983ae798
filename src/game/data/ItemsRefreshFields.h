#pragma once
// ItemsRefreshFields: the fields shared, in order, by a shop offer and its stored twin.
#include <string>

#include "engine/Reflection.h"
#include "game/data/ItemSheet.h"

struct ItemsRefreshFields : ItemSheet {
    int ItemID = 0;      // chaos-gate shop: the slot's index; item shop: 0
    int typeShop = 0;    // kind of goods, numbered per shop
    int numberShop = 0;  // amount the purchase grants
    int type = 0;        // sub-kind: which material, hero or item slot kind
    // Then the item's sheet (ItemSheet: levelID to nameImage and the stats), used when the offer is an item.
    std::string priceUp, priceUpGem;
    int priceSell = 0;
    int idSubStat = 0, idSubStat2 = 0, idSpecial = 0, percentSpecial = 0;
    int soldOut = 0;     // 1 once bought
    int idPrice = 0;     // item shop: 0 coins, 1 gems, anything else sells nothing; chaos-gate shop: 0
    int valuePrice = 0;  // price in that currency
    bool operator==(const ItemsRefreshFields&) const = default;

    void Fields(engine::FieldVisitor& f) {
        f("ItemID", ItemID);
        f("typeShop", typeShop);
        f("numberShop", numberShop);
        f("type", type);
        ItemSheet::Fields(f);
        f("priceUp", priceUp);
        f("priceUpGem", priceUpGem);
        f("priceSell", priceSell);
        f("idSubStat", idSubStat);
        f("idSubStat2", idSubStat2);
        f("idSpecial", idSpecial);
        f("percentSpecial", percentSpecial);
        f("soldOut", soldOut);
        f("idPrice", idPrice);
        f("valuePrice", valuePrice);
    }
};
