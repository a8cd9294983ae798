#pragma once
// ChaosGateRules: the chaos gate's numbers and its shop as plain functions over the profile: the coins a
// run earned, the rank reward, the run and countdown texts, and the shop's offers (the saved list
// DataController::ListItemChaoGate), their purchase and the paid refresh, with the random source handed in.
// The lobby, the shop panel and the result screen only call these and draw.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "online/ranked/RankRewardBoard.h"

class GameManager;
class ItemsRefresh;
class RollSource;

namespace chaos_gate {

// The chaos coins a run of that many rounds earned: 8 for every tenth round, 2 at the rounds ending in 3
// and in 6 (what the battle credited round by round).
int CoinsOfRun(int rounds);

struct RankReward {
    int coins = 0, gems = 0;
};
// The daily rank reward of a rank (1 the best); nothing below rank 1.
RankReward RewardOfRank(int rank);
// The same table as the lobby's reward board shows it, in the reward codes of chaos coins and gems.
inline constexpr int kChaosCoinCode = 7, kGemCode = 1;
std::vector<ranked::RankBand> RankBands();
// Credits a rank's reward into the profile (chaos coins and gems, the gems logged as earned) and gives it.
RankReward PayRankReward(GameManager& gm, int rank);

// A run's seconds as "H:MM:SS", whole days dropped.
std::string RunTime(int seconds);
// The seconds from the clock's hour, minute and second to the next daily reset at 21:01:00 (a reset
// between 21:00:00 and 21:00:59 counts as tomorrow's).
int SecondsToReset(int hour, int minute, int second);
// The countdown as "H:MM:SS", hours not cut at a day.
std::string Countdown(int seconds);

// ------------------------------------------------------------------ the shop

// Kinds of goods (typeShop) of this shop.
enum Goods { kSouls = 0, kFragment = 1, kEnergy = 2, kUpgrade = 3, kCondition = 4 };
inline constexpr int kFixedCells = 7;
inline constexpr int kOffersMade = 2;  // checkItemChaoGate once the period's offers exist
inline constexpr std::array<int, 3> kRefreshPrices = {50, 150, 300};
// The lobby's numbered notices of the shop.
inline constexpr int kNoticeFewCoins = 23, kNoticeNoRefresh = 25;

// The offer of a cell: the seven fixed ones, then one drawn from r (1 to 8).
std::shared_ptr<ItemsRefresh> OfferOfCell(int cell, int r);
// Rolls the offers of every cell anew into ListItemChaoGate.
void RollOffers(int cells, RollSource& rolls);
// On the panel's first start in a lobby visit: rolls the offers unless the period's exist, then marks
// them made. True when it rolled.
bool PrepareOffers(GameManager& gm, int cells, RollSource& rolls);

// The reward code an offer's goods are shown by (its picture "ImageMaterial/Material<code>"): 300 for a
// hero's souls, 150 + n for fragment n, 5 energy, 100 + n for upgrade material n, 3 + n for condition n.
int PictureCode(const ItemsRefresh& offer);
// The offer's name as shown: the goods' material name, a hero's souls with the hero's name.
std::string OfferName(const ItemsRefresh& offer);

// A purchase of the offer: kNoticeFewCoins (nothing changes) or 0 with the price paid, the goods
// credited and the offer sold out. A sold-out offer sells nothing (-1).
int Buy(GameManager& gm, ItemsRefresh& offer);
// The price of the next paid refresh; none (-1) when the period's three are used.
int RefreshPrice(const GameManager& gm);
// The paid refresh: false when none is left or the gems are too few (nothing changes); else the gems
// paid and counted, the offers rolled anew.
bool Refresh(GameManager& gm, int cells, RollSource& rolls);

}  // namespace chaos_gate
