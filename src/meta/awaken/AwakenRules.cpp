/*
 * Prices one awakening step and carries it out directly on the profile and the hero record.
 * StageOf pulls the stored pair into range, CostOf prices that stage, and Pay uses both, tests
 * coins and materials, and only then deducts. The fragment list may be shorter than the kind asked
 * for, so Pay tests it through Fragments and changes it through FragmentCount. InfoCode and
 * HeldMaterials each build reward codes for the same materials, so a change to one code has to be
 * made in both.
 */
#include "meta/awaken/AwakenRules.h"

#include <algorithm>

#include "game/data/DataController.h"
#include "game/data/HeroInfo.h"
#include "game/profile/GameManager.h"

namespace awaken {
namespace {

// A step past the end of its row costs 0, so a short price row makes the later steps free of that
// currency.
int PriceAt(const balance::IntRow& row, int step) {
    return step >= 0 && static_cast<size_t>(step) < row.size() ? row[static_cast<size_t>(step)] : 0;
}

// Grows the list to reach the hero's kind before handing out the reference, so the caller can
// write to it. A later resize may invalidate the reference, so use it at once.
int& FragmentCount(GameManager& gm, int idHr) {
    const size_t kind = static_cast<size_t>(FragmentKind(idHr));
    if (gm.MaterialFragment.size() <= kind) gm.MaterialFragment.resize(kind + 1, 0);
    return gm.MaterialFragment[kind];
}

}  // namespace

int LastStep(int quality) {
    return GameManager::LastAwakeningStep(quality);
}

Stage StageOf(const HeroInfo& info) {
    Stage s;
    s.quality = std::clamp(info.quality, 0, kMaxQuality);
    // The limit comes from the quality clamped just above, so the order matters: a stored quality
    // of 7 becomes 4, and the step is then held to the last step of 4.
    s.step = std::clamp(info.levelQuality, 0, LastStep(s.quality));
    return s;
}

bool GivesStar(int quality, int step) {
    return quality >= 0 && quality < kMaxQuality && step >= LastStep(quality);
}

std::optional<Cost> CostOf(int quality, int step) {
    // The price tables below are indexed by quality without a size test, so each must have a row
    // for qualities 0 to 3.
    if (quality < 0 || quality >= kMaxQuality || step < 0 || step > LastStep(quality)) return std::nullopt;
    const size_t q = static_cast<size_t>(quality);
    Cost c;
    c.coins = PriceAt(GameManager::priceGoldUp[q], step);
    c.stones = PriceAt(GameManager::priceSoulStone[q], step);
    c.fragments = PriceAt(GameManager::priceFragment[q], step);
    c.tokens = PriceAt(GameManager::priceAncientToken[q], step);
    c.souls = PriceAt(GameManager::priceSoulRavude[q], step);
    return c;
}

int FragmentKind(int idHr) {
    return idHr >= 0 && static_cast<size_t>(idHr) < GameManager::idMedalRavude.size()
               ? GameManager::idMedalRavude[static_cast<size_t>(idHr)]
               : 0;
}

int Fragments(const GameManager& gm, int idHr) {
    const size_t kind = static_cast<size_t>(FragmentKind(idHr));
    return kind < gm.MaterialFragment.size() ? gm.MaterialFragment[kind] : 0;
}

bool HasMaterials(const GameManager& gm, const HeroInfo& info, const Cost& cost) {
    return gm.totalAncientToken >= cost.tokens && gm.totalStone >= cost.stones &&
           Fragments(gm, info.id) >= cost.fragments && info.soul >= cost.souls;
}

Step Pay(GameManager& gm, DataController& data, int idHr) {
    Step result;
    const bool owned = idHr >= 0 && static_cast<size_t>(idHr) < gm.levelHero.size() &&
                       gm.levelHero[static_cast<size_t>(idHr)] >= 1;
    const auto info = data.GetHeroByID(idHr);
    if (!owned || !info) {
        result.notice = kNoticeNotOwned;
        return result;
    }
    const Stage stage = StageOf(*info);
    const std::optional<Cost> cost = CostOf(stage.quality, stage.step);
    if (!cost) {
        result.notice = kNoticeMaxQuality;
        return result;
    }
    if (gm.totalCoin < cost->coins) {
        result.notice = kNoticeFewCoins;
        return result;
    }
    if (!HasMaterials(gm, *info, *cost)) {
        result.notice = kNoticeFewMaterials;
        return result;
    }
    // Deductions start only after the last refusal, which is what keeps a refused step from taking
    // part of its price. Each amount has been compared with its price above, so no balance drops
    // below 0.
    gm.totalCoin -= cost->coins;
    gm.totalAncientToken -= cost->tokens;
    gm.totalStone -= cost->stones;
    FragmentCount(gm, idHr) -= cost->fragments;
    info->soul -= cost->souls;
    GameManager::LogSpendCurrency("Awakening", "Coin", cost->coins);
    GameManager::LogSpendCurrency("Awakening", "Stone", cost->stones);
    // Writes back the clamped stage, not the stored one. If the last step were 3, paying at step 3
    // would give 4, which rolls over to step 0 of the next quality.
    info->quality = stage.quality;
    info->levelQuality = stage.step + 1;
    if (info->levelQuality > LastStep(stage.quality)) {
        info->quality = stage.quality + 1;
        info->levelQuality = 0;
        result.star = true;
    }
    return result;
}

// The row numbers follow the order of the screen's cost rows; reordering those rows means changing
// these cases too.
int InfoCode(int row, int idHr) {
    switch (row) {
        case 0:
            return 2;
        case 1:
            return 9;
        case 2:
            return 150 + FragmentKind(idHr);
        case 3:
            return 300 + idHr;
        default:
            return 0;
    }
}

std::vector<Held> HeldMaterials(const GameManager& gm, DataController& data) {
    std::vector<Held> held;
    if (gm.totalAncientToken > 0) held.push_back({0, 0, gm.totalAncientToken, 9});
    for (size_t kind = 0; kind < gm.MaterialFragment.size() && kind < 3; ++kind)
        if (gm.MaterialFragment[kind] > 0)
            held.push_back(
                {1, static_cast<int>(kind), gm.MaterialFragment[kind], 150 + static_cast<int>(kind)});
    // Null entries are skipped, and the hero id is taken from the record, not from its place in
    // the list.
    for (size_t id = 0; id < data.ListHeroInfo.size(); ++id) {
        const auto& info = data.ListHeroInfo[id];
        if (info && info->soul > 0) held.push_back({2, info->id, info->soul, 300 + info->id});
    }
    return held;
}

}  // namespace awaken
