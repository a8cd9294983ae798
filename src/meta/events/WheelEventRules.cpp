/*
 * Plays one spin of the snowman wheel on the profile and records what the popup has to show.
 * SpinOnce spends the snowman, raises the spin mission, draws a segment from fixed bounds and
 * passes the Spin to Credit. Credit pays the segment's direct prize first, then adds the points
 * from PointsOf and may turn them into leaves, so one spin can fill codes from either step.
 */
#include "meta/events/WheelEventRules.h"

#include <array>
#include <utility>

#include "framework/events/EventManager.h"
#include "game/data/DataController.h"
#include "game/data/HeroInfo.h"
#include "game/items/RollSource.h"
#include "game/profile/GameManager.h"
#include "meta/events/LuckyWheelRules.h"

namespace events {

WheelEventRules::WheelEventRules(GameManager& profile, RollSource& rolls)
    : profile_(profile), rolls_(rolls) {}

bool WheelEventRules::CanSpin() const {
    return profile_.numberSnowman >= 1;
}

int WheelEventRules::SegmentOf(float r) {
    // Each entry is an exclusive upper bound, so a segment's chance is the gap to the bound before
    // it, and the entries must stay in rising order. A draw of 507.5 is not below 507.5 and gives
    // segment 3, whose gap of 60 is a 6% chance. Segment 10 has no bound, so no draw lands on it.
    static constexpr std::array<std::pair<float, int>, 10> kBounds = {{{200, 0},
                                                                       {380, 1},
                                                                       {507.5f, 2},
                                                                       {567.5f, 3},
                                                                       {687.5f, 4},
                                                                       {807.5f, 5},
                                                                       {927.5f, 6},
                                                                       {947.5f, 7},
                                                                       {997.5f, 8},
                                                                       {999.5f, 9}}};
    for (auto [bound, segment] : kBounds)
        if (r < bound) return segment;
    // Reached from 999.5 up to and including 1000, which leaves the hero 0.5 in 1000.
    return kHeroSegment;
}

int WheelEventRules::PointsOf(int segment) {
    switch (segment) {
        case 2:
            return 20;
        case 3:
            return 80;
        case 7:
            return 180;
        case 9:
            return 300;
        default:
            return 0;
    }
}

std::optional<WheelEventRules::Spin> WheelEventRules::SpinOnce(int turns) {
    if (!CanSpin()) return std::nullopt;
    profile_.numberSnowman -= 1;
    EventManager::TriggerEvent("MissionSystem", LuckyWheelRules::kSpinMission, 1);
    Spin spin;
    spin.segment = SegmentOf(rolls_.Unit() * 1000.f);
    spin.shortBy = rolls_.Int(LuckyWheelRules::kShortByMin, LuckyWheelRules::kShortByMax);
    spin.stopAngle = LuckyWheelRules::StopAngle(kAnglePerSegment, spin.segment, turns, spin.shortBy);
    Credit(spin);
    return spin;
}

void WheelEventRules::Credit(Spin& spin) {
    GameManager& p = profile_;
    // Keeps codes and counts the same length, entry for entry. Point prizes and the hero add
    // nothing here, so both lists stay empty for them unless points are converted below.
    auto show = [&spin](int code, int count) {
        spin.codes.push_back(code);
        spin.counts.push_back(count);
    };
    switch (spin.segment) {
        case 0:
            p.totalCoin += 2000;
            GameManager::LogEarnCurrency("SnowmanWheelEvent", "Coin", 2000);
            show(0, 2000);
            break;
        case 1:
            p.totalStone += 50;
            GameManager::LogEarnCurrency("SnowmanWheelEvent", "Stone", 50);
            show(2, 50);
            break;
        case 4:
        case 5:
        case 6:
            // Segments 4, 5 and 6 map to fragments 0, 1 and 2 and to codes 150, 151 and 152:
            // segment 5 adds 5 to fragment 1 and shows code 151.
            p.MaterialFragment[static_cast<size_t>(spin.segment - 4)] += 5;
            show(150 + spin.segment - 4, 5);
            break;
        case 8:
            p.totalBlackPearl += 4;
            show(15, 4);
            break;
        case kHeroSegment: {
            // The segment shows Genling: she is given, or her souls when she is owned already.
            const bool owned = static_cast<size_t>(kHero) < p.levelHero.size() && p.levelHero[kHero] >= 1;
            if (!owned) {
                p.levelHero[kHero] = 1;
                spin.heroGranted = true;
            } else if (auto hero = DataController::Get().GetHeroByID(kHero)) {
                hero->soul += kHeroSouls;
            }
            break;
        }
        default:
            break;
    }
    spin.points = PointsOf(spin.segment);
    if (spin.points > 0) {
        p.pointEvent += spin.points;
        // One subtraction is enough because no segment adds more than 300: a total that was below
        // 300 ends below 300 again. With 290 points, a prize of 80 makes 370, which leaves 70 and
        // gives 3 leaves. Raising a prize above 300 would break this.
        if (p.pointEvent >= kPointsPerLeaves) {
            p.pointEvent -= kPointsPerLeaves;
            p.totalLeafSpecial += kLeavesPerConversion;
            spin.converted = true;
            show(4000, kLeavesPerConversion);
        }
    }
}

}  // namespace events
