/*
 * Holds the tower's fixed tables and the steps that read them or change the profile. Floors count
 * from 1 in the profile, while the tables count from 0, so callers of Rewards pass the floor less
 * one. WinFloor looks up a floor's rewards, credits each and then opens the next floor; Start puts
 * the tower's own checks ahead of the shared lobby start.
 */
#include "meta/modes/TowerRules.h"

#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/items/SetDataItemsInGame.h"
#include "game/profile/GameManager.h"
#include "meta/inventory/BagRules.h"
#include "meta/modes/LobbyStart.h"

namespace tower {

namespace {

constexpr std::array<int, 27> kRuleFloor = {1, 2, 3, 4, 5, 6, 1, 2, 6, 4, 5, 3, 1, 2,
                                            6, 4, 5, 3, 1, 2, 6, 4, 5, 3, 1, 2, 6};

// count × id, three a floor.
constexpr std::array<std::array<Reward, 3>, kFloors> kRewards = {{
    {{{0, 5000}, {4, 25}, {7, 15}}},    {{{1, 50}, {5, 25}, {8, 15}}},     {{{2, 200}, {6, 25}, {9, 15}}},
    {{{3, 100}, {10, 5}, {13, 1}}},     {{{0, 10000}, {4, 30}, {11, 5}}},  {{{1, 100}, {5, 30}, {12, 5}}},
    {{{2, 300}, {6, 30}, {14, 1}}},     {{{3, 200}, {7, 20}, {13, 1}}},    {{{0, 15000}, {4, 35}, {8, 20}}},
    {{{1, 200}, {9, 20}, {15, 1}}},     {{{2, 400}, {5, 35}, {10, 10}}},   {{{3, 300}, {6, 5}, {11, 10}}},
    {{{0, 20000}, {7, 25}, {12, 10}}},  {{{1, 400}, {4, 40}, {13, 2}}},    {{{2, 500}, {5, 40}, {14, 2}}},
    {{{3, 400}, {6, 40}, {8, 25}}},     {{{0, 25000}, {4, 50}, {9, 25}}},  {{{1, 500}, {5, 50}, {10, 15}}},
    {{{2, 600}, {6, 50}, {11, 15}}},    {{{3, 500}, {12, 15}, {16, 1}}},   {{{4, 60}, {10, 20}, {14, 2}}},
    {{{0, 30000}, {3, 600}, {11, 20}}}, {{{1, 500}, {5, 60}, {12, 20}}},   {{{2, 700}, {6, 60}, {10, 20}}},
    {{{3, 700}, {4, 70}, {11, 20}}},    {{{0, 30000}, {5, 70}, {12, 20}}},
}};

// An index past the end of the profile's list is dropped without a grant, and the list is not
// grown.
void Add(std::vector<int>& counts, size_t index, int by) {
    if (index < counts.size()) counts[index] += by;
}

void AddItem(SetDataItemsInGame& roller, int levelId) {
    auto entry = DataController::Get().GetInfoItemBytype(0, levelId, 2, 0);
    // No matching entry means no item is made.
    if (entry) roller.CreateItem(entry);
}

}  // namespace

int ShownFloor(int floorsTower) {
    return floorsTower < 1 ? 1 : floorsTower;
}

int RuleNumber(int floor) {
    const int i = floor - 1;
    // Clamped to the table: floor 0 reads the first entry, and floor 27 or above the last, which
    // is 6.
    return kRuleFloor[static_cast<size_t>(i < 0 ? 0 : (i > 26 ? 26 : i))];
}

std::string RuleKey(int floor) {
    return "Notification/RuleArshaTower_" + std::to_string(RuleNumber(floor));
}

int FloorNumber(int i, int floor) {
    // With floor 25 shown, pictures 0 and 1 read 25 and 26, and picture 2 gives -1.
    return i + floor < kComplete ? i + floor : -1;
}

Elites ElitesOf(int floor) {
    Elites e;
    // Up to floor 24 three neighbours show, so floor 24 gives 23, 24 and 25. Near the top the row
    // shortens: floor 25 gives two ids and floor 26 only 25.
    if (floor <= 24) {
        e.ids = {floor - 1, floor, floor + 1};
        e.shown = 3;
    } else if (floor == 25) {
        e.ids = {24, 25, -1};
        e.shown = 2;
    } else {
        e.ids = {floor - 1, -1, -1};
        e.shown = 1;
    }
    return e;
}

std::array<Reward, 3> Rewards(int floorIndex) {
    // The default rewards carry id -1, which WinFloor takes as the sign that there is no such
    // floor.
    if (floorIndex < 0 || floorIndex >= kFloors) return {};
    return kRewards[static_cast<size_t>(floorIndex)];
}

// Maps runs of tower ids onto runs of codes: 5 becomes 151, 8 becomes 101, 12 becomes 105 and 14
// becomes 4. Ids 15 and 16 fall through to -1.
int PictureCode(int id) {
    if (id >= 0 && id <= 2) return id;
    if (id == 3) return 9;
    if (id >= 4 && id <= 6) return 150 + (id - 4);
    if (id >= 7 && id <= 12) return 100 + (id - 7);
    if (id == 13 || id == 14) return 3 + (id - 13);
    return -1;
}

void Credit(GameManager& p, SetDataItemsInGame& roller, const Reward& r) {
    const int n = r.count;
    switch (r.id) {
        case 0:
            p.totalCoin += n;
            GameManager::LogEarnCurrency("ArshaTower", "Coin", n);
            break;
        case 1:
            p.totalGem += n;
            GameManager::LogEarnCurrency("ArshaTower", "Gem", n);
            break;
        case 2:
            p.totalStone += n;
            GameManager::LogEarnCurrency("ArshaTower", "Stone", n);
            break;
        case 3:
            p.totalAncientToken += n;
            break;
        case 4:
        case 5:
        case 6:
            Add(p.MaterialFragment, static_cast<size_t>(r.id - 4), n);
            break;
        case 7:
        case 8:
        case 9:
            Add(p.MaterialUpgrade, static_cast<size_t>(r.id - 7), n);
            break;
        case 10:
        case 11:
        case 12:
            // Shares the offset of ids 7 to 9, so 10 to 12 land on indexes 3 to 5 of the same
            // list; these three also count towards the ingot event.
            Add(p.MaterialUpgrade, static_cast<size_t>(r.id - 7), n);
            p.progressCollectIngotEvent += n;
            break;
        case 13:
        case 14:
            Add(p.MaterialCondition, static_cast<size_t>(r.id - 13), n);
            break;
        case kItemLevel1:
            AddItem(roller, 1);
            break;
        case kItemLevel2:
            AddItem(roller, 2);
            break;
        default:
            break;
    }
}

std::array<Reward, 3> WinFloor(GameManager& profile, SetDataItemsInGame& roller, int floor) {
    const std::array<Reward, 3> rewards = Rewards(floor - 1);
    // Leaves before the floor is written, so a floor outside the table changes nothing.
    if (rewards[0].id < 0) return rewards;
    for (const Reward& r : rewards) Credit(profile, roller, r);
    // Winning floor 26 writes 27, which equals kComplete and makes Start refuse from then on.
    profile.key_floorsTower = floor + 1;
    return rewards;
}

// The order matters: the shared start, which spends, comes last, so a finished tower, a full bag
// or the first tap costs nothing.
StartCheck Start(GameManager& profile, int numberStart) {
    if (profile.key_floorsTower > kFloors) return StartCheck::Complete;
    if (bag_rules::BagFull(DataController::Get().ItemBags, profile.totalSlotBag)) return StartCheck::BagFull;
    if (numberStart == 0) return StartCheck::ShowPicker;
    switch (side_lobby::Start(profile, side_lobby::Lobby::Tower)) {
        case side_lobby::StartStep::FillTeam:
            return StartCheck::FillTeam;
        case side_lobby::StartStep::Go:
            return StartCheck::Go;
        case side_lobby::StartStep::NoKey:
            break;
    }
    return StartCheck::Complete;
}

}  // namespace tower
