#pragma once
// PackGrants: what every pack sold for real money gives, by its product id, and the redeeming of a store
// receipt. A pack is credited only for a receipt the store verifies, and once per transaction id: the ids
// granted are kept in the profile (_listTransactionPack), so a receipt delivered again (a restore, a
// replay) credits nothing. An unknown product id is refused and grants nothing, the first-purchase bonus
// included. Whatever screen is open, the grant credits the whole pack itself; the selling screen only
// shows the result. Before a purchase the seller asks CanSell, so nothing is paid for a pack that cannot
// be granted (a hero already owned, an event pack at its limit, a bag without room).
#include <string>
#include <utility>
#include <vector>

class GameManager;
class RollSource;
class SetDataItemsInGame;

namespace services {
class Clock;
struct Receipt;
}  // namespace services

namespace packs {

constexpr int kSuperTicketCode = 18;  // the super wheel tickets' code in the packs' lists
constexpr int kEquipPackItems = 7;

// The six gem packs of the shop's gem tab, in the order of the first-purchase flags.
extern const std::vector<std::string> kGemPacks;
// The gems of a gem pack's first purchase; later purchases give half.
extern const std::vector<int> kGemPackGems;

// Every product id the game sells.
const std::vector<std::string>& ProductIds();
bool IsKnown(const std::string& productId);
// The reward codes and counts a product credits as they are (a hero, pet, boost or equipment pack gives
// its own thing besides them); none for an unknown product.
std::vector<std::pair<int, int>> ContentsOf(const std::string& productId);

// What a grant credited, as reward codes and counts for the popup (the gems of a gem pack included).
struct Granted {
    std::vector<int> codes;
    std::vector<int> counts;
    int gems = 0;  // the purchase's gem amount (gem packs only)
};

enum class Refusal {
    None,
    Unknown,           // not a product of the game
    HeroOwned,         // a hero pack for a hero the player has (the kamadier pack still sells)
    LimitReached,      // an event pack with no buys left
    OfferEnded,        // an equipment pack whose limited offer is not the one running
    BagFull,           // an equipment pack needs 7 free bag slots
    MissingCatalogue,  // an equipment pack whose items the catalogue lacks
    NotVerified,       // a receipt the store did not issue
    AlreadyGranted,    // a transaction id granted before
};

// Why a product cannot be granted now, or None.
Refusal CanSell(const GameManager& profile, const std::string& productId);

// Credits a product's contents, its flags and counters, then the common tail (first-purchase state, the
// pack's gems, mission events 52 and 64, analytics). Refuses (nothing changed) what CanSell refuses.
struct Grant {
    Refusal refusal = Refusal::None;
    Granted granted;
};
Grant GrantProduct(GameManager& profile, const services::Clock& clock, SetDataItemsInGame& roller,
                   const std::string& productId);

// Redeems a store receipt: refused when the store does not verify it or its transaction id was granted
// before; otherwise the product is granted and, when it was, its transaction id kept.
Grant Redeem(GameManager& profile, const services::Clock& clock, SetDataItemsInGame& roller,
             const services::Receipt& receipt, bool verified);

// The text key of the notice a refusal shows (empty for None).
const char* MessageKey(Refusal refusal);

}  // namespace packs
