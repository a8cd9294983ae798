/*
 * Holds the rules behind the sales panels: gem purchases, boost and card times, the first-purchase
 * bonus and the milestone rows. The functions work on the profile passed in and know nothing of
 * the screens. Purchases check the offer first, pay through PayGems and only then give the goods,
 * so a refusal leaves the profile unchanged. Milestone rows are computed from the profile on each
 * call, and the collect functions use that same computation to decide whether to pay.
 */
#include "meta/shop/PanelSales.h"

#include "game/data/DataController.h"
#include "game/data/HeroInfo.h"
#include "game/profile/GameManager.h"
#include "meta/events/EventTime.h"
#include "services/Clock.h"

namespace shop {

namespace {

constexpr int kNotEnoughGems = 13;

// In the purchases below, notice -1 stands for an offer that does not exist and kNotEnoughGems for
// a failed payment.
Sale Refused(int notice) {
    Sale sale;
    sale.notice = notice;
    return sale;
}

// Gives a slot to write to even when the index is past the end: the write then lands in spare and
// is lost. All such calls share one spare, reset each time, so use the reference at once and do
// not keep it.
int& At(std::vector<int>& values, size_t index) {
    static int spare = 0;
    spare = 0;
    return index < values.size() ? values[index] : spare;
}

int Get(const std::vector<int>& values, size_t index) {
    return index < values.size() ? values[index] : 0;
}

void AddSouls(int hero, int souls) {
    if (souls <= 0) return;
    // Souls for a hero without a record are dropped silently.
    if (auto record = DataController::Get().GetHeroByID(hero)) record->soul += souls;
}

// Adds straight to the profile's counters, unlike Give, which goes through the reward switch. A
// new field in MilestoneReward needs a line here and one in the icon list of PackageMilestones.
void Credit(GameManager& profile, const MilestoneReward& r) {
    profile.totalGem += r.gems;
    profile.totalCoin += r.coins;
    profile.totalStone += r.stones;
    profile.totalTicketSuper += r.superTickets;
    At(profile.NumberMaterial, 86) += r.material86;
    At(profile.MaterialCondition, 1) += r.condition1;
    At(profile.MaterialFragment, 0) += r.fragment0;
    profile.totalBlackPearl += r.blackPearls;
    AddSouls(kWukuHero, r.heroSouls);
}

// Taken is tested first, so a collected row stays full whatever the value is now. With target 20,
// value 12 gives Locked at 12/20, and value 25 gives Open or Reached at 20/20.
MilestoneRow RowOf(int value, int target, bool taken, bool collectable) {
    MilestoneRow row;
    row.target = target;
    if (taken) {
        row.state = RowState::Taken;
        row.progress = target;
    } else if (value < target) {
        row.state = RowState::Locked;
        row.progress = value < 0 ? 0 : value;
    } else {
        // Reached means that the target is met but the row cannot be collected, as when the
        // package was not bought.
        row.state = collectable ? RowState::Open : RowState::Reached;
        row.progress = target;
    }
    return row;
}

}  // namespace

bool PayGems(GameManager& profile, int price, const std::string& itemName) {
    // A negative price is refused because subtracting it would add gems. A price of 0 passes.
    if (price < 0 || profile.totalGem < price) return false;
    profile.totalGem -= price;
    // Gems spent here also count toward the spending event, so a purchase that bypasses this
    // function would be missing from it.
    profile.progressSpendGemEvent += price;
    GameManager::LogSpendCurrency(itemName, "Gem", price);
    return true;
}

// ------------------------------------------------------------------ potion shop

PotionOffer PotionOfferOf(int offer) {
    if (offer < 0 || offer >= kPotionOffers) return {-1, 0, 0};
    // The first kPotionKinds offers are the small packs, 2 potions for 50 gems; the rest repeat
    // the same kinds as 10 for 200. Offer kPotionKinds + 1 is the large pack of kind 1.
    return offer < kPotionKinds ? PotionOffer{offer, 2, 50} : PotionOffer{offer - kPotionKinds, 10, 200};
}

Sale BuyPotion(GameManager& profile, int offer) {
    const PotionOffer o = PotionOfferOf(offer);
    // Has to come before the payment: kind -1 comes with a price of 0, which PayGems would accept.
    if (o.kind < 0) return Refused(-1);
    if (!PayGems(profile, o.gems, "BuyPotion")) return Refused(kNotEnoughGems);
    At(profile.numberPotionSupport, static_cast<size_t>(o.kind)) += o.potions;
    return {};
}

// ------------------------------------------------------------------ bundles

namespace {

// Credits through the reward switch (the ingots count toward the ingot event there) and lists the pair.
void Give(GameManager& profile, Sale& sale, int code, int count) {
    profile.CheckTypeReWard(code, count);
    sale.codes.push_back(code);
    sale.counts.push_back(count);
}

}  // namespace

Sale BuyMaterialBundle(GameManager& profile, int bundle) {
    if (bundle < 0 || bundle >= static_cast<int>(kMaterialBundlePrices.size())) return Refused(-1);
    if (!PayGems(profile, kMaterialBundlePrices[static_cast<size_t>(bundle)], "BuyBundle"))
        return Refused(kNotEnoughGems);
    Sale sale;
    // Bundle 0 gives 5 each of codes 100 to 102, the other one 5 each of 103 to 105 and the coins
    // on top.
    const int first = bundle == 0 ? 100 : 103;
    for (int code = first; code < first + 3; ++code) Give(profile, sale, code, 5);
    if (bundle == 1) {
        Give(profile, sale, 0, 5000);
        GameManager::LogEarnCurrency("ShopBundle", "Coin", 5000);
    }
    return sale;
}

Sale BuyHeroBundle(GameManager& profile, int bundle) {
    if (bundle < 0 || bundle >= kHeroBundles) return Refused(-1);
    if (!PayGems(profile, kHeroBundlePrice, "BuyBundleHero")) return Refused(kNotEnoughGems);
    Sale sale;
    Give(profile, sale, 9, 30);
    // The table holds the fragment's number, and adding 150 makes it a reward code: fragment 2
    // becomes 152.
    Give(profile, sale, 150 + kHeroBundleFragment[static_cast<size_t>(bundle)], 15);
    Give(profile, sale, 0, 8000);
    GameManager::LogEarnCurrency("ShopBundleHero", "Coin", 8000);
    Give(profile, sale, 5, 5);
    return sale;
}

// ------------------------------------------------------------------ boosts

int64_t BoostSecondsLeft(int days, const std::string& stamp, const services::Clock& clock) {
    if (days <= 0) return 0;
    // All the days run from one stamp: 3 days bought with one day gone leave two days' worth of
    // seconds. The result turns negative once the boost is over, so test it for more than zero and
    // not for being non-zero.
    const int64_t period = static_cast<int64_t>(days) * kBoostDaySeconds;
    // An unreadable stamp is a boost that just began: its days are kept, not lost.
    return period - events::SecondsSince(stamp, clock).value_or(0);
}

// ------------------------------------------------------------------ first purchase

bool ClaimFirstPurchase(GameManager& profile) {
    // The state goes from 0, nothing bought, to 1, ready to claim, to 2, claimed. Only 1 passes,
    // which makes the bonus a single one.
    if (profile.countFirstPurchase != 1) return false;
    profile.countFirstPurchase = 2;
    profile.totalCoin += kFirstPurchaseCoins;
    profile.totalStone += kFirstPurchaseStones;
    int& level = At(profile.levelHero, kFirstPurchaseHero);
    // Unlocks the hero without lowering one that is already levelled.
    if (level < 1) level = 1;
    const int talent = Get(profile.levelTalentSupport, 11);
    // Levels 1, 2 and 3 of talent 11 add 2, 3 and 5 points to the hero; other values add none.
    const int points = talent == 1 ? 2 : talent == 2 ? 3 : talent == 3 ? 5 : 0;
    if (points > 0)
        if (auto record = DataController::Get().GetHeroByID(kFirstPurchaseHero)) record->pointLevel += points;
    GameManager::LogEarnCurrency("FirstPurchase", "Coin", kFirstPurchaseCoins);
    GameManager::LogEarnCurrency("FirstPurchase", "Stone", kFirstPurchaseStones);
    return true;
}

// ------------------------------------------------------------------ milestone packages

const MilestoneReward& TeamMilestoneReward(int row) {
    static const std::array<MilestoneReward, 8> table = {{
        {.gems = 1000, .coins = 40000},
        {.gems = 200, .stones = 500},
        {.gems = 400, .coins = 20000},
        {.gems = 600, .superTickets = 5},
        {.gems = 800, .coins = 30000},
        {.gems = 1000, .material86 = 20},
        {.gems = 1500, .coins = 40000},
        {.gems = 2000, .condition1 = 10},
    }};
    // Returned for a row out of range. It is static because the function returns a reference,
    // which must outlive the call.
    static const MilestoneReward none;
    return row >= 0 && row < static_cast<int>(table.size()) ? table[static_cast<size_t>(row)] : none;
}

const MilestoneReward& WukuMilestoneReward(int row) {
    static const std::array<MilestoneReward, 5> table = {{
        {.heroSouls = 5},
        {.stones = 300, .heroSouls = 5},
        {.heroSouls = 10, .fragment0 = 100},
        {.superTickets = 3, .heroSouls = 10},
        {.heroSouls = 20, .blackPearls = 100},
    }};
    static const MilestoneReward none;
    return row >= 0 && row < static_cast<int>(table.size()) ? table[static_cast<size_t>(row)] : none;
}

MilestoneRow TeamMilestone(const GameManager& profile, int row) {
    if (row < 0 || row >= static_cast<int>(kTeamMilestones.size())) return {};
    // A row's state is 2 or more once taken and 1 when it may be collected; a slot that is absent
    // reads as 0.
    const int state = Get(profile.BonusPackageLevelTeam, static_cast<size_t>(row));
    // Tested as above zero and not as equal to 1: collecting the first row sets slot 0 to 2, and
    // the bundle has to stay bought for the other rows.
    const bool bought = Get(profile.BonusPackageLevelTeam, 0) > 0;
    return RowOf(profile.levelTeam, kTeamMilestones[static_cast<size_t>(row)], state >= 2,
                 bought && state == 1);
}

MilestoneRow WukuMilestone(const GameManager& profile, int row) {
    if (row < 0 || row >= static_cast<int>(kWukuMilestones.size())) return {};
    // The hero's level is both the progress and the proof of ownership, since level 0 means the
    // player does not have the hero.
    const int level = Get(profile.levelHero, kWukuHero);
    return RowOf(level, kWukuMilestones[static_cast<size_t>(row)],
                 Get(profile.BonusPackageWuku, static_cast<size_t>(row)) != 0, level > 0);
}

// Both collects check the row's target as well as its flag: the button is shown for a reached row only,
// and a tap that outlived a change (a stale list) must not pay a row not reached.
bool CollectTeamMilestone(GameManager& profile, int row) {
    if (TeamMilestone(profile, row).state != RowState::Open) return false;
    // Open requires the stored state to be 1, so the slot is known to exist. Marking it as taken
    // makes a second call fail the test above.
    profile.BonusPackageLevelTeam[static_cast<size_t>(row)] = 2;
    Credit(profile, TeamMilestoneReward(row));
    return true;
}

bool CollectWukuMilestone(GameManager& profile, int row) {
    if (WukuMilestone(profile, row).state != RowState::Open) return false;
    profile.BonusPackageWuku[static_cast<size_t>(row)] = 1;
    Credit(profile, WukuMilestoneReward(row));
    return true;
}

// ------------------------------------------------------------------ promotions

int CardDaysLeft(const std::string& stamp, int promoFlag, const services::Clock& clock) {
    // No stamp or an unset promotion flag means that no card is running.
    if (stamp.empty() || promoFlag == 0) return 0;
    const auto since = events::SecondsSince(stamp, clock);
    // An unreadable stamp counts as no card, the opposite of BoostSecondsLeft, which keeps the
    // days.
    if (!since) return 0;
    // Whole days only: a day and a half since the purchase counts as 1 and leaves kCardDays - 1.
    const int64_t days = *since / kBoostDaySeconds;
    return days < kCardDays ? static_cast<int>(kCardDays - days) : 0;
}

}  // namespace shop
