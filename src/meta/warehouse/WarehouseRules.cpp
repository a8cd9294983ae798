/*
 * Turns the profile's counts into the entries of a tab, maps each list code to its pictures and
 * reward id, and opens event chests. List runs small helpers that append to one vector, so the
 * order of the calls is the order of the cells. They all append through Add, which drops empty
 * counts. OpenChest alone changes the profile; a list made before it keeps the old counts.
 */
#include "meta/warehouse/WarehouseRules.h"

#include <array>
#include <utility>

#include "game/data/DataController.h"
#include "game/items/RollSource.h"
#include "game/profile/GameManager.h"

namespace warehouse {

namespace {

constexpr int kUpgradeBase = 100, kFragmentBase = 150, kSoulBase = 300, kSoulEnd = 349, kLampBase = 1000,
              kLampEnd = 1999, kEventBase = 3000;
constexpr int kTicket = 1003, kChaosCoin = 1004, kRaidTicket = 1011, kSuperTicket = 1015;
constexpr int kAncientToken = 2000, kBlackPearl = 2001, kSnowman = 3006;
constexpr int kAncientTokenReward = 9, kBlackPearlReward = 15, kEnemyRewardBase = 200, kLampRewardShift = 997;

// (upper bound of the roll, coins); a roll at or past the last bound gives the last amount.
constexpr std::array<std::pair<float, int>, 8> kChestBands = {{{409, 1000},
                                                               {709, 2000},
                                                               {929, 5000},
                                                               {969, 10000},
                                                               {989, 20000},
                                                               {999, 50000},
                                                               {999.6f, 100000},
                                                               {999.9f, 200000}}};
constexpr int kChestTopCoins = 500000;

// Zero and negative counts add nothing, so the callers need no checks of their own.
void Add(std::vector<Entry>& list, int code, int count, CellKind kind = CellKind::Ordinary) {
    if (count > 0) list.push_back({code, count, kind});
}

// The code is base plus position, and a skipped entry does not shift the rest: base 150 with
// counts 2, 0, 5 gives code 150 with 2 and code 152 with 5.
void AddEach(std::vector<Entry>& list, int base, const std::vector<int>& counts) {
    for (size_t i = 0; i < counts.size(); ++i) Add(list, base + static_cast<int>(i), counts[i]);
}

// The entries follow this order, not the order of their codes: super tickets (1015) come before
// chaos coins (1004).
void Other(std::vector<Entry>& l, const GameManager& p) {
    Add(l, kEnergyCode, p.totalEnergy, CellKind::Energy);
    Add(l, kTicket, p.totalTicket);
    Add(l, kSuperTicket, p.totalTicketSuper);
    Add(l, kChaosCoin, p.totalCoinChao);
    Add(l, kRaidTicket, p.totalTicketRaid);
    Add(l, kBlackPearl, p.totalBlackPearl);
}

void Event(std::vector<Entry>& l, const GameManager& p) {
    // Outside the event its items and chests are not listed, even if the profile still holds some.
    if (p.isEvent != 1) return;
    AddEach(l, kEventBase, p.numberItemEvent);
    Add(l, kSnowman, p.numberSnowman);
    Add(l, kChestCode, p.ItemOpenInvenEvent, CellKind::Chest);
}

void Souls(std::vector<Entry>& l, DataController& data) {
    // The hero's id is the position in ListHeroInfo, and an id without a record is skipped.
    for (size_t h = 0; h < data.ListHeroInfo.size(); ++h)
        if (auto info = data.GetHeroByID(static_cast<int>(h)))
            Add(l, kSoulBase + static_cast<int>(h), info->soul);
}

}  // namespace

std::vector<Entry> List(int tab, const GameManager& p, DataController& data) {
    std::vector<Entry> l;
    switch (tab) {
        case 0:
            Other(l, p);
            AddEach(l, kUpgradeBase, p.MaterialUpgrade);
            Event(l, p);
            break;
        case 1:
            Add(l, kAncientToken, p.totalAncientToken);
            AddEach(l, kFragmentBase, p.MaterialFragment);
            Souls(l, data);
            break;
        case 2:
            AddEach(l, kLampBase, p.MaterialCondition);
            // With base 0 the code is the list index, so code 0 is the material that crafting
            // knows as id 1.
            AddEach(l, 0, p.NumberMaterial);
            break;
        default:
            break;
    }
    return l;
}

// Enemy code 5 becomes 205, lamp code 1003 becomes 6, ancient tokens become 9 and black pearls 15.
// Other codes, such as 150, pass unchanged.
int RewardId(int code) {
    if (code >= 0 && code < kUpgradeBase) return code + kEnemyRewardBase;
    if (code >= kLampBase && code <= kLampEnd) return code - kLampRewardShift;
    if (code == kAncientToken) return kAncientTokenReward;
    if (code == kBlackPearl) return kBlackPearlReward;
    return code;
}

std::string Picture(int code) {
    if (code >= kSoulBase && code <= kSoulEnd) return "ImageMaterial/Material" + std::to_string(kSoulBase);
    return "ImageMaterial/Material" + std::to_string(code);
}

// Uses the same range as Picture, so a code with a soul overlay has the shared picture beneath it.
std::string SoulPicture(int code) {
    if (code < kSoulBase || code > kSoulEnd) return {};
    return "ImageSoulRavude/" + std::to_string(code - kSoulBase);
}

// The bounds must rise, because the first one above the roll wins. They are exclusive: 408.5 gives
// 1000 coins, 409 gives 2000, and 999.95 passes every bound and gives 500000.
int ChestCoins(float roll) {
    for (const auto& [bound, coins] : kChestBands)
        if (roll < bound) return coins;
    return kChestTopCoins;
}

int OpenChest(GameManager& p, RollSource& roll) {
    // Checked before the roll, so a refusal draws nothing from the source.
    if (p.ItemOpenInvenEvent < 1) return 0;
    // Scales the draw to the bands: 0.5 becomes 500 and gives 2000 coins.
    const int coins = ChestCoins(roll.Unit() * 1000);
    p.totalCoin += coins;
    p.ItemOpenInvenEvent -= 1;
    GameManager::LogEarnCurrency("WareHouse", "Coin", coins);
    return coins;
}

}  // namespace warehouse
