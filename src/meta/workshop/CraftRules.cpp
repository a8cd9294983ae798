/*
 * Works out what a catalogue entry costs, whether the player can craft it, and carries the craft
 * out. CostOf is the one source of the price, used by both Refusal and Craft, so what is checked
 * is what is taken. Craft runs Refusal first and relies on it: the payment does no range or
 * balance checks of its own.
 */
#include "meta/workshop/CraftRules.h"

#include <cstddef>

#include "framework/events/EventManager.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/items/SetDataItemsInGame.h"
#include "game/profile/GameManager.h"
#include "meta/inventory/BagRules.h"

namespace craft {

namespace {

// [tier 0 to 6][colour - 1][type 0 to 8]: the soul lamps of a craft.
using LampRow = std::array<int, 9>;
// Tier 4, colour 2, type 0 costs 5 lamps. Types 1 and 2 hold 0 in each row because they are not
// crafted.
constexpr std::array<std::array<LampRow, 2>, 7> numberSoulLamp = {{
    {{{1, 0, 0, 1, 1, 1, 1, 1, 1}, {1, 0, 0, 1, 1, 1, 1, 1, 1}}},
    {{{1, 0, 0, 1, 1, 1, 1, 1, 1}, {2, 0, 0, 1, 2, 1, 2, 1, 1}}},
    {{{2, 0, 0, 2, 2, 2, 2, 2, 2}, {3, 0, 0, 2, 3, 2, 3, 2, 2}}},
    {{{2, 0, 0, 2, 2, 2, 2, 2, 2}, {4, 0, 0, 2, 4, 2, 4, 2, 2}}},
    {{{3, 0, 0, 3, 3, 3, 3, 3, 3}, {5, 0, 0, 3, 5, 3, 5, 3, 3}}},
    {{{3, 0, 0, 3, 3, 3, 3, 3, 3}, {7, 0, 0, 4, 7, 4, 7, 4, 4}}},
    {{{5, 0, 0, 4, 5, 4, 5, 4, 4}, {10, 0, 0, 6, 10, 6, 10, 6, 6}}},
}};

bool CraftedType(int type) {
    return type == 0 || (type >= 3 && type <= 8);
}

// An index outside the list counts as holding nothing.
int HeldAt(const std::vector<int>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : 0;
}

}  // namespace

// Skips types 1 and 2: tab 1 is type 3 and tab 6 is type 8.
int TabType(int idType) {
    return idType == 0 ? 0 : idType + 2;
}

// Weapon cell 9 is tier 2, kind 1.
std::pair<int, int> CellEntry(int type, int cell) {
    if (type == 0) return {cell / kWeaponKinds, cell % kWeaponKinds};
    return {cell, 0};
}

int getLevel(int type, int levelid) {
    // A weapon's levelID is already its tier; negative values become 0 for every type.
    if (type == 0 || levelid <= 0) return levelid < 0 ? 0 : levelid;
    if (levelid >= 9) return 5;
    // Pairs the sets by rounding up: 5 and 6 both give tier 3. The test above holds sets from 9 on
    // at tier 5.
    return (levelid + 1) / 2;
}

int SoulLampNeed(int tier, int colour, int type) {
    if (tier < 0 || static_cast<size_t>(tier) >= numberSoulLamp.size() || colour < 1 || colour > 2 ||
        type < 0 || type > 8)
        return 0;
    return numberSoulLamp[static_cast<size_t>(tier)][static_cast<size_t>(colour - 1)]
                         [static_cast<size_t>(type)];
}

Cost CostOf(const ItemController& entry) {
    Cost cost;
    cost.priceCraft = entry.priceCraft;
    cost.materials = entry.CraftMaterials();
    // At colour 0 the lamp index stays -1, which the checks and the payment read as no lamps.
    if (entry.colour >= 1) {
        cost.lampIndex = entry.colour - 1;
        cost.lampNeed = SoulLampNeed(getLevel(entry.type, entry.levelID), entry.colour, entry.type);
    }
    return cost;
}

int HeldMaterial(const GameManager& gm, int materialId) {
    // Ids start at 1 and the list at 0, so id 0 also counts as none held.
    return HeldAt(gm.NumberMaterial, materialId - 1);
}

int HeldLamps(const GameManager& gm, int lampIndex) {
    return HeldAt(gm.MaterialCondition, lampIndex);
}

int Refusal(const ItemController* entry, const GameManager& gm, const RecordList<ItemController>& bag) {
    // The order decides which notice the player sees: a full bag is reported before any shortage.
    if (bag_rules::BagFull(bag, gm.totalSlotBag)) return kNoticeFullBag;
    if (!entry || !CraftedType(entry->type)) return kNoticeFewMaterial;
    const Cost cost = CostOf(*entry);
    if (gm.totalCoin < cost.priceCraft) return kNoticeFewCoins;
    for (const auto& [id, amount] : cost.materials)
        if (HeldMaterial(gm, id) < amount) return kNoticeFewMaterial;
    if (cost.lampIndex >= 0 && HeldLamps(gm, cost.lampIndex) < cost.lampNeed) return kNoticeFewMaterial;
    return 0;
}

Outcome Craft(const std::shared_ptr<ItemController>& entry, GameManager& gm, SetDataItemsInGame& roller) {
    Outcome out;
    out.notice = Refusal(entry.get(), gm, DataController::Get().ItemBags);
    if (out.notice) return out;
    // Raised only once the craft is allowed, and before the payment.
    EventManager::TriggerEvent("MissionEvent", kEventCraft, 1);
    EventManager::TriggerEvent("MissionSystem", kMissionCraft, 1);
    EventManager::TriggerEvent("MissionSystem", kMissionCraftDaily, 1);
    const Cost cost = CostOf(*entry);
    gm.totalCoin -= cost.priceCraft;
    // Indexed without a check: Refusal found at least the amount held, and for an amount above 0
    // that is possible only for an id inside the list.
    for (const auto& [id, amount] : cost.materials) gm.NumberMaterial[static_cast<size_t>(id - 1)] -= amount;
    // A colour above 2 has a lamp index but a need of 0; the second test then leaves
    // MaterialCondition untouched.
    if (cost.lampIndex >= 0 && cost.lampNeed > 0)
        gm.MaterialCondition[static_cast<size_t>(cost.lampIndex)] -= cost.lampNeed;
    out.item = roller.CreateItem(entry);
    GameManager::LogSpendCurrency("Craft Item", "Coin", cost.priceCraft);
    return out;
}

}  // namespace craft
