#include "battle/loot/Drops.h"

#include "engine/Random.h"
#include "engine/Reflection.h"
#include "framework/events/EventManager.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"

void AllDrop::Fields(engine::FieldVisitor& f) { f("number", number); }
// The material code is set by the dropper, never by a template: a field named "type" would stand for
// the component's own kind in a template.
void MaterialDrop::Fields(engine::FieldVisitor&) {}

void ItemDrop::Fields(engine::FieldVisitor& f) {
    f("typesItemDrop", typesItemDrop);
    f("levelID", levelID);
    f("idColor", idColor);
    f("heroID", heroID);
}

int ItemDrop::LevelIdFor(int stage, int type, engine::RandomSource& rng) {
    if (stage < 12) return 0;
    const int m = std::min(6, stage / 12);
    if (type == 0) return m;
    return rng.Range(2 * m - 1, 2 * m + 1);
}

void ItemDrop::Prepare(engine::RandomSource& rng) {
    heroID = -1;
    if (GameManager::Get().Tutorial == 1) {
        typesItemDrop = 8;
    } else if (GameManager::Get().Tutorial == 5) {
        typesItemDrop = 0;
        heroID = rng.Range(0, 4);
    } else {
        const int a = rng.Range(2, 9);
        typesItemDrop = a == 2 ? 0 : a;
        if (a == 2) heroID = rng.Range(0, 4);
    }
    levelID = LevelIdFor(GameManager::Get().stage, typesItemDrop, rng);
    itemGet = DataController::Get().GetInfoItemBytype(typesItemDrop, levelID, idColor, heroID);
    if (GameManager::Get().Tutorial == 1) inBag = AddItemToList();
}

bool ItemDrop::AddItemToList() {
    int free = 0;
    for (const auto& it : DataController::Get().ItemBags)
        if (it && it->isUse == -1) ++free;
    if (free >= GameManager::Get().totalSlotBag) {
        EventManager::TriggerEvent("NotificeItemsFull");
        return false;
    }
    if (!itemGet) return false;
    // The stats come as the catalogue entry gives them; the piece gets its own id and bag place.
    auto item = std::make_shared<ItemController>(*itemGet);
    item->ItemID = GameManager::Get().countList;
    item->type = typesItemDrop;
    item->levelID = levelID;
    item->colour = idColor;
    item->heroID = heroID;
    item->levelItem = 0;
    item->isUse = -1;
    item->posList = static_cast<int>(DataController::Get().ItemBags.size());
    DataController::Get().ItemBags.push_back(item);
    DataController::Get().ItemDropShow.push_back(item);
    ++GameManager::Get().countList;
    return true;
}

bool ItemDrop::Touch() {
    // The forced tutorial piece is in the bag already; one a full bag refused is offered again here.
    if (inBag) return true;
    inBag = AddItemToList();
    return inBag;
}

ENGINE_COMPONENT(AllDrop);
ENGINE_COMPONENT(MaterialDrop);
ENGINE_COMPONENT(ItemDrop);
