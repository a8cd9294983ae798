/*
 * Makes a draw in full: checks and takes the price, picks the cards and writes them into the
 * profile, then hands them back in reveal order. DrawOne and DrawTen copy the hero levels first,
 * then go through Draw, which builds one set of working weights and sends each weighted or pity
 * card through its pick to ApplyCard. The pity counter and the working weights are shared by the
 * cards of a draw, so each weighted card changes the odds of those after it. Chances and
 * PercentText read the same weight table for display and leave the profile alone.
 */
#include "meta/summon/SummonRules.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "framework/util/MathUtils.h"
#include "game/data/DataController.h"
#include "game/data/HeroInfo.h"
#include "game/profile/GameManager.h"
#include "meta/missions/ElapsedTime.h"
#include "meta/missions/MissionRouter.h"
#include "services/TimeStamp.h"

namespace summon {
namespace {

// The sure three-star card at the pity count: heroes and weights; 13, 14 and 17 only for an owner.
struct PityEntry {
    int hero;
    float weight;
    bool ownedOnly;
};
// With none of 13, 14 and 17 owned, the weights left are 1 and 4, so hero 6 has 1 part in 5 and
// hero 9 has 4; with all three owned the total is 12.
constexpr std::array<PityEntry, 5> kPityTable = {
    {{6, 1, false}, {9, 4, false}, {13, 3, true}, {14, 2, true}, {17, 2, true}}};

// Positions 0 to 11 are one-star, 12 to 18 two-star, 19 to 23 three-star.
constexpr int kTwoStarFirst = 12, kThreeStarFirst = 19;
constexpr int kTwoStarGate = 10;    // a draw starting below this gives no two-star card
constexpr int kThreeStarGate = 30;  // a draw starting at this or below gives no three-star card
constexpr int kFeaturedWeek = 1;    // the summon week, whose featured hero marks its bonus

// A hero id outside the level list reads as level 0, thus as not owned.
int LevelOf(const GameManager& p, int hero) {
    return hero >= 0 && hero < static_cast<int>(p.levelHero.size()) ? p.levelHero[static_cast<size_t>(hero)]
                                                                    : 0;
}

bool Owns(const GameManager& p, int hero) {
    return LevelOf(p, hero) >= 1;
}

int QualityOf(int position) {
    return position >= kThreeStarFirst ? 2 : position >= kTwoStarFirst ? 1 : 0;
}

// Both ends are included.
void Zero(std::array<float, kPositions>& weights, int from, int to) {
    for (int i = from; i <= to; ++i) weights[static_cast<size_t>(i)] = 0;
}

}  // namespace

// The order of the rows matters: QualityOf, the calls of Zero and the positions in kOwnedOnly all
// address them by index, so a row moved or inserted here has to be followed there.
const std::array<Position, kPositions>& WeightTable() {
    static const std::array<Position, kPositions> table = {{
        {0, 0, 91, 91},  {0, 1, 90, 90}, {0, 2, 90, 90},  {0, 3, 60, 60},  {0, 4, 80, 80},  {0, 5, 90, 90},
        {0, 7, 40, 40},  {0, 8, 80, 80}, {0, 10, 60, 60}, {0, 11, 80, 80}, {0, 12, 80, 80}, {0, 16, 60, 60},
        {1, 3, 17, 17},  {1, 4, 18, 18}, {1, 5, 15, 15},  {1, 8, 15, 15},  {1, 10, 13, 13}, {1, 12, 12, 12},
        {1, 15, 10, 10}, {2, 9, 4, 8},   {2, 6, 4, 8},    {2, 13, 4, 8},   {2, 14, 4, 8},   {2, 17, 4, 8},
    }};
    return table;
}

int SoulsFor(int quality) {
    return quality >= 2 ? 50 : quality == 1 ? 10 : 2;
}

SummonRules::SummonRules(GameManager& profile, DataController& data, const services::Clock& clock,
                         Uniform uniform)
    : profile_(profile), data_(data), clock_(clock), uniform_(std::move(uniform)) {}

// An hour after the last free draw this gives 172800 - 3600 = 169200.
int SummonRules::SecondsToFree() const {
    const std::optional<int64_t> elapsed = meta_time::ElapsedSeconds(profile_._saveTimeSummon, clock_);
    if (!elapsed || *elapsed >= kFreePeriodSeconds) return 0;
    return kFreePeriodSeconds - static_cast<int>(*elapsed);
}

// The period is not consulted here, so the caller has to settle `free` through FreeReady
// beforehand.
DrawResult SummonRules::DrawOne(bool free) {
    DrawResult result;
    // Copied before Draw, since ApplyCard raises the level of a new hero to 1 and the reveal could
    // no longer tell it from a repeated one.
    result.levelsBefore = profile_.levelHero;
    if (!free) {
        if (profile_.totalGem < kSinglePrice) {
            result.notice = kNotEnoughGemNotice;
            return result;
        }
        profile_.totalGem -= kSinglePrice;
        GameManager::LogSpendCurrency("Summon", "Gem", kSinglePrice);
        profile_.progressSpendGemEvent += kSinglePrice;
    }
    result.cards = Draw(1);
    result.drawn = true;
    // A paid draw leaves the stamp alone, so it does not push the next free draw back.
    if (free) profile_._saveTimeSummon = services::TimeStamp::NowText(clock_);
    return result;
}

DrawResult SummonRules::DrawTen() {
    DrawResult result;
    result.levelsBefore = profile_.levelHero;
    if (profile_.totalGem < kTenPrice) {
        result.notice = kNotEnoughGemNotice;
        return result;
    }
    profile_.totalGem -= kTenPrice;
    profile_.progressSpendGemEvent += kTenPrice;
    result.cards = Draw(10);
    result.drawn = true;
    GameManager::LogSpendCurrency("Summon", "Gem", kTenPrice);
    return result;
}

// At a counter of 9 only one-star positions keep a weight, at 10 the two-star ones join, and the
// three-star ones only at 31, since that gate includes its own value.
std::array<float, kPositions> SummonRules::StartWeights() const {
    std::array<float, kPositions> weights{};
    const bool summonWeek = profile_.typeEventWeek != 0;
    for (size_t i = 0; i < weights.size(); ++i)
        weights[i] = summonWeek ? WeightTable()[i].summonWeek : WeightTable()[i].snowmanWeek;
    for (const OwnedOnly& o : kOwnedOnly)
        if (LevelOf(profile_, o.hero) == 0) weights[static_cast<size_t>(o.position)] = 0;
    if (profile_.countSummon < kTwoStarGate) Zero(weights, kTwoStarFirst, kThreeStarFirst - 1);
    if (profile_.countSummon <= kThreeStarGate) Zero(weights, kThreeStarFirst, kPositions - 1);
    return weights;
}

std::vector<Card> SummonRules::Draw(int count) {
    // Built once per call: a ten draw that starts at 9 stays without weighted two-star cards even
    // after its first card takes the counter to 10.
    std::array<float, kPositions> weights = StartWeights();
    std::vector<Card> cards;
    if (profile_.Tutorial == 21) {
        // The first tutorial draw: hero 2 at one star, no mission, no counter.
        ApplyCard(0, 2);
        profile_.Tutorial = 22;
        cards.push_back({0, 2});
        return cards;
    }
    missions::Raise(missions::MissionKey::Event, 10, count);
    missions::Raise(missions::MissionKey::System, 63, count);
    missions::Raise(missions::MissionKey::System, 1008, count);
    profile_.progressSummonEvent += count;
    for (int k = 0; k < count; ++k) {
        // Tested before every card, so it can fall inside a ten draw: from 298, two one-star cards
        // reach 300, the third card is the sure one and the fourth is weighted again, from a
        // counter of 0.
        if (profile_.countSummon >= kPityCount) {
            cards.push_back(Pity());
            profile_.countSummon = 0;
        } else if (count == 1 && profile_.Tutorial == 24) {
            // The second tutorial draw: hero 5 at two stars.
            ApplyCard(1, 5);
            profile_.Tutorial = 25;
            cards.push_back({1, 5});
        } else {
            cards.push_back(Weighted(k, weights));
        }
    }
    return cards;
}

Card SummonRules::Weighted(int k, std::array<float, kPositions>& weights) {
    const std::vector<float> chances(weights.begin(), weights.end());
    int position = BrackwynGames::Util::MathUtils::IndexByChance(chances, uniform_());
    // A pick outside the table falls back to the first position, hero 0 at one star.
    if (position < 0 || position >= kPositions) position = 0;
    const Position& pos = WeightTable()[static_cast<size_t>(position)];
    const int quality = QualityOf(position);
    if (quality == 0) {
        profile_.countSummon += 1;
    } else if (quality == 1) {
        profile_.countSummon += 3;
        // Clearing the group's weights in the caller's array allows at most one weighted two-star
        // card per draw; the three-star group is treated the same way below.
        Zero(weights, kTwoStarFirst, kThreeStarFirst - 1);
    } else {
        // A three-star card at k = 3 sets 6, and six one-star cards after it end the ten draw at
        // 12.
        profile_.countSummon = 9 - k;
        Zero(weights, kThreeStarFirst, kPositions - 1);
    }
    ApplyCard(quality, pos.hero);
    return {quality, pos.hero};
}

Card SummonRules::Pity() {
    std::vector<float> chances;
    // A hero the player lacks gets weight 0 instead of being left out, so that the picked index
    // still matches the row in kPityTable.
    for (const PityEntry& e : kPityTable)
        chances.push_back(e.ownedOnly && !Owns(profile_, e.hero) ? 0 : e.weight);
    int pick = BrackwynGames::Util::MathUtils::IndexByChance(chances, uniform_());
    if (pick < 0 || pick >= static_cast<int>(kPityTable.size())) pick = 0;
    const int hero = kPityTable[static_cast<size_t>(pick)].hero;
    ApplyCard(2, hero);
    return {2, hero};
}

void SummonRules::ApplyCard(int quality, int hero) {
    if (profile_.typeEventWeek == kFeaturedWeek && hero == profile_.idHeroSummonEvent)
        profile_.BonusHeroSummonEvent = 1;
    std::shared_ptr<HeroInfo> record = data_.GetHeroByID(hero);
    // Read before the level is written below; afterwards every new hero would look owned.
    const bool owned = Owns(profile_, hero);
    if (record) {
        // An unowned hero whose record already has the card's quality enters neither branch and
        // gains no souls.
        if (record->quality < quality) {
            record->quality = quality;
            record->levelQuality = 0;
        } else if (owned) {
            record->soul += SoulsFor(quality);
        }
    }
    if (!owned && hero >= 0 && hero < static_cast<int>(profile_.levelHero.size())) {
        profile_.levelHero[static_cast<size_t>(hero)] = 1;
        // Support talent levels 1, 2 and 3 give 2, 3 and 5 points, once, when the hero is first
        // won; a missing entry or another level gives none.
        const int talent = profile_.levelTalentSupport.size() > 11 ? profile_.levelTalentSupport[11] : 0;
        const int points = talent == 1 ? 2 : talent == 2 ? 3 : talent == 3 ? 5 : 0;
        if (record) record->pointLevel += points;
    }
}

ChanceTable Chances(const GameManager& profile) {
    ChanceTable table;
    // Rows are pushed in hero order, so a hero id is also its row's index.
    for (int h = 0; h < kHeroes; ++h) table.rows.push_back({h, {}, true});
    const bool summonWeek = profile.typeEventWeek != 0;
    for (const Position& p : WeightTable())
        table.rows[static_cast<size_t>(p.hero)].weight[static_cast<size_t>(p.quality)] +=
            summonWeek ? p.summonWeek : p.snowmanWeek;
    for (const OwnedOnly& o : kOwnedOnly) {
        if (Owns(profile, o.hero)) continue;
        ChanceRow& row = table.rows[static_cast<size_t>(o.hero)];
        // Each of these heroes has a single position, so clearing the whole row matches what
        // StartWeights does. For a player who owns none of the five, a snowman week's total drops
        // from 1021 to 909.
        row.weight = {};
        row.shown = false;
    }
    for (const ChanceRow& row : table.rows)
        for (float w : row.weight) table.total += w;
    return table;
}

std::string PercentText(float weight, float total) {
    if (total <= 0 || weight <= 0) return "0%";
    const float share = weight / total * 100.0f;
    const double rounded = std::round(static_cast<double>(share) * 1000.0) / 1000.0;
    char buffer[32];
    // The fixed three decimals keep the stripping of zeros behind the point: "100.000" becomes
    // "100." and then "100", while "0.390" becomes "0.39".
    std::snprintf(buffer, sizeof buffer, "%.3f", rounded);
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text + "%";
}

}  // namespace summon
