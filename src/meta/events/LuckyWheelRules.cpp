/*
 * Decides and pays a lucky wheel spin, with no part in showing it. SpinOnce checks, takes the
 * ticket, advances three guarantee counters, draws a segment and credits its prize. Draw lets a
 * counter that has reached its limit override the weighted table, and Credit turns the segment
 * into rewards. The counters, tickets and item numbering live in the profile and the red-item flag
 * belongs to the caller, so a rules object can be made afresh for each spin, as LuckyCircle does.
 */
#include "meta/events/LuckyWheelRules.h"

#include <array>

#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/events/EventManager.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/profile/GameManager.h"

namespace events {

namespace {
constexpr int kRed = 3;
constexpr int kRedItemType = 1, kRedItemLevels = 9;
}  // namespace

LuckyWheelRules::LuckyWheelRules(GameManager& gm, DataController& data, engine::RandomSource& random)
    : gm_(gm), data_(data), random_(random) {}

bool LuckyWheelRules::BagHasRedItem(const DataController& data) {
    for (const auto& item : data.ItemBags)
        if (item && item->colour == kRed) return true;
    return false;
}

LuckyWheelRules::Refusal LuckyWheelRules::Check() const {
    int unworn = 0;
    // Only items with isUse -1 take up a slot. The bag needs a free one for every spin, because
    // the segment, and so whether an item comes, is not yet known.
    for (const auto& item : data_.ItemBags)
        if (item && item->isUse == -1) ++unworn;
    if (unworn >= gm_.totalSlotBag) return Refusal::BagFull;
    if (gm_.totalTicket < 1) return Refusal::NoTicket;
    return Refusal::None;
}

int LuckyWheelRules::TableSegment(float r) {
    // Rising upper bounds on a scale of 1000, so a segment's weight is the gap to the bound before
    // it: segment 1 has 233.5 - 183.5 = 50, or 5 percent. An r of 460 passes 383.5, is below 463.5
    // and gives 3. What is left from 999.5 up, 0.05 percent, is segment 11. The red item segment
    // is not in the table. Changing one bound shifts the weight of the next segment as well.
    static constexpr std::array<std::pair<float, int>, 10> kBounds = {{{183.5f, 0},
                                                                       {233.5f, 1},
                                                                       {383.5f, 2},
                                                                       {463.5f, 3},
                                                                       {658.5f, 4},
                                                                       {668.5f, 5},
                                                                       {768.5f, 6},
                                                                       {918.5f, 7},
                                                                       {948.5f, 8},
                                                                       {999.5f, 9}}};
    for (auto [bound, segment] : kBounds)
        if (r < bound) return segment;
    return 11;
}

int LuckyWheelRules::Draw(bool& hadRedItem) {
    // The guarantees are tried in a fixed order and one spin pays at most one. Another that is due
    // keeps its counter and is met on a later spin. While hadRedItem is true this one is passed
    // over, though its counter goes on rising.
    if (!hadRedItem && gm_.countLuckyWheelRedItem >= kRedItemPity) {
        hadRedItem = true;
        gm_.countLuckyWheelRedItem = 0;
        return kRedItemSegment;
    }
    if (gm_.countLuckyWheelGem >= kGemPity) {
        gm_.countLuckyWheelGem = 0;
        return 1;
    }
    if (gm_.countLuckyWheelSoulBlackPearl >= kSoulPity) {
        gm_.countLuckyWheelSoulBlackPearl = 0;
        // Below 70 gives segment 9, 70 to 89 gives 8 and the rest 5. These are the same three
        // segments that restart this counter when the table draws them.
        const int r = random_.Range(0, 100);
        return r < 70 ? 9 : r < 90 ? 8 : 5;
    }
    const int segment = TableSegment(random_.Range(0.f, 1000.f));
    // A lucky table draw restarts the wait for the matching guarantee, so the guarantee counts
    // spins since the last such prize, however it came.
    if (segment == 1 || segment == 11) gm_.countLuckyWheelGem = 0;
    if (segment == 5 || segment == 8 || segment == 9) gm_.countLuckyWheelSoulBlackPearl = 0;
    return segment;
}

void LuckyWheelRules::Credit(Spin& spin) {
    // The amounts are written twice where analytics are logged, so a change to a prize must be
    // made in both calls.
    auto add = [this](int code, int count) { gm_.CheckTypeReWard(code, count); };
    switch (spin.segment) {
        case 0:
            add(0, 1500);
            GameManager::LogEarnCurrency("LuckyCircle", "Coin", 1500);
            break;
        case 1:
            add(1, 35);
            GameManager::LogEarnCurrency("LuckyCircle", "Gem", 35);
            break;
        case 2:
            spin.material = random_.Range(0, 3);
            add(100 + spin.material, 2);
            break;
        case 3:
            add(14, 2);
            break;
        case 4:
            add(9, 20);
            break;
        case 5:
            add(4, 1);
            break;
        case 6:
            // The reward switch counts the ingots toward the monthly ingot event as well.
            spin.material = random_.Range(3, 6);
            add(100 + spin.material, 2);
            break;
        case 7:
            add(2, 50);
            GameManager::LogEarnCurrency("LuckyCircle", "Stone", 50);
            break;
        case 8:
            add(15, 5);
            break;
        case 9:
            add(2, 200);
            GameManager::LogEarnCurrency("LuckyCircle", "Stone", 200);
            break;
        case kRedItemSegment: {
            const int level = random_.Range(0, kRedItemLevels);
            auto entry = data_.GetInfoItemBytype(kRedItemType, level, kRed, 0);
            if (!entry) {
                engine::Log::Warning("lucky wheel: no red item of level {} in the catalogue", level);
                break;
            }
            // The item takes the current countList as its number and the bag's size as its
            // position, so both are read before the push and the increment below.
            spin.redItem =
                ItemController::Create(gm_.countList, kRedItemType, level, kRed, 0, 0, entry->requied, -1,
                                       static_cast<int>(data_.ItemBags.size()), entry->nameImage, {}, "0",
                                       "0", "0", "0", "0", "0", "0", "0", "0", "0", 0, 0, 0, 0, 0, "0", "0",
                                       0, 0, 0, 0, std::vector<int>(6, 0), std::vector<int>(6, 0));
            data_.ItemBags.push_back(spin.redItem);
            gm_.countList += 1;
            break;
        }
        case 11:
            add(1, 500);
            GameManager::LogEarnCurrency("LuckyCircle", "Gem", 500);
            break;
        default:
            break;
    }
}

std::optional<LuckyWheelRules::Spin> LuckyWheelRules::SpinOnce(bool& hadRedItem, int turns) {
    if (Check() != Refusal::None) return std::nullopt;
    gm_.totalTicket -= 1;
    // Counted before the draw, so the current spin is included: a counter one short of its limit
    // reaches it on this spin.
    gm_.countLuckyWheelRedItem += 1;
    gm_.countLuckyWheelGem += 1;
    gm_.countLuckyWheelSoulBlackPearl += 1;
    EventManager::TriggerEvent("MissionSystem", kSpinMission, 1);
    Spin spin;
    spin.segment = Draw(hadRedItem);
    // The segment, this offset and any random part of the prize come from the same source in this
    // order, so reordering the steps changes the results of a seeded source.
    spin.shortBy = random_.Range(kShortByMin, kShortByMax + 1);
    // LuckyCircle lays out its segments by their number, 360 / 12 = 30 degrees each, and
    // kAnglePerSegment must agree with that or the wheel stops on a segment other than the one
    // paid.
    spin.stopAngle = StopAngle(kAnglePerSegment, spin.segment, turns, spin.shortBy);
    Credit(spin);
    return spin;
}

}  // namespace events
