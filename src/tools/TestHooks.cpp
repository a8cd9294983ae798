/*
 * Debug-only helpers that change a player's data directly. LocalTest switches the store's test
 * flag and the profile's sign-in, while AddItemToList rolls an item through the game's roller and
 * files it in the shared bag. The item takes its type, hero, set and colour from the hook's own
 * fields, its picture and prices from the catalogue entry, and its stats from the roller.
 */
#include "tools/TestHooks.h"

#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/items/SetDataItemsInGame.h"
#include "game/profile/GameManager.h"
#include "game/profile/LocalTest.h"

#if !defined(NDEBUG)

namespace ravude::tools {

bool TestHooks::LocalTest(GameManager& profile, services::PreferencesStore& store, bool isTest,
                          const std::string& testAccount, std::string& why) {
    // The check comes before any write, so a refused account changes neither the flag nor the
    // profile.
    if (isTest && testAccount.size() != 21) {
        why = "the test account of the tools' configuration must be 21 characters";
        return false;
    }
    LocalTest::Set(store, isTest);
    // Switching off clears only the flag; the profile keeps whatever account it holds.
    if (!isTest) return true;
    profile.userId = testAccount;
    profile.userFBId = testAccount;
    profile.isLogin = 2;
    return true;
}

std::shared_ptr<ItemController> TestHooks::AddItemToList(const ItemController& itemGet) {
    GameManager& p = GameManager::Get();
    DataController& data = DataController::Get();
    SetDataItemsInGame roller;
    // The roller works on a copy of the entry and leaves its results in its own fields, which are
    // read below.
    roller.RandomStatItem(std::make_shared<ItemController>(itemGet));
    auto item = std::make_shared<ItemController>();
    // The counter's current value becomes the id and is raised at the end, so the next item gets a
    // different one.
    item->ItemID = p.countList;
    item->type = type;
    item->levelID = levelID;
    item->colour = colorItem;
    item->heroID = heroId;
    item->levelItem = type == 2 ? 1 : 15;
    item->requied = 1;
    item->isUse = -1;
    // Taken before the item is added, so it equals the index the item will have: with 12 items in
    // the bag it is 12.
    item->posList = static_cast<int>(data.ItemBags.size());
    item->nameImage = itemGet.nameImage;
    item->priceUp = itemGet.priceUp;
    item->priceUpGem = itemGet.priceUpGem;
    item->priceSell = itemGet.priceSell;
    item->HP = roller.HP;
    item->ATK = static_cast<float>(roller.ATK);
    item->Armor = static_cast<float>(roller.Armor);
    item->AntiMagic = roller.AntiMagic;
    item->Speed = roller.Speed;
    item->AtkSpeed = roller.AtkSpeed;
    item->Dodge = roller.Dodge;
    item->Crit = roller.Crit;
    item->CritDamage = roller.CritDamage;
    item->subHP = roller.subHP;
    item->subATK = roller.subATK;
    item->subArmor = roller.subArmor;
    item->subAntiMagic = roller.subAntiMagic;
    item->subSpeed = roller.subSpeed;
    item->subAtkSpeed = roller.subAtkSpeed;
    item->subDodge = roller.subDodge;
    item->subCrit = roller.subCrit;
    // These fields hold text, so their zero is written as "0" rather than as a number.
    for (Tracked<std::string>* text :
         {&item->stringsubHP, &item->stringsubATK, &item->stringsubArmor, &item->stringsubAntiMagic,
          &item->stringsubSpeed, &item->stringsubAtkSpeed, &item->stringsubDodge, &item->stringsubCrit,
          &item->idMaterial, &item->numberMaterial})
        *text = "0";
    item->idSubStat = roller.idSubStat;
    item->idSubStat2 = roller.idSubStat2;
    item->idSpecial = roller.idSpecial;
    item->percentSpecial = roller.percentSpecial;
    item->priceCraft = 0;
    item->numberFailed = 0;
    item->levelAwaken = 30;
    item->expAwaken = 0;
    item->idArtifact = roller.idArtifact;
    item->attributeArtifact = roller.attributeArtifact;
    // Both lists hold the same object, so a later change to the item shows in each.
    data.ItemBags.push_back(item);
    data.ItemDropShow.push_back(item);
    ++p.countList;
    return item;
}

}  // namespace ravude::tools

#endif  // the test hooks are not part of a release build
