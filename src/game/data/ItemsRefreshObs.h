#pragma once
// ItemsRefreshObs: the stored twin of a shop offer.
#include <memory>

#include "game/data/ItemsRefreshFields.h"

class ItemsRefresh;

struct ItemsRefreshObs : ItemsRefreshFields {
    // The values in the offer factory's order; like that factory it returns an offer (not a
    // twin). Nothing in the game calls it.
    static std::shared_ptr<ItemsRefresh> Create(int ItemID, int typeShop, int numberShop, int type,
                                                int levelID, int colour, int heroID, int levelItem,
                                                int requied, int isUse, int posList, std::string nameImage,
                                                const ItemStats& stats, std::string priceUp,
                                                std::string priceUpGem, int priceSell, int idSubStat,
                                                int idSubStat2, int idSpecial, int percentSpecial,
                                                int soldOut, int idPrice, int valuePrice);
};
