#pragma once
// ChestRules: the equipment chests as plain functions over the profile and the bag. One card of an opening
// rolls a colour, an item type and a level id by the chest (the red-item and artifact chests their own
// way); a purchase checks the price and the bag's room, rolls every card, and only when every roll has its
// catalogue entry takes the price and puts the new items in the bag, all at once. The opening scene shows
// what the purchase made; it credits nothing itself, so nothing is lost when the game stops during it.
#include <array>
#include <memory>
#include <string>
#include <vector>

class GameManager;
class ItemController;
class RollSource;
class SetDataItemsInGame;

namespace chest {

constexpr int kEquipmentChests = 7;  // ids 0 to 6
constexpr int kRedChest = 7;
constexpr int kArtifactChest = 8;
constexpr int kChests = 9;

constexpr std::array<int, kEquipmentChests> kPriceOne = {20, 40, 80, 120, 160, 200, 300};
constexpr std::array<int, kEquipmentChests> kPriceTen = {180, 360, 720, 1080, 1440, 1800, 2700};
constexpr int kRedPriceStones = 5000;
constexpr int kArtifactPriceGems = 900;
// Artifact levels 1 to 5, by weight.
inline const std::vector<float> kArtifactWeights = {30, 30, 37.5f, 2, 0.5f};

constexpr int kNoticeFewGold = 6;
constexpr int kNoticeFullBag = 7;
constexpr int kNoticeFewStones = 9;
constexpr int kNoticeFewGems = 13;
constexpr int kNoticeProblem = 21;  // a roll the catalogue has no item for
constexpr int kNoticeNone = -1;     // no such offer: nothing a button of the shop asks for

// The roll of one card.
struct Card {
    int typesItem = 0;
    int levelID = 0;
    int idColor = 0;
    int heroID = -1;
    int levelItem = 0;
};

// Colour by a draw r in [0, 1000): 0 below 949.5, 1 below 999.5, else 2.
int ColourOf(float r);
// Item type by a whole draw 2 to 8: 2 stands for the weapon (0), the others for themselves.
int TypeOf(int draw);
// The level id chest 0 to 6 gives a type: 0 for chest 0; the chest id for a weapon; 2c - 1 or 2c by
// `upper` for the other types.
int LevelIdOf(int chest, int type, bool upper);

// An equipment card of chest 0 to 6; `sure` fixes the colour to 1.
Card RollEquipment(RollSource& rolls, int chest, bool sure);
Card RollRed(RollSource& rolls);
Card RollArtifact(RollSource& rolls);
// Card `index` of an opening of `cards` of a chest: the first card of a multi-card opening of an
// equipment chest is the sure one.
Card RollCard(RollSource& rolls, int chest, int index, int cards);

// The bag item of a card, numbered `itemId` at bag position `posList`, made but not put in the bag; none
// when the catalogue has no entry for the roll. A red item has no rolled stats and no prices.
std::shared_ptr<ItemController> BuildItem(const Card& card, SetDataItemsInGame& roller, int itemId,
                                          int posList);

// The price of an offer: `stones` for the red-item chest; none (price 0) for a chest and count the shop
// does not sell (chests 0 to 6 by 1 or 10, chests 7 and 8 by 1).
struct Price {
    int amount = 0;
    bool stones = false;
};
Price PriceOf(int chest, int cards);

// The bonus line of a chest's board: its text key ("UIText/txt_BonusChest_" and the chest) and, for an
// equipment chest, the lowest and highest hero level its items ask for, from the catalogue's entries of
// the level ids the chest rolls (none when the catalogue has none of them).
struct Bonus {
    std::string key;
    std::vector<std::string> args;
};
Bonus BonusOf(int chest, const std::vector<std::shared_ptr<ItemController>>& catalogue);

// The unworn items in the bag must leave room for `cards` more.
bool HasRoom(const GameManager& profile, int cards);

struct Opening {
    int notice = 0;  // the refusal, nothing changed; 0 when bought
    std::vector<std::shared_ptr<ItemController>> items;
};
// Buys an opening of `cards` of a chest: price first (13 gems, 9 soul stones), then the room (7), then
// every card rolled; a roll without a catalogue entry refuses the whole purchase (21). On success the
// price is taken (gems also counted toward the spend event), the items join the bag with consecutive ids,
// the mission events 46 and 1002 are raised once and the spend is logged.
Opening Buy(GameManager& profile, RollSource& rolls, SetDataItemsInGame& roller, int chest, int cards);

}  // namespace chest
