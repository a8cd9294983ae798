#pragma once
// ItemsRefreshObs: the stored twin of a shop offer.
#include <memory>

#include "game/data/ItemsRefreshFields.h"

class ItemsRefresh;

struct ItemsRefreshObs : ItemsRefreshFields {
    // The thirty-nine values in the offer factory's order; like that factory it returns an offer (not a
    // twin). Nothing in the game calls it.
    static std::shared_ptr<ItemsRefresh> Create(
        int ItemID, int typeShop, int numberShop, int type, int levelID, int colour, int heroID,
        int levelItem, int requied, int isUse, int posList, std::string nameImage, float HP, float ATK,
        float Armor, float AntiMagic, float Speed, float AtkSpeed, float Dodge, float Crit, float CritDamage,
        float subHP, int subATK, int subArmor, float subAntiMagic, float subSpeed, float subAtkSpeed,
        float subDodge, float subCrit, std::string priceUp, std::string priceUpGem, int priceSell,
        int idSubStat, int idSubStat2, int idSpecial, int percentSpecial, int soldOut, int idPrice,
        int valuePrice);
};
