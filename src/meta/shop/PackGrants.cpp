/*
 * Turns a product id into changes of the player's profile, driven by one table that lists each
 * pack's plain credits, its analytics entries, its promotion flag and one special effect. Redeem
 * is the entry for a store receipt: it checks verification and the transaction id, then calls
 * GrantProduct, which asks CanSell before it touches anything. After that the credits, the special
 * effect and a common tail run in that order, and a Granted list is filled along the way for the
 * popup. CanSell reads the same table and can be called alone before a purchase. The GemPack,
 * EquipPack and LimitedEvent cases index arrays by the product's arg, so the table's numbers must
 * stay in step with those arrays.
 */
#include "meta/shop/PackGrants.h"

#include <algorithm>
#include <array>
#include <map>

#include "framework/events/EventManager.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/items/SetDataItemsInGame.h"
#include "game/profile/GameManager.h"
#include "meta/shop/ChestRules.h"
#include "meta/shop/LimitGift.h"
#include "services/Analytics.h"
#include "services/Payment.h"
#include "services/TimeStamp.h"

namespace packs {

namespace {

const std::string kPrefix = "com.telvar.vaskorel.";

enum class Special {
    None,
    GemPack,     // arg: the pack's index
    Hero,        // arg: the hero; refused when owned
    HeroAnyway,  // arg: the hero, given when not owned; the rest always
    Pet,         // arg: the pet
    BigMonthly,
    SmallMonthly,
    DoubleExp,   // arg: days
    DoubleGold,  // arg: days
    DoubleBoth,  // arg: days of each
    TeamBundle,
    SmallGemMine,
    BigGemMine,
    EquipPack,     // arg: the limited gift offer
    LimitedEvent,  // arg: the limitBuyEvent entry
};

// An amount for the analytics log only. It credits nothing, so it has to be kept equal to the
// matching entry in the product's credits by hand.
struct Earn {
    const char* currency;
    int amount;
};

// One row of the table. The credits go into the profile as they stand, while special and arg
// select the extra step in GrantProduct and the extra check in CanSell.
struct Product {
    std::string word;                          // after the prefix
    std::vector<std::pair<int, int>> credits;  // reward codes and counts, in the popup's order
    std::vector<Earn> earn;
    // Index into the profile's _promoPack, set to 1 on a grant; -1 means the pack has no such
    // flag.
    int promoFlag = -1;
    Special special = Special::None;
    // Its meaning depends on special: a hero or pet id, a number of days, or an index. Kinds
    // without a note in Special ignore it.
    int arg = 0;
};

// Contents, in reward codes: 0 coins, 1 gems, 2 soul stones, 4 condition material 1, 5 energy, 6 wheel
// tickets, 9 ancient tokens, 14 raid tickets, 15 black pearls, 18 super wheel tickets, 103 to 105 the
// ingots, 150 to 152 fragments, 3000 to 3002 event items, 3006 snowmen, 4000 special leaves.
const std::vector<Product>& Table() {
    // Built on the first call and kept until the program ends, which is why Find can hand out
    // pointers into it.
    static const std::vector<Product> table = {
        {"100diamond", {}, {}, -1, Special::GemPack, 0},
        {"550diamond", {}, {}, -1, Special::GemPack, 1},
        {"1200diamond", {}, {}, -1, Special::GemPack, 2},
        {"2600diamond", {}, {}, -1, Special::GemPack, 3},
        {"7000diamond", {}, {}, -1, Special::GemPack, 4},
        {"15000diamond", {}, {}, -1, Special::GemPack, 5},
        {"kamadier",
         {{0, 10000}, {1, 300}, {2, 200}, {4, 2}},
         {{"Coin", 10000}, {"Gem", 300}, {"Stone", 200}},
         2,
         Special::HeroAnyway,
         7},
        {"shimon",
         {{0, 20000}, {1, 200}, {2, 300}},
         {{"Coin", 20000}, {"Gem", 200}, {"Stone", 300}},
         6,
         Special::Hero,
         13},
        {"azula",
         {{0, 40000}, {1, 300}, {2, 500}, {4, 2}},
         {{"Coin", 40000}, {"Gem", 300}, {"Stone", 500}},
         7,
         Special::Hero,
         14},
        {"wuku", {}, {}, -1, Special::Hero, 17},
        {"pet.timon", {}, {}, -1, Special::Pet, 2},
        {"pet.shu", {}, {}, -1, Special::Pet, 3},
        {"pet.rady", {}, {}, -1, Special::Pet, 4},
        {"pet.geru", {}, {}, -1, Special::Pet, 6},
        {"pet.kuma", {}, {}, -1, Special::Pet, 7},
        {"starter.pack",
         {{0, 10000}, {1, 150}, {2, 200}, {5, 30}, {6, 5}},
         {{"Coin", 10000}, {"Gem", 150}, {"Stone", 200}},
         3},
        {"big.monthly", {{1, 500}}, {{"Gem", 500}}, 4, Special::BigMonthly},
        {"small.monthly", {{1, 300}}, {{"Gem", 300}}, 5, Special::SmallMonthly},
        {"double.pack", {}, {}, 8, Special::DoubleBoth, 7},
        {"team.bundle", {}, {}, 9, Special::TeamBundle},
        {"double.gold", {}, {}, -1, Special::DoubleGold, 3},
        {"double.exp", {}, {}, -1, Special::DoubleExp, 3},
        {"small.gem.mining", {{1, 300}}, {{"Gem", 300}}, -1, Special::SmallGemMine},
        {"big.gem.mining", {{1, 500}}, {{"Gem", 500}}, -1, Special::BigGemMine},
        {"bundle1",
         {{103, 10}, {104, 10}, {105, 10}, {4, 1}, {0, 10000}, {1, 100}},
         {{"Coin", 10000}, {"Gem", 100}}},
        {"bundle2",
         {{103, 30}, {104, 30}, {105, 30}, {4, 2}, {0, 25000}, {1, 250}},
         {{"Coin", 25000}, {"Gem", 250}}},
        {"bundle.soulvorrin", {{9, 500}, {150, 100}, {151, 100}, {152, 100}, {1, 250}}, {{"Gem", 250}}},
        {"pack.equip15", {}, {}, -1, Special::EquipPack, 0},
        {"pack.equip20", {}, {}, -1, Special::EquipPack, 1},
        {"pack.equip25", {}, {}, -1, Special::EquipPack, 2},
        {"pack.equip30", {}, {}, -1, Special::EquipPack, 3},
        {"pack.equip35", {}, {}, -1, Special::EquipPack, 4},
        {"pack.equip40", {}, {}, -1, Special::EquipPack, 5},
        {"event.pack1", {{0, 10000}, {1, 50}, {3006, 50}}, {{"Coin", 10000}, {"Gem", 50}}},
        {"event.pack2", {{1, 100}, {14, 40}, {3006, 150}}, {{"Gem", 100}}},
        {"event.pack3", {{1, 275}, {2, 500}, {3006, 250}}, {{"Stone", 500}, {"Gem", 275}}},
        {"event.pack4", {{1, 1000}, {9, 5000}, {3006, 200}}, {{"Gem", 1000}}},
        {"event.pack5", {{1, 600}, {15, 30}, {3006, 500}}, {{"Gem", 600}}},
        {"event.pack6", {{1, 1300}, {4000, 15}, {3006, 1000}}, {{"Gem", 1300}}},
        {"event.monthly1", {{18, 2}, {1, 50}, {2, 200}}, {{"Gem", 50}}},
        {"event.monthly2", {{18, 5}, {1, 160}, {4, 1}, {2, 700}}, {{"Gem", 160}}},
        {"event.monthly3", {{18, 8}, {1, 275}, {4, 2}, {2, 1200}}, {{"Gem", 275}}},
        {"event.monthly4", {{18, 14}, {1, 600}, {4, 3}, {2, 2300}, {4000, 3}}, {{"Gem", 600}}},
        {"event.monthly5", {{18, 25}, {1, 1300}, {4, 5}, {2, 4500}, {4000, 10}}, {{"Gem", 1300}}},
        {"event.bundle1", {{3000, 15}, {3001, 15}, {3002, 15}}, {}, -1, Special::LimitedEvent, 0},
        {"event.bundle2", {{3000, 35}, {3001, 35}, {3002, 35}}, {}, -1, Special::LimitedEvent, 1},
        {"event.bundle3", {{3000, 100}, {3001, 100}, {3002, 100}}, {}, -1, Special::LimitedEvent, 2},
        {"event.snowman1", {{3006, 5}}, {}, -1, Special::LimitedEvent, 3},
        {"event.snowman2", {{1, 150}, {3006, 15}}, {{"Gem", 150}}, -1, Special::LimitedEvent, 4},
        {"event.snowman3", {{1, 250}, {3006, 30}}, {{"Gem", 250}}, -1, Special::LimitedEvent, 5},
    };
    return table;
}

const Product* Find(const std::string& productId) {
    // rfind with position 0 tests only the start of the string, so an id that holds the prefix
    // further in is rejected as well.
    if (productId.rfind(kPrefix, 0) != 0) return nullptr;
    // The rest must equal a table word exactly: "bundle" finds nothing although "bundle1" exists.
    const std::string word = productId.substr(kPrefix.size());
    for (const Product& p : Table())
        if (p.word == word) return &p;
    return nullptr;
}

// Looks up all the pieces before the sale, because GrantProduct builds them one after another and
// has no way back once some are in the bag.
bool EquipCatalogued(int offer) {
    for (int piece = 0; piece < kEquipPackItems; ++piece) {
        const chest::Card c = shop::LimitGiftPiece(offer, piece);
        if (!DataController::Get().GetInfoItemBytype(c.typesItem, c.levelID, c.idColor, c.heroID))
            return false;
    }
    return true;
}

// Level 1 or more counts as owned. An id outside the list counts as not owned instead of reading
// past the end.
bool Owned(const std::vector<int>& levels, int id) {
    return id >= 0 && static_cast<size_t>(id) < levels.size() && levels[static_cast<size_t>(id)] >= 1;
}

// Writes only to an existing slot. The list is not grown, so an index beyond its end leaves the
// profile as it was.
void SetAt(std::vector<int>& values, int index, int value) {
    if (index >= 0 && static_cast<size_t>(index) < values.size()) values[static_cast<size_t>(index)] = value;
}

void AddDays(int& days, std::string& stamp, int more, const services::Clock& clock) {
    // The stamp marks the start of the whole boost and is set only when no days are stored. Buying
    // 3 days on top of 7 gives 10 days counted from the old stamp; renewing the stamp here would
    // hand back the time already used.
    if (days == 0) stamp = services::TimeStamp::NowText(clock);
    days += more;
}

void Credit(GameManager& profile, int code, int count) {
    // Super wheel tickets are added to their own counter directly; the other codes go through the
    // profile's reward switch.
    if (code == kSuperTicketCode)
        profile.totalTicketSuper += count;
    else
        profile.CheckTypeReWard(code, count);
}

}  // namespace

// Relies on kPrefix being defined earlier in this same file, since globals of one file are
// initialised from top to bottom. The order matches the arg of the GemPack rows, the entries of
// kGemPackGems and the flags in FistBonusGem, so a new pack has to take the same place in all of
// them.
const std::vector<std::string> kGemPacks = {
    kPrefix + "100diamond",  kPrefix + "550diamond",  kPrefix + "1200diamond",
    kPrefix + "2600diamond", kPrefix + "7000diamond", kPrefix + "15000diamond",
};
const std::vector<int> kGemPackGems = {100, 550, 1200, 2600, 7000, 15000};

const std::vector<std::string>& ProductIds() {
    // The lambda runs once, on the first call; later calls return the same list, in table order.
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> all;
        for (const Product& p : Table()) all.push_back(kPrefix + p.word);
        return all;
    }();
    return ids;
}

bool IsKnown(const std::string& productId) {
    return Find(productId) != nullptr;
}

std::vector<std::pair<int, int>> ContentsOf(const std::string& productId) {
    const Product* p = Find(productId);
    // An empty result does not prove that the id is unknown: "wuku" and the gem packs have no
    // plain credits either. IsKnown tells the two apart.
    return p ? p->credits : std::vector<std::pair<int, int>>{};
}

// Only reads the profile, so it can be asked at any time. GrantProduct asks it again, because the
// state may have changed between the purchase and the grant.
Refusal CanSell(const GameManager& profile, const std::string& productId) {
    const Product* p = Find(productId);
    if (!p) return Refusal::Unknown;
    switch (p->special) {
        // HeroAnyway is deliberately not handled here and falls to the default: that pack still
        // sells to an owner of the hero, for its other contents.
        case Special::Hero:
            return Owned(profile.levelHero, p->arg) ? Refusal::HeroOwned : Refusal::None;
        // An owned pet shares the HeroOwned refusal, and with it the "owned" notice.
        case Special::Pet:
            return Owned(profile.levelPet, p->arg) ? Refusal::HeroOwned : Refusal::None;
        case Special::LimitedEvent: {
            const size_t i = static_cast<size_t>(p->arg);
            // A limitBuyEvent list too short for the entry reads as no buys left, so the decrement
            // in GrantProduct has a valid index and a count above zero.
            return i < profile.limitBuyEvent.size() && profile.limitBuyEvent[i] > 0 ? Refusal::None
                                                                                    : Refusal::LimitReached;
        }
        case Special::EquipPack:
            // The checks go from the offer to the bag to the catalogue, and the first failure is
            // the one reported: an ended offer is named even when the bag is full too.
            if (profile.idLimitGift != p->arg) return Refusal::OfferEnded;
            if (!chest::HasRoom(profile, kEquipPackItems)) return Refusal::BagFull;
            return EquipCatalogued(p->arg) ? Refusal::None : Refusal::MissingCatalogue;
        default:
            return Refusal::None;
    }
}

Grant GrantProduct(GameManager& profile, const services::Clock& clock, SetDataItemsInGame& roller,
                   const std::string& productId) {
    Grant result;
    // The only refusal point. Everything below changes the profile without a way to undo it, so a
    // new condition belongs in CanSell and not further down.
    result.refusal = CanSell(profile, productId);
    if (result.refusal != Refusal::None) return result;
    // Find cannot return null here, because CanSell has already refused an unknown id.
    const Product& p = *Find(productId);
    Granted& g = result.granted;

    for (const auto& [code, count] : p.credits) {
        // The profile and the popup lists are filled side by side, so that codes[i] and counts[i]
        // describe the same reward.
        Credit(profile, code, count);
        g.codes.push_back(code);
        g.counts.push_back(count);
    }
    if (p.promoFlag >= 0) SetAt(profile._promoPack, p.promoFlag, 1);
    switch (p.special) {
        case Special::GemPack: {
            const size_t i = static_cast<size_t>(p.arg);
            const bool first = i < profile.FistBonusGem.size() && profile.FistBonusGem[i] == 0;
            // The first purchase of "550diamond" gives 550 gems and each later one 275. If the
            // flag list has no slot for the pack, it counts as a later purchase.
            g.gems = first ? kGemPackGems[i] : kGemPackGems[i] / 2;
            SetAt(profile.FistBonusGem, p.arg, 1);
            // Only listed for the popup at this point. The gems reach the profile in the common
            // tail through g.gems; crediting them here as well would pay twice.
            g.codes.push_back(1);
            g.counts.push_back(g.gems);
            break;
        }
        case Special::Hero:
        case Special::HeroAnyway:
            // HeroAnyway can arrive with the hero owned, and writing 1 then would throw a levelled
            // hero back to level 1.
            if (!Owned(profile.levelHero, p.arg)) SetAt(profile.levelHero, p.arg, 1);
            break;
        case Special::Pet:
            // Needs no ownership test of its own, since CanSell refuses a pet that is already
            // owned.
            SetAt(profile.levelPet, p.arg, 1);
            break;
        case Special::BigMonthly:
            profile._saveDayBigCard = profile._saveTimeBigCard = services::TimeStamp::NowText(clock);
            break;
        case Special::SmallMonthly:
            profile._saveDayMiniCard = profile._saveTimeMiniCard = services::TimeStamp::NowText(clock);
            break;
        case Special::DoubleExp:
            AddDays(profile._saveDayDoubleExp, profile._saveTimeDoubleExp, p.arg, clock);
            break;
        case Special::DoubleGold:
            AddDays(profile._saveDayDoubleGold, profile._saveTimeDoubleGold, p.arg, clock);
            break;
        case Special::DoubleBoth:
            AddDays(profile._saveDayDoubleExp, profile._saveTimeDoubleExp, p.arg, clock);
            AddDays(profile._saveDayDoubleGold, profile._saveTimeDoubleGold, p.arg, clock);
            break;
        case Special::TeamBundle:
            // Slot 0 has two uses in PanelSales: above zero it marks the bundle as bought, and it
            // is also the state of the first milestone row, where 1 means collectable.
            SetAt(profile.BonusPackageLevelTeam, 0, 1);
            break;
        case Special::SmallGemMine:
        case Special::BigGemMine: {
            const bool small = p.special == Special::SmallGemMine;
            // References, so the shared code below writes straight into the fields of the chosen
            // mine.
            int& payouts = small ? profile._saveTimeReceiveSmallGemMine : profile._saveTimeReceiveBigGemMine;
            std::string& stamp = small ? profile._saveTimeSmallGemMine : profile._saveTimeBigGemMine;
            // A mine that still runs keeps its schedule and gets 30 more days.
            if (payouts <= 0) {
                // Drops a negative remainder, so that a restarted mine gets the full 30. A mine
                // with 12 payouts left goes to 42 and keeps its stamp.
                payouts = 0;
                stamp = services::TimeStamp::NowText(clock);
            }
            payouts += 30;
            break;
        }
        case Special::EquipPack: {
            const size_t k = static_cast<size_t>(p.arg);
            DataController& data = DataController::Get();
            for (int piece = 0; piece < kEquipPackItems; ++piece) {
                // countList and the bag's size are passed in for each piece and both go up within
                // the loop, so every piece is built with new values. Moving the increment out of
                // the loop would give all pieces the same countList.
                auto item = chest::BuildItem(shop::LimitGiftPiece(p.arg, piece), roller, profile.countList,
                                             static_cast<int>(data.ItemBags.size()));
                data.ItemBags.push_back(item);
                data.ItemDropShow.push_back(item);
                profile.countList += 1;
            }
            profile.totalCoin += shop::kLimitGiftCoins[k];
            profile.totalGem += shop::kLimitGiftGems[k];
            // The coins and gems are already credited above; this only lists them, and an amount
            // of zero gets no entry in the popup.
            for (const auto& [code, count] :
                 {std::pair{0, shop::kLimitGiftCoins[k]}, std::pair{1, shop::kLimitGiftGems[k]}})
                if (count > 0) {
                    g.codes.push_back(code);
                    g.counts.push_back(count);
                }
            // Ends the offer. A second purchase of the same pack is then refused as OfferEnded.
            profile.idLimitGift = -1;
            break;
        }
        case Special::LimitedEvent:
            profile.limitBuyEvent[static_cast<size_t>(p.arg)] -= 1;
            break;
        case Special::None:
            break;
    }
    // The product id is the source name in the log. Gem packs have no entries here, as their
    // amount depends on the first-purchase flag and is logged in the tail.
    for (const Earn& e : p.earn) GameManager::LogEarnCurrency(productId, e.currency, e.amount);

    // The tail every purchase shares.
    if (p.word != "small.monthly" && profile.countFirstPurchase == 0) profile.countFirstPurchase = 1;
    // Zero for everything but gem packs; gems in a pack's credits were added in the loop at the
    // top and are not part of g.gems.
    profile.totalGem += g.gems;
    // Sent for each successful grant, with an amount of 0 when the product is not a gem pack.
    EventManager::TriggerEvent("MissionSystem", 52, g.gems);
    EventManager::TriggerEvent("MissionSystem", 64, 1);
    GameManager::LogEarnCurrency(productId, "Gem", g.gems);
    GameManager::LogAnalyticsEvent("BuySuccessInapp",
                                   {{services::Analytics::Names::kLevel, profile.levelTeam},
                                    {services::Analytics::Names::kLevelName, profile.key_stageEasy},
                                    {"product_ID", productId}});
    return result;
}

Grant Redeem(GameManager& profile, const services::Clock& clock, SetDataItemsInGame& roller,
             const services::Receipt& receipt, bool verified) {
    if (!verified) return {Refusal::NotVerified, {}};
    auto& granted = profile._listTransactionPack;
    // Tested before GrantProduct, so a repeated receipt is reported as already granted even if the
    // product could not be sold now.
    if (std::find(granted.begin(), granted.end(), receipt.transactionId) != granted.end())
        return {Refusal::AlreadyGranted, {}};
    Grant grant = GrantProduct(profile, clock, roller, receipt.productId);
    // The id is kept only after a grant that went through. A receipt refused for a full bag can
    // thus be redeemed again once there is room; storing the id earlier would lose the purchase.
    if (grant.refusal == Refusal::None) granted.push_back(receipt.transactionId);
    return grant;
}

const char* MessageKey(Refusal refusal) {
    switch (refusal) {
        case Refusal::None:
            return "";
        case Refusal::BagFull:
            return "UIText/txt_dialog_noti_fullBagChest";
        case Refusal::HeroOwned:
            return "UIText/txt_shop_owned";
        case Refusal::LimitReached:
        case Refusal::OfferEnded:
            return "UIText/txt_shop_soldOut";
        case Refusal::AlreadyGranted:
            return "UIText/txt_shop_delivered";
        // Takes in Unknown, MissingCatalogue and NotVerified, as well as a refusal added later
        // without a text of its own.
        default:
            return "UIText/txt_shop_failed";
    }
}

}  // namespace packs
