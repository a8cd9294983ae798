#pragma once
// ItemsRefreshFields: the thirty-nine fields shared, in order, by a shop offer and its stored twin.
#include <string>

#include "engine/Reflection.h"

struct ItemsRefreshFields {
    int ItemID = 0;      // chaos-gate shop: the slot's index; item shop: 0
    int typeShop = 0;    // kind of goods, numbered per shop
    int numberShop = 0;  // amount the purchase grants
    int type = 0;        // sub-kind: which material, hero or item slot kind
    // Item fields, used when the offer is an item.
    int levelID = 0, colour = 0, heroID = 0, levelItem = 0, requied = 0, isUse = 0, posList = 0;
    std::string nameImage;
    float HP = 0, ATK = 0, Armor = 0, AntiMagic = 0, Speed = 0, AtkSpeed = 0, Dodge = 0, Crit = 0,
          CritDamage = 0;
    int subATK = 0, subArmor = 0;
    float subAntiMagic = 0, subSpeed = 0, subAtkSpeed = 0, subDodge = 0, subHP = 0, subCrit = 0;
    std::string priceUp, priceUpGem;
    int priceSell = 0;
    int idSubStat = 0, idSubStat2 = 0, idSpecial = 0, percentSpecial = 0;
    int soldOut = 0;     // 1 once bought
    int idPrice = 0;     // item shop: 0 coins, 1 gems, anything else sells nothing; chaos-gate shop: 0
    int valuePrice = 0;  // price in that currency

    void Fields(engine::FieldVisitor& f) {
        f("ItemID", ItemID);
        f("typeShop", typeShop);
        f("numberShop", numberShop);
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
