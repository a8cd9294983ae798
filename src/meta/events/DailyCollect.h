#pragma once
// DailyCollect: the rules of the timed daily collect. Six collect points open after 300 to 7200 seconds of
// play on the day (the profile's countDailyCollect, which the main menu's new-day reset sets back to 0 with
// the points); an open point pays its bundle once, after a rewarded video. Beside them a video gift of a
// random kind is offered again 299 seconds after the last one was paid.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "meta/events/Reward.h"
#include "services/Clock.h"
#include "ui/menu/MenuDots.h"

class GameManager;
namespace engine {
class RandomSource;
}

namespace events {

class DailyCollect {
public:
    static constexpr int kPoints = 6;
    static constexpr std::array<int, kPoints> kThresholds = ravude::ui::kDailyCollectThresholds;
    static const std::array<std::vector<Reward>, kPoints> kBundles;
    static constexpr int kGiftKinds = 8;
    // The material gift (kind 6) pays one of this many materials, 200 and up.
    static constexpr int kGiftMaterials = 5;
    static constexpr int64_t kGiftCooldown = 299;

    enum class Point { Closed, Open, Collected };
    static Point StateOf(const GameManager& gm, int point);
    // The play time still missing before the point opens, as "hh:mm:ss" (0 once open).
    static std::string TimeLeftText(const GameManager& gm, int point);
    // The place of each point's row in the list: the uncollected points first in point order, then the
    // collected ones in descending point order.
    static std::array<int, kPoints> RowPlaces(const GameManager& gm);
    // Some point is open and waits for its video.
    static bool AnyOpen(const GameManager& gm);

    // Pays an open point's bundle and marks it collected; none, and nothing changed, unless it is open.
    static std::optional<std::vector<Reward>> Collect(GameManager& gm, int point);

    // The video gift of a kind (0 to 7); kind 6 pays material 200 + material.
    static Reward GiftOf(int kind, int material);
};

// The video gift's state for the run: when it was last paid (UTC), its kind (the profile's per-run
// `typeAds`) and, for the material gift, which material. A gift paid "in the future" (the clock moved back)
// waits the whole cool-down.
class VideoGift {
public:
    // Seconds until the gift is offered again; 0 when it is offered.
    int64_t SecondsLeft(const services::Clock& clock) const;
    bool Offered(const services::Clock& clock) const { return SecondsLeft(clock) <= 0; }
    // Pays the current gift when it is offered, starts its cool-down and draws the next kind; none when
    // it is cooling down.
    std::optional<Reward> Pay(GameManager& gm, engine::RandomSource& random, const services::Clock& clock);
    // Draws the material of a material gift (each time the gift is shown).
    void DrawMaterial(const GameManager& gm, engine::RandomSource& random);

    int material = 0;
    std::optional<services::Clock::TimePoint> paidAt;  // UTC; none: never paid in this run
};

}  // namespace events
