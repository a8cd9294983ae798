#include "game/data/ItemsRefresh.h"

#include <utility>

std::shared_ptr<ItemsRefresh> ItemsRefresh::Create(
    int ItemID, int typeShop, int numberShop, int type, int levelID, int colour, int heroID, int levelItem,
    int requied, int isUse, int posList, std::string nameImage, float HP, float ATK, float Armor,
    float AntiMagic, float Speed, float AtkSpeed, float Dodge, float Crit, float CritDamage, float subHP,
    int subATK, int subArmor, float subAntiMagic, float subSpeed, float subAtkSpeed, float subDodge,
    float subCrit, std::string priceUp, std::string priceUpGem, int priceSell, int idSubStat, int idSubStat2,
    int idSpecial, int percentSpecial, int soldOut, int idPrice, int valuePrice) {
    auto r = std::make_shared<ItemsRefresh>();
    r->ItemID = ItemID;
    r->typeShop = typeShop;
    r->numberShop = numberShop;
    r->type = type;
    r->levelID = levelID;
    r->colour = colour;
    r->heroID = heroID;
    r->levelItem = levelItem;
    r->requied = requied;
    r->isUse = isUse;
    r->posList = posList;
    r->nameImage = std::move(nameImage);
    r->HP = HP;
    r->ATK = ATK;
    r->Armor = Armor;
    r->AntiMagic = AntiMagic;
    r->Speed = Speed;
    r->AtkSpeed = AtkSpeed;
    r->Dodge = Dodge;
    r->Crit = Crit;
    r->CritDamage = CritDamage;
    r->subHP = subHP;
    r->subATK = subATK;
    r->subArmor = subArmor;
    r->subAntiMagic = subAntiMagic;
    r->subSpeed = subSpeed;
    r->subAtkSpeed = subAtkSpeed;
    r->subDodge = subDodge;
    r->subCrit = subCrit;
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

std::shared_ptr<ItemsRefresh> ItemsRefreshObs::Create(
    int ItemID, int typeShop, int numberShop, int type, int levelID, int colour, int heroID, int levelItem,
    int requied, int isUse, int posList, std::string nameImage, float HP, float ATK, float Armor,
    float AntiMagic, float Speed, float AtkSpeed, float Dodge, float Crit, float CritDamage, float subHP,
    int subATK, int subArmor, float subAntiMagic, float subSpeed, float subAtkSpeed, float subDodge,
    float subCrit, std::string priceUp, std::string priceUpGem, int priceSell, int idSubStat, int idSubStat2,
    int idSpecial, int percentSpecial, int soldOut, int idPrice, int valuePrice) {
    return ItemsRefresh::Create(ItemID, typeShop, numberShop, type, levelID, colour, heroID, levelItem,
                                requied, isUse, posList, std::move(nameImage), HP, ATK, Armor, AntiMagic,
                                Speed, AtkSpeed, Dodge, Crit, CritDamage, subHP, subATK, subArmor,
                                subAntiMagic, subSpeed, subAtkSpeed, subDodge, subCrit, std::move(priceUp),
                                std::move(priceUpGem), priceSell, idSubStat, idSubStat2, idSpecial,
                                percentSpecial, soldOut, idPrice, valuePrice);
}

std::shared_ptr<ItemsRefresh> ItemsRefresh::Create(const ItemsRefreshObs& stored) {
    auto r = std::make_shared<ItemsRefresh>();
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
    std::vector<std::shared_ptr<ItemsRefresh>> list;
    list.reserve(stored.size());
    for (const auto& s : stored) list.push_back(Create(s));
    return list;
}

std::vector<ItemsRefreshObs> ItemsRefresh::CreateList(
    const std::vector<std::shared_ptr<ItemsRefresh>>& offers) {
    std::vector<ItemsRefreshObs> list;
    list.reserve(offers.size());
    for (const auto& o : offers) list.push_back(o ? Create(*o) : ItemsRefreshObs{});
    return list;
}
