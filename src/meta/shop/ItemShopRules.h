#pragma once
// ItemShopRules: the item shop's fourteen offers as a plain class over the profile, with the clock and the
// random source handed in. Slot i always sells one kind of goods at a price drawn from 95 to 105 percent
// of its base, in coins or gems; the offers are kept in the saved list DataController::ListItemRefresh and
// are all rolled anew on a 4-hour grid counted from the anchor _saveTimeItemShop, which only ever moves
// by whole 4-hour steps, so an absence never shifts the schedule. A purchase takes the price, credits the
// goods and marks the offer sold out until the next roll. The shop screen and its purchase dialog only
// call these and draw.
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

class GameManager;
class ItemsRefresh;
class RollSource;

namespace services {
class Clock;
}

namespace item_shop {

constexpr int kSlots = 14;
constexpr int kPeriodSeconds = 4 * 3600;
constexpr int kOffersVersion = 5;      // checkItemRefresh once this shop's offers exist
constexpr int kTutorialStepShown = 4;  // the renewal runs from this saved tutorial step on

// Kinds of goods (typeShop).
enum Goods {
    kCoins = 0,
    kSoulStones = 1,
    kEnergy = 2,
    kUpgradeMaterial = 5,
    kConditionMaterial = 6,
    kBlackPearls = 7,
    kRaidTickets = 8,
    kWheelTickets = 9,
    kSuperWheelTickets = 10,
};
// Currencies of a price (idPrice).
enum Currency { kPriceCoins = 0, kPriceGems = 1 };

// One slot's fixed kind: its goods, base count and base prices (a coin price of 0: gems only).
struct Kind {
    int kind;  // the kind number of the offer roll
    int typeShop;
    int type;
    int count;
    int coinPrice;
    int gemPrice;
};
extern const std::array<Kind, kSlots> kKinds;
// The kind of a cell; cells past the fourteenth repeat the last.
const Kind& KindOfCell(int cell);

// The offer a roll of a kind gives with the drawn currency (kPriceCoins or kPriceGems; a gems-only kind
// ignores it) and factor (95 to 105): the price scaled and truncated, and for coins, energy and soul
// stones the count too.
std::shared_ptr<ItemsRefresh> MakeOffer(const Kind& kind, int currency, int factor);

// Notices of a refused purchase.
constexpr int kNoticeFewGold = 6;
constexpr int kNoticeFewGems = 13;
constexpr int kNoticeNone = -1;  // sold out or an unknown currency: nothing happens

class ItemShopRules {
public:
    ItemShopRules(GameManager& profile, const services::Clock& clock, RollSource& rolls)
        : profile_(profile), clock_(clock), rolls_(rolls) {}

    // Rolls every cell's offer anew (cells: how many the screen shows, at least the fourteen).
    void RollAll(int cells = kSlots);
    // The first filling when the shop opens: the stored offers stand when they are this version's and
    // there are enough of them; otherwise every offer is rolled. True when it rolled.
    bool FillFirst(int cells = kSlots);

    // The catch-up when the shop opens: none while the early tutorial runs (nothing renews then).
    // Otherwise, when 4 hours or more have passed since the anchor, the offers are rolled once; the anchor
    // moves on by whole 4-hour steps and the seconds to the next grid point are given. An anchor that
    // cannot be read, or that lies ahead of the clock (the clock was set back), starts anew from now.
    std::optional<int> CatchUp(int cells = kSlots);
    // One second of the open shop's count-down: the seconds left after it; when they run out the anchor
    // moves exactly 4 hours, the offers are rolled and a new period begins.
    int Tick(int secondsLeft, int cells = kSlots);

    const services::Clock& clock() const { return clock_; }

private:
    void StoreAnchor(std::chrono::system_clock::time_point localAnchor);

    GameManager& profile_;
    const services::Clock& clock_;
    RollSource& rolls_;
};

// The count-down text after its prefix: " H:MM:SS", the hours not wrapped.
std::string TimerText(int secondsLeft);

// Buys an offer: too few gems 13, too few coins 6, sold out or another currency -1 (nothing changed).
// Otherwise the price is taken (gems counted toward the spend event), the goods credited with their
// mission event and analytics, the shop purchase's mission events 67 and 1003 raised and the offer marked
// sold out.
int Buy(GameManager& profile, ItemsRefresh& offer);

}  // namespace item_shop
