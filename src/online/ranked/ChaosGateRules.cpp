/*
 * Works out the chaos gate's run coins, rank rewards and clock texts, and runs its shop. One band
 * table feeds both the reward shown and the reward paid. For the shop, PrepareOffers rolls the
 * offer list once and marks that in the profile, Buy sells one offer for chaos coins, and Refresh
 * takes gems to roll the list again. The offers live in DataController's shared list, while coins,
 * gems and counters live in the GameManager passed in.
 */
#include "online/ranked/ChaosGateRules.h"

#include <fmt/format.h>

#include "game/data/DataController.h"
#include "game/data/HeroInfo.h"
#include "game/data/ItemsRefresh.h"
#include "game/items/RollSource.h"
#include "game/profile/GameManager.h"
#include "services/Localization.h"
#include "services/Platform.h"

namespace chaos_gate {

int CoinsOfRun(int rounds) {
    if (rounds < 1) return 0;
    // Each full ten rounds gives 8 coins, and the rest gives 2 at 3 rounds and 2 more at 6. 27
    // rounds: 16 + 2 + 2 = 20.
    const int rest = rounds % 10;
    return 8 * (rounds / 10) + (rest >= 3 ? 2 : 0) + (rest >= 6 ? 2 : 0);
}

namespace {

// The daily rank reward: the last rank of each band (0 for every rank after), its chaos coins and gems.
struct RewardBand {
    int to, coins, gems;
};
// The bands must stay in rising order with the open one last, because RewardOfRank takes the first
// that fits. Rank 7 passes 1, 2 and 3 and stops at 10: 15 coins, 2 gems.
constexpr std::array<RewardBand, 10> kRankRewards = {{
    {1, 30, 20},
    {2, 25, 10},
    {3, 20, 5},
    {10, 15, 2},
    {50, 13, 0},
    {100, 11, 0},
    {200, 9, 0},
    {500, 7, 0},
    {1000, 5, 0},
    {0, 3, 0},
}};

}  // namespace

RankReward RewardOfRank(int rank) {
    if (rank < 1) return {};
    for (const RewardBand& band : kRankRewards)
        if (band.to == 0 || rank <= band.to) return {band.coins, band.gems};
    return {};
}

std::vector<ranked::RankBand> RankBands() {
    std::vector<ranked::RankBand> out;
    int from = 1;
    for (const RewardBand& band : kRankRewards) {
        ranked::RankBand shown{from, band.to, {{kChaosCoinCode, band.coins}}};
        if (band.gems > 0) shown.rewards.emplace_back(kGemCode, band.gems);
        out.push_back(std::move(shown));
        // Each band starts one after the last, so the fourth covers ranks 4 to 10. The open band
        // comes out as 1001 to 0.
        from = band.to + 1;
    }
    return out;
}

RankReward PayRankReward(GameManager& gm, int rank) {
    const RankReward reward = RewardOfRank(rank);
    // An invalid rank pays nothing and logs nothing.
    if (rank < 1) return reward;
    gm.totalCoinChao += reward.coins;
    gm.totalGem += reward.gems;
    GameManager::LogEarnCurrency("ChaosGate", "Gem", reward.gems);
    return reward;
}

std::string RunTime(int seconds) {
    const int t = std::max(seconds, 0);
    // Whole days drop out of the hours: 90000 seconds, which is 25 hours, reads 1:00:00.
    return fmt::format("{}:{:02}:{:02}", t / 3600 - (t / 86400) * 24, t / 60 - (t / 3600) * 60, t % 60);
}

int SecondsToReset(int hour, int minute, int second) {
    // The minutes and seconds terms add up to one hour and one minute at a full hour, which puts
    // the end at 21:01. At 20:30:15 that gives 0 + 1800 + 45 = 1845 seconds; at 22:00:00 it gives
    // 22 hours + 3660 seconds.
    const int hours = hour <= 20 ? 20 - hour : 44 - hour;
    return hours * 3600 + (60 - minute) * 60 + (60 - second);
}

std::string Countdown(int seconds) {
    const int t = std::max(seconds, 0);
    const int hours = t / 3600;
    return fmt::format("{}:{:02}:{:02}", hours, t / 60 - hours * 60, t % 60);
}

// ------------------------------------------------------------------ the shop

namespace {

std::shared_ptr<ItemsRefresh> Offer(int cell, int kind, int type, int count, int price) {
    auto offer = std::make_shared<ItemsRefresh>();
    offer->ItemID = cell;
    offer->typeShop = kind;
    offer->type = type;
    offer->numberShop = count;
    offer->valuePrice = price;
    offer->nameImage = "0";
    offer->priceUp = offer->priceUpGem = "0";
    return offer;
}

void Add(std::vector<int>& list, int index, int count) {
    // An index outside the list adds nothing.
    if (index >= 0 && static_cast<std::size_t>(index) < list.size())
        list[static_cast<std::size_t>(index)] += count;
}

}  // namespace

std::shared_ptr<ItemsRefresh> OfferOfCell(int cell, int r) {
    static constexpr std::array<int, 4> kSoulHeroes = {2, 8, 10, 11};
    // The fixed cells ignore r: first four soul offers, one for each listed hero, then fragments
    // whose type is the cell number less 4.
    if (cell >= 0 && cell < 4) return Offer(cell, kSouls, kSoulHeroes[static_cast<std::size_t>(cell)], 3, 40);
    if (cell >= 4 && cell < kFixedCells) return Offer(cell, kFragment, cell - 4, 10, 30);
    // The roll less 1 is the upgrade type, so 5 gives type 4, one piece for 15 coins.
    if (r >= 1 && r <= 3) return Offer(cell, kUpgrade, r - 1, 2, 10);
    if (r >= 4 && r <= 6) return Offer(cell, kUpgrade, r - 1, 1, 15);
    if (r == 7) return Offer(cell, kCondition, 0, 1, 60);
    return Offer(cell, kCondition, 1, 1, 180);
}

void RollOffers(int cells, RollSource& rolls) {
    auto& offers = DataController::Get().ListItemChaoGate;
    // The shared list is rebuilt from scratch, sold-out marks included. Fixed cells draw nothing
    // from rolls.
    offers.clear();
    for (int cell = 0; cell < cells; ++cell)
        offers.push_back(OfferOfCell(cell, cell < kFixedCells ? 0 : rolls.Int(1, 8)));
}

bool PrepareOffers(GameManager& gm, int cells, RollSource& rolls) {
    // Reopening the shop keeps the offers and their sold-out marks until the flag is cleared, as
    // the lobby's daily refresh does.
    if (gm.checkItemChaoGate == kOffersMade) return false;
    RollOffers(cells, rolls);
    gm.checkItemChaoGate = kOffersMade;
    return true;
}

int PictureCode(const ItemsRefresh& offer) {
    switch (offer.typeShop) {
        case kSouls:
            return 300;
        case kFragment:
            return 150 + offer.type;
        case kEnergy:
            return 5;
        case kUpgrade:
            return 100 + offer.type;
        default:
            return 3 + offer.type;
    }
}

std::string OfferName(const ItemsRefresh& offer) {
    const services::Localization& words = services::Platform::Get().localization();
    // All soul offers share picture 300, so their name is built from the hero's name; other offers
    // use the picture code as text key.
    if (offer.typeShop != kSouls)
        return words.Get("InfoMaterial/info_mat_" + std::to_string(PictureCode(offer)));
    const bool known =
        offer.type >= 0 && static_cast<std::size_t>(offer.type) < GameManager::nameAllheroes.size();
    return words.Format(
        "InfoMaterial/info_mat_soul",
        std::string(known ? GameManager::nameAllheroes[static_cast<std::size_t>(offer.type)] : "?"));
}

int Buy(GameManager& gm, ItemsRefresh& offer) {
    // Returns -1 for an offer already sold, the notice number when coins are short, and 0 when
    // bought. The first two change nothing.
    if (offer.soldOut != 0) return -1;
    if (gm.totalCoinChao < offer.valuePrice) return kNoticeFewCoins;
    gm.totalCoinChao -= offer.valuePrice;
    const int count = offer.numberShop;
    switch (offer.typeShop) {
        case kSouls:
            if (auto hero = DataController::Get().GetHeroByID(offer.type)) hero->soul += count;
            break;
        case kFragment:
            Add(gm.MaterialFragment, offer.type, count);
            break;
        case kEnergy:
            gm.totalEnergy += count;
            break;
        case kUpgrade:
            Add(gm.MaterialUpgrade, offer.type, count);
            // Upgrade types 3 and up also count towards the ingot event.
            if (offer.type >= 3) gm.progressCollectIngotEvent += count;
            break;
        case kCondition:
            Add(gm.MaterialCondition, offer.type, count);
            break;
        default:
            break;
    }
    offer.soldOut = 1;
    return 0;
}

int RefreshPrice(const GameManager& gm) {
    // The number of refreshes used picks the price; past the end of the list, -1 means no more
    // refreshes.
    const int used = gm.countRefreshChaoGate;
    return used >= 0 && used < static_cast<int>(kRefreshPrices.size())
               ? kRefreshPrices[static_cast<std::size_t>(used)]
               : -1;
}

bool Refresh(GameManager& gm, int cells, RollSource& rolls) {
    // The price has to be read before the count goes up, or the player would pay for the next
    // step.
    const int price = RefreshPrice(gm);
    if (price < 0 || gm.totalGem < price) return false;
    gm.totalGem -= price;
    gm.progressSpendGemEvent += price;
    ++gm.countRefreshChaoGate;
    RollOffers(cells, rolls);
    GameManager::LogSpendCurrency("BuyShopChaosGate", "Gem", price);
    return true;
}

}  // namespace chaos_gate
