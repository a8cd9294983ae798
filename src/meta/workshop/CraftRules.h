#pragma once
// CraftRules: the crafting of a catalogue entry in the workshop. What an entry costs (coins, its crafting
// materials as id and amount pairs, and above colour 0 the soul lamps of its colour), the checks of a craft
// in their order (full bag, coins, materials) and the craft itself: the mission events, the payment and the
// new bag item rolled through the item stat roller. Plain functions over the profile; the crafting panel
// only calls them.
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "game/data/RecordList.h"

class GameManager;
class ItemController;
class SetDataItemsInGame;

namespace craft {

// Refusals, as numbered notices.
inline constexpr int kNoticeFullBag = 14;
inline constexpr int kNoticeFewCoins = 6;
inline constexpr int kNoticeFewMaterial = 16;

// The mission events a craft raises, each with amount 1: ("MissionEvent", 11), ("MissionSystem", 1004) and
// ("MissionSystem", 77).
inline constexpr int kEventCraft = 11;
inline constexpr int kMissionCraft = 1004, kMissionCraftDaily = 77;

// Catalogue cells of the kind tabs, by item type 0 to 8 (red items and artifacts are never crafted).
inline constexpr std::array<int, 9> lengthItems = {28, 0, 0, 13, 13, 13, 13, 13, 13};
// The weapon tab's cells are tiers 0 to 6 times weapon kinds 0 to 3.
inline constexpr int kWeaponKinds = 4;

// The item type a kind tab 0 to 6 shows: weapons, then helmets to shoes.
int TabType(int idType);
// The set (levelID) and weapon kind (heroID) of cell a of a type's tab: a weapon cell a is tier a / 4 and
// kind a mod 4, another type's cell a is set a with kind 0.
std::pair<int, int> CellEntry(int type, int cell);

// The soul-lamp tier of an entry: a weapon's levelID; sets 0, 1-2, 3-4, 5-6, 7-8 and 9 and above give tiers
// 0 to 5 for the other types.
int getLevel(int type, int levelid);
// The soul lamps a craft of that tier, colour and type costs; 0 for colour 0, red items, artifacts and
// anything outside the table.
int SoulLampNeed(int tier, int colour, int type);

struct Cost {
    int priceCraft = 0;
    // (material id from 1, amount), in list order, only pairs with both above 0.
    std::vector<std::pair<int, int>> materials;
    // The soul lamps (entry colour - 1 of MaterialCondition); -1: none needed.
    int lampIndex = -1;
    int lampNeed = 0;
};
Cost CostOf(const ItemController& entry);

// Held counts, 0 for an id outside the profile's lists.
int HeldMaterial(const GameManager& gm, int materialId);
int HeldLamps(const GameManager& gm, int lampIndex);

// The first refusal of a craft of the entry: 14 when the unworn items fill the bag, 6 for too few coins,
// 16 for too few of a material or of the soul lamps; 0 when it may go on. A missing entry or one of a type
// that is never crafted is refused as lacking material.
int Refusal(const ItemController* entry, const GameManager& gm, const RecordList<ItemController>& bag);

// A craft the checks allow, on the game's bag (DataController::ItemBags): the mission events, then the
// coins, materials and lamps are taken, the entry is rolled by roller and the item appended to the bag; the
// spend is reported. Refused (nothing changes, the refusal in notice) when Refusal is not 0.
struct Outcome {
    int notice = 0;
    std::shared_ptr<ItemController> item;
};
Outcome Craft(const std::shared_ptr<ItemController>& entry, GameManager& gm, SetDataItemsInGame& roller);

}  // namespace craft
