#pragma once
// WheelEventRules: one spin of the events hub's snowman wheel, paid with a snowman. Twelve segments drawn
// by fixed bounds out of 1000: coins, soul stones, fragments, black pearls, event points (every 300 of
// which turn into 3 special leaves, once per point prize) and, rarest, the hero Genling (souls of her when
// she is owned already). The prize is credited when the spin is asked for; the turn only shows it.
#include <optional>
#include <vector>

class GameManager;
class RollSource;

namespace events {

class WheelEventRules {
public:
    static constexpr int kSegments = 12;
    static constexpr int kAnglePerSegment = 360 / kSegments;
    static constexpr int kPointsPerLeaves = 300, kLeavesPerConversion = 3;
    static constexpr int kHeroSegment = 11, kHero = 12, kHeroSouls = 50;

    struct Spin {
        int segment = 0;
        int shortBy = 0;
        float stopAngle = 0;
        int points = 0;            // event points the prize added (0 for the other prizes)
        bool converted = false;    // 300 points turned into 3 special leaves
        bool heroGranted = false;  // segment 11 gave the hero itself (else her souls)
        // What the popup shows, as reward codes and counts (the points are shown as a flying text).
        std::vector<int> codes, counts;
    };

    WheelEventRules(GameManager& profile, RollSource& rolls);

    bool CanSpin() const;
    // Spends a snowman, raises the spin mission, draws and credits; none, and nothing changed, without a
    // snowman.
    std::optional<Spin> SpinOnce(int turns);

    // The segment of a draw r in [0, 1000].
    static int SegmentOf(float r);
    // The event points a segment adds (0 for the others).
    static int PointsOf(int segment);

private:
    void Credit(Spin& spin);

    GameManager& profile_;
    RollSource& rolls_;
};

}  // namespace events
