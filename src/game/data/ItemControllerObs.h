#pragma once
// ItemControllerObs: the stored twin of an item record, in which the bag is saved, uploaded and sent in
// arena teams. A new twin holds no affix arrays until they are assigned.
#include <memory>

#include "game/data/ItemRecordFields.h"

class ItemController;

struct ItemControllerObs : ItemRecordFields {
    // The values in the factory's order (the stats as one value, stringsubHP before stringsubATK);
    // returns a twin. Nothing in the game calls it; the runtime factory is ItemController::Create.
    static ItemControllerObs Create(int ItemID, int type, int levelID, int colour, int heroID, int levelItem,
                                    int requied, int isUse, int posList, std::string nameImage,
                                    const ItemStats& stats, std::string stringsubHP, std::string stringsubATK,
                                    std::string stringsubArmor, std::string stringsubAntiMagic,
                                    std::string stringsubSpeed, std::string stringsubAtkSpeed,
                                    std::string stringsubDodge, std::string stringsubCrit,
                                    std::string priceUp, std::string priceUpGem, int priceSell, int idSubStat,
                                    int idSubStat2, int idSpecial, int percentSpecial, std::string idMaterial,
                                    std::string numberMaterial, int priceCraft, float numberFailed,
                                    int levelAwaken, int expAwaken, std::vector<int> idArtifact,
                                    std::vector<int> attributeArtifact);
};
