/*
 * Decides the state of the timed collect points, pays their bundles and runs the gift paid for a
 * video. A point's state is worked out from the profile each time: its collected flag and the
 * counted time against its threshold. The video gift keeps its kind in the profile, but its
 * material and the time of its last payment in the object.
 */
#include "meta/events/DailyCollect.h"

#include <algorithm>

#include "engine/Random.h"
#include "game/profile/GameManager.h"
#include "meta/events/EventTime.h"

namespace events {

const std::array<std::vector<Reward>, DailyCollect::kPoints> DailyCollect::kBundles = {{
    {{0, 100}, {2, 5}},
    {{0, 100}, {2, 10}, {5, 2}},
    {{0, 200}, {2, 10}, {5, 2}, {1, 5}},
    {{0, 200}, {2, 15}, {5, 3}, {1, 10}, {100, 2}},
    {{0, 400}, {2, 15}, {5, 5}, {1, 15}, {101, 2}},
    {{0, 500}, {14, 1}, {3, 1}, {1, 20}, {102, 2}, {6, 2}},
}};

DailyCollect::Point DailyCollect::StateOf(const GameManager& gm, int point) {
    if (point < 0 || point >= kPoints) return Point::Closed;
    const auto i = static_cast<size_t>(point);
    // The flag outranks the time, so a collected point stays collected even if the counted time
    // falls back. A list too short for the point means not collected.
    if (i < gm.dailyCollect.size() && gm.dailyCollect[i] != 0) return Point::Collected;
    return gm.countDailyCollect >= static_cast<float>(kThresholds[i]) ? Point::Open : Point::Closed;
}

std::string DailyCollect::TimeLeftText(const GameManager& gm, int point) {
    if (point < 0 || point >= kPoints) return ClockText(0, 2);
    const float left = static_cast<float>(kThresholds[static_cast<size_t>(point)]) - gm.countDailyCollect;
    // The fraction is dropped: with 0.4 seconds left the text already shows zero while the point
    // is still closed.
    return ClockText(static_cast<int64_t>(std::max(0.f, left)), 2);
}

// Collected rows fill the places from the bottom up and the others close ranks at the top in their
// order. With six points, of which 0 and 2 are collected, the places are 5, 0, 4, 1, 2, 3.
std::array<int, DailyCollect::kPoints> DailyCollect::RowPlaces(const GameManager& gm) {
    std::array<int, kPoints> places{};
    int collected = 0;
    for (int i = 0; i < kPoints; ++i) {
        if (StateOf(gm, i) == Point::Collected)
            places[static_cast<size_t>(i)] = kPoints - 1 - collected++;
        else
            places[static_cast<size_t>(i)] = i - collected;
    }
    return places;
}

bool DailyCollect::AnyOpen(const GameManager& gm) {
    for (int i = 0; i < kPoints; ++i)
        if (StateOf(gm, i) == Point::Open) return true;
    return false;
}

std::optional<std::vector<Reward>> DailyCollect::Collect(GameManager& gm, int point) {
    if (StateOf(gm, point) != Point::Open) return std::nullopt;
    // The state check accepts a short list, but the write below needs the full length.
    if (gm.dailyCollect.size() < static_cast<size_t>(kPoints)) gm.dailyCollect.resize(kPoints, 0);
    gm.dailyCollect[static_cast<size_t>(point)] = 2;
    const std::vector<Reward>& bundle = kBundles[static_cast<size_t>(point)];
    Credit(gm, bundle, "DalyCollect");
    return bundle;
}

Reward DailyCollect::GiftOf(int kind, int material) {
    static constexpr std::array<Reward, kGiftKinds> kGifts = {
        {{0, 200}, {1, 5}, {2, 15}, {100, 1}, {101, 1}, {102, 1}, {200, 4}, {5, 5}}};
    const Reward gift = kGifts[static_cast<size_t>(std::clamp(kind, 0, kGiftKinds - 1))];
    // Kind 6 is a family of codes: its table entry gives the count, and the material is added to
    // 200. Other kinds ignore the material.
    if (kind == 6) return {200 + std::clamp(material, 0, kGiftMaterials - 1), gift.count};
    return gift;
}

int64_t VideoGift::SecondsLeft(const services::Clock& clock) const {
    if (!paidAt) return 0;
    // If the clock was set back, the time passed counts as 0, so the wait never exceeds one full
    // cooldown.
    const int64_t since = std::max<int64_t>(0, services::Clock::WholeSeconds(clock.UtcNow() - *paidAt));
    return std::max<int64_t>(0, DailyCollect::kGiftCooldown - since);
}

std::optional<Reward> VideoGift::Pay(GameManager& gm, engine::RandomSource& random,
                                     const services::Clock& clock) {
    if (!Offered(clock)) return std::nullopt;
    const Reward gift = DailyCollect::GiftOf(gm.typeAds, material);
    Credit(gm, {gift}, "WatchVideo");
    paidAt = clock.UtcNow();
    // The next kind is drawn after the present one is paid, as the gift was looked up by the old
    // kind.
    gm.typeAds = random.Range(0, DailyCollect::kGiftKinds);
    return gift;
}

void VideoGift::DrawMaterial(const GameManager& gm, engine::RandomSource& random) {
    // For other kinds the material keeps its last value; after a payment draws kind 6, this has to
    // run again to give it a new one.
    if (gm.typeAds == 6) material = random.Range(0, DailyCollect::kGiftMaterials);
}

}  // namespace events
