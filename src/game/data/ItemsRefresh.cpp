/*
 * Builds shop offers and converts them to and from their stored twins. Both value factories end in
 * the long ItemsRefresh::Create, while the twin conversions copy the common ItemsRefreshFields
 * base in one assignment. The list functions hand each element to those conversions through the
 * RecordList templates.
 */
#include "game/data/ItemsRefresh.h"

#include <utility>

#include "game/data/RecordList.h"

std::shared_ptr<ItemsRefresh> ItemsRefresh::Create(int ItemID, int typeShop, int numberShop, int type,
                                                   int levelID, int colour, int heroID, int levelItem,
                                                   int requied, int isUse, int posList, std::string nameImage,
                                                   const ItemStats& stats, std::string priceUp,
                                                   std::string priceUpGem, int priceSell, int idSubStat,
                                                   int idSubStat2, int idSpecial, int percentSpecial,
                                                   int soldOut, int idPrice, int valuePrice) {
    auto r = std::make_shared<ItemsRefresh>();
    r->ItemID = ItemID;
    r->typeShop = typeShop;
    r->numberShop = numberShop;
    r->type = type;
    // The cast selects the ItemSheet base, so this assignment replaces the sheet's values and
    // leaves the four fields set above as they are.
    static_cast<ItemSheet&>(*r) = ItemSheet::Of(levelID, colour, heroID, levelItem, requied, isUse, posList,
                                                std::move(nameImage), stats);
    r->priceUp = std::move(priceUp);
    r->priceUpGem = std::move(priceUpGem);
    r->priceSell = priceSell;
    r->idSubStat = idSubStat;
    r->idSubStat2 = idSubStat2;
    r->idSpecial = idSpecial;
    r->percentSpecial = percentSpecial;
    r->soldOut = soldOut;
    r->idPrice = idPrice;
    r->valuePrice = valuePrice;
    return r;
}

// Passes everything on in the same order. Most parameters are neighbouring ints, so two swapped
// arguments would still compile.
std::shared_ptr<ItemsRefresh> ItemsRefreshObs::Create(
    int ItemID, int typeShop, int numberShop, int type, int levelID, int colour, int heroID, int levelItem,
    int requied, int isUse, int posList, std::string nameImage, const ItemStats& stats, std::string priceUp,
    std::string priceUpGem, int priceSell, int idSubStat, int idSubStat2, int idSpecial, int percentSpecial,
    int soldOut, int idPrice, int valuePrice) {
    return ItemsRefresh::Create(ItemID, typeShop, numberShop, type, levelID, colour, heroID, levelItem,
                                requied, isUse, posList, std::move(nameImage), stats, std::move(priceUp),
                                std::move(priceUpGem), priceSell, idSubStat, idSubStat2, idSpecial,
                                percentSpecial, soldOut, idPrice, valuePrice);
}

std::shared_ptr<ItemsRefresh> ItemsRefresh::Create(const ItemsRefreshObs& stored) {
    auto r = std::make_shared<ItemsRefresh>();
    // Copies through the shared base, so a field added to ItemsRefreshFields is carried here
    // without a change, while the long factory needs its own parameter and line.
    static_cast<ItemsRefreshFields&>(*r) = stored;
    return r;
}

ItemsRefreshObs ItemsRefresh::Create(const ItemsRefresh& offer) {
    ItemsRefreshObs twin;
    static_cast<ItemsRefreshFields&>(twin) = offer;
    return twin;
}

std::vector<std::shared_ptr<ItemsRefresh>> ItemsRefresh::CreateList(
    const std::vector<ItemsRefreshObs>& stored) {
    return RecordsFromTwins<ItemsRefresh>(stored);
}

// A null offer does not survive a round trip: at index 2 it becomes a default twin at index 2, and
// CreateList turns that into a default offer, not null.
std::vector<ItemsRefreshObs> ItemsRefresh::CreateList(
    const std::vector<std::shared_ptr<ItemsRefresh>>& offers) {
    return TwinsFromRecords<ItemsRefresh, ItemsRefreshObs>(offers);
}
