/*
 * Turns random draws into cards, cards into bag items, and a paid opening into a change of the
 * profile. The Roll functions only draw numbers, BuildItem looks the card up in the catalogue and
 * fills an item, and Buy ties them together with the price and room checks. Buy changes the
 * balance and the bag only after all items exist, so its order of steps is what keeps a refused
 * purchase free of charge.
 */
#include "meta/shop/ChestRules.h"

#include <algorithm>

#include "framework/events/EventManager.h"
#include "framework/util/MathUtils.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/items/RollSource.h"
#include "game/items/SetDataItemsInGame.h"
#include "game/profile/GameManager.h"
#include "meta/inventory/BagRules.h"

namespace chest {

namespace {

constexpr int kWeapon = 0, kRedItem = 1, kArtifact = 2;

// The draws come in a fixed order: type, then the hero for a weapon, or the upper-level flag for
// other types from chest 1 up. The flag's draw stands last in the condition, so a weapon or chest
// 0 does not use one up; reordering would shift all later draws of the same source.
void RollTypeAndLevel(RollSource& rolls, int chest, Card& card) {
    card.typesItem = TypeOf(rolls.Int(2, 8));
    if (card.typesItem == kWeapon) card.heroID = rolls.Int(0, 3);
    const bool upper = card.typesItem != kWeapon && chest > 0 && rolls.Int(0, 1) == 1;
    card.levelID = LevelIdOf(chest, card.typesItem, upper);
}

}  // namespace

int ColourOf(float r) {
    if (r < 949.5f) return 0;
    if (r < 999.5f) return 1;
    return 2;
}

// Draw 2 is free to stand for the weapon because type 2, the artifact, has a chest of its own and
// is never rolled here.
int TypeOf(int draw) {
    return draw == 2 ? kWeapon : draw;
}

// Chest 3 gives a weapon level id 3 and other types 5 or 6. The pairs of neighbouring chests do
// not overlap: 1 and 2, 3 and 4, up to 11 and 12 for chest 6.
int LevelIdOf(int chest, int type, bool upper) {
    if (chest <= 0) return 0;
    if (type == kWeapon) return chest;
    return upper ? 2 * chest : 2 * chest - 1;
}

Card RollEquipment(RollSource& rolls, int chest, bool sure) {
    Card card;
    // A draw of the whole [0, 1] range scaled to [0, 1000): its top end is colour 2 as 999.99 would be.
    card.idColor = sure ? 1 : ColourOf(rolls.Unit() * 1000.0f);
    RollTypeAndLevel(rolls, chest, card);
    return card;
}

Card RollRed(RollSource& rolls) {
    Card card;
    card.typesItem = kRedItem;
    card.idColor = 3;
    card.levelID = rolls.Int(0, 8);
    return card;
}

Card RollArtifact(RollSource& rolls) {
    Card card;
    card.typesItem = kArtifact;
    card.idColor = 4;
    // The weights add up to 100, so level 3 has 37.5% and level 5 has 0.5%. The index counts from
    // 0 and levels from 1; a negative index is raised to 0 and gives level 1.
    card.levelItem =
        1 + std::max(0, BrackwynGames::Util::MathUtils::IndexByChance(kArtifactWeights, rolls.Unit()));
    card.heroID = rolls.Int(0, 17);
    return card;
}

Card RollCard(RollSource& rolls, int chest, int index, int cards) {
    if (chest == kRedChest) return RollRed(rolls);
    if (chest == kArtifactChest) return RollArtifact(rolls);
    return RollEquipment(rolls, chest, cards > 1 && index == 0);
}

std::shared_ptr<ItemController> BuildItem(const Card& card, SetDataItemsInGame& roller, int itemId,
                                          int posList) {
    auto entry =
        DataController::Get().GetInfoItemBytype(card.typesItem, card.levelID, card.idColor, card.heroID);
    if (!entry) return nullptr;
    if (card.typesItem == kRedItem) {
        // The reset comes before itemGet is set, since BuildItem takes no argument and works from
        // what the roller holds.
        roller.RandomStatItem(nullptr);  // every stat and affix 0
        roller.itemGet = entry;
    } else {
        roller.RandomStatItem(entry);
    }
    std::shared_ptr<ItemController> item = roller.BuildItem();
    if (!item) return nullptr;
    item->ItemID = itemId;
    item->posList = posList;
    item->type = card.typesItem;
    item->levelID = card.levelID;
    item->colour = card.idColor;
    item->heroID = card.heroID;
    item->levelItem = card.levelItem;
    if (card.typesItem == kRedItem) {
        item->priceUp = item->priceUpGem = "0";
        item->priceSell = 0;
        item->idSubStat = item->idSubStat2 = item->idSpecial = item->percentSpecial = 0;
    }
    return item;
}

// For chest 2 it takes weapons of level id 2 and other types of 3 and 4; if they ask for levels
// 10, 15 and 20, the arguments are "10" and "20".
Bonus BonusOf(int chest, const std::vector<std::shared_ptr<ItemController>>& catalogue) {
    Bonus bonus{"UIText/txt_BonusChest_" + std::to_string(chest), {}};
    if (chest < 0 || chest >= kEquipmentChests) return bonus;
    int low = 0, high = 0;
    for (const auto& item : catalogue) {
        // The red items and artifacts come from chests of their own.
        if (!item || item->type == kRedItem || item->type == kArtifact) continue;
        if (item->levelID != LevelIdOf(chest, item->type, false) &&
            item->levelID != LevelIdOf(chest, item->type, true))
            continue;
        // A low of 0 means nothing has been taken yet; without that test the minimum would stay at
        // its starting 0.
        low = low == 0 ? item->requied.Get() : std::min(low, item->requied.Get());
        high = std::max(high, item->requied.Get());
    }
    if (high > 0) bonus.args = {std::to_string(low), std::to_string(high)};
    return bonus;
}

// An amount of 0 marks an offer that does not exist, and Buy refuses it. Ten cards cost as much as
// nine single ones: 180 against 20.
Price PriceOf(int chest, int cards) {
    if (chest >= 0 && chest < kEquipmentChests) {
        if (cards == 1) return {kPriceOne[static_cast<size_t>(chest)], false};
        if (cards == 10) return {kPriceTen[static_cast<size_t>(chest)], false};
        return {};
    }
    if (cards != 1) return {};
    if (chest == kRedChest) return {kRedPriceStones, true};
    if (chest == kArtifactChest) return {kArtifactPriceGems, false};
    return {};
}

// Worn items take no room. With 100 slots and 10 cards, 90 unworn items still pass and 91 do not.
bool HasRoom(const GameManager& profile, int cards) {
    return bag_rules::CountUnworn(DataController::Get().ItemBags) <= profile.totalSlotBag - cards;
}

Opening Buy(GameManager& profile, RollSource& rolls, SetDataItemsInGame& roller, int chest, int cards) {
    const Price price = PriceOf(chest, cards);
    if (price.amount <= 0) return {kNoticeNone, {}};
    if (price.stones ? profile.totalStone < price.amount : profile.totalGem < price.amount)
        return {price.stones ? kNoticeFewStones : kNoticeFewGems, {}};
    if (!HasRoom(profile, cards)) return {kNoticeFullBag, {}};

    RecordList<ItemController>& bag = DataController::Get().ItemBags;
    Opening opening;
    for (int i = 0; i < cards; ++i) {
        // Neither countList nor the bag grows during this loop, so i is added to both: from a
        // countList of 40, ten cards get ids 40 to 49, and the counter then moves to 50.
        auto item = BuildItem(RollCard(rolls, chest, i, cards), roller, profile.countList + i,
                              static_cast<int>(bag.size()) + i);
        // Nothing has been paid or stored yet, so the items made so far are simply dropped.
        if (!item) return {kNoticeProblem, {}};
        opening.items.push_back(std::move(item));
    }

    if (price.stones) {
        profile.totalStone -= price.amount;
    } else {
        profile.totalGem -= price.amount;
        profile.progressSpendGemEvent += price.amount;
    }
    for (const auto& item : opening.items) bag.push_back(item);
    profile.countList += cards;
    // Raised once per purchase, not per card, and after the price and the bag are settled, so
    // listeners see the finished state.
    EventManager::TriggerEvent("MissionSystem", 46, 1);
    EventManager::TriggerEvent("MissionSystem", 1002, 1);
    if (chest == kRedChest)
        GameManager::LogSpendCurrency("BuyEgg", "Stone", price.amount);
    else
        GameManager::LogSpendCurrency(chest == kArtifactChest ? "BuyArtifact" : "BuyShopChest", "Gem",
                                      price.amount);
    return opening;
}

}  // namespace chest
