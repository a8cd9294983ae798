#pragma once
// LuckyWheelRules: one spin of the lucky wheel. The prize is drawn and credited when the spin is asked for
// (the wheel's turn only shows it): a wheel ticket is spent, the three pity counters rise, the red-item,
// gem and soul-and-black-pearl pities are tried in that order, else the table of twelve segments is drawn;
// the stop angle stands a few degrees short of the drawn segment's centre.
#include <memory>
#include <optional>

class GameManager;
class DataController;
class ItemController;
namespace engine {
class RandomSource;
}

namespace events {

class LuckyWheelRules {
public:
    static constexpr int kSegments = 12;
    static constexpr int kAnglePerSegment = 360 / kSegments;
    static constexpr int kRedItemSegment = 10;
    static constexpr int kRedItemPity = 50, kGemPity = 30, kSoulPity = 30;
    // The mission event raised by every spin.
    static constexpr int kSpinMission = 1013;

    enum class Refusal { None, BagFull, NoTicket };

    struct Spin {
        int segment = 0;
        int shortBy = 0;                          // degrees short of the segment's centre, 4 to 13
        float stopAngle = 0;                      // the wheel's absolute rotation at the end of the turn
        int material = -1;                        // the upgrade material index of segments 2 and 6
        std::shared_ptr<ItemController> redItem;  // segment 10's item
    };

    // `hadRedItem`: the bag held a red item when the wheel's screen started, or the red-item pity has
    // fired on it; it stops the red-item pity for the rest of that screen.
    LuckyWheelRules(GameManager& gm, DataController& data, engine::RandomSource& random);

    Refusal Check() const;
    // Spends a ticket, draws, credits the prize and gives the stop angle for `turns` whole turns; none, and
    // nothing changed, when refused.
    std::optional<Spin> SpinOnce(bool& hadRedItem, int turns);

    // How far short of a drawn segment's centre a wheel stops, in degrees (drawn from this range).
    static constexpr int kShortByMin = 4, kShortByMax = 13;
    // The rotation at which a wheel of `anglePerSegment` degrees a segment stops on `segment` after
    // `turns` whole turns, `shortBy` degrees short of its centre. The three wheels stop by it.
    static float StopAngle(int anglePerSegment, int segment, int turns, int shortBy) {
        return static_cast<float>(anglePerSegment * segment + turns * 360 - shortBy);
    }

    // The segment of a table draw r in [0, 1000].
    static int TableSegment(float r);
    // Any bag item, worn or not, is red.
    static bool BagHasRedItem(const DataController& data);

private:
    int Draw(bool& hadRedItem);
    void Credit(Spin& spin);

    GameManager& gm_;
    DataController& data_;
    engine::RandomSource& random_;
};

}  // namespace events
