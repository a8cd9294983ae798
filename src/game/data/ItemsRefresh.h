#pragma once
// ItemsRefresh: one offer of a rolled shop (the item shop or the chaos-gate shop): what is sold, at which
// price in which currency, and whether it has been bought.
#include <memory>
#include <vector>

#include "game/data/ItemsRefreshFields.h"
#include "game/data/ItemsRefreshObs.h"

class ItemsRefresh : public ItemsRefreshFields {
public:
    // The values in field order, the stats as one value.
    static std::shared_ptr<ItemsRefresh> Create(int ItemID, int typeShop, int numberShop, int type,
                                                int levelID, int colour, int heroID, int levelItem,
                                                int requied, int isUse, int posList, std::string nameImage,
                                                const ItemStats& stats, std::string priceUp,
                                                std::string priceUpGem, int priceSell, int idSubStat,
                                                int idSubStat2, int idSpecial, int percentSpecial,
                                                int soldOut, int idPrice, int valuePrice);
    static std::shared_ptr<ItemsRefresh> Create(const ItemsRefreshObs& stored);
    static ItemsRefreshObs Create(const ItemsRefresh& offer);
    // Whole lists, order and length kept (a missing record becomes a default twin).
    static std::vector<std::shared_ptr<ItemsRefresh>> CreateList(const std::vector<ItemsRefreshObs>& stored);
    static std::vector<ItemsRefreshObs> CreateList(const std::vector<std::shared_ptr<ItemsRefresh>>& offers);
};
