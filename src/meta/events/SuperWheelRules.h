#pragma once
// SuperWheelRules: one spin of the super lucky wheel, paid with a super ticket. Its eight segments are a
// weighted pick (no pities of its own, but every spin raises the lucky wheel's three pity counters); the
// pet of segment 7 drops out once owned. The prize is drawn and credited when the spin is asked for; the
// wheel's turn only shows it. An item prize whose catalogue entry is missing gives nothing and says so.
#include <array>
#include <memory>
#include <optional>

class GameManager;
class ItemController;
class RollSource;
class SetDataItemsInGame;

namespace events {

class SuperWheelRules {
public:
    static constexpr int kSegments = 8;
    static constexpr int kAnglePerSegment = 360 / kSegments;
    static constexpr int kPetSegment = 7, kPrizePet = 8;
    static constexpr std::array<float, kSegments> kWeights = {1000, 500, 200, 120, 200, 50, 20, 10};
    // The artifact prize's level weights, for levels 5 to 8.
    static constexpr std::array<float, 4> kArtifactLevelWeights = {43, 50, 5, 2};
    static constexpr int kFirstArtifactLevel = 5;

    enum class Refusal { None, BagFull, NoTicket };

    struct Spin {
        int segment = 0;
        int shortBy = 0;                       // degrees short of the segment's centre, 4 to 13
        float stopAngle = 0;                   // the wheel's rotation at the end of the turn
        int material = -1;                     // segment 1's ingot, 3 to 5
        std::shared_ptr<ItemController> item;  // segment 5's red item or 6's artifact
        bool missingItem = false;              // an item prize the catalogue has no entry for
    };

    SuperWheelRules(GameManager& profile, RollSource& rolls, SetDataItemsInGame& roller);

    Refusal Check() const;
    // Spends a super ticket, draws, credits and gives the stop angle for `turns` whole turns; none, and
    // nothing changed, when refused.
    std::optional<Spin> SpinOnce(int turns);

    // The weights of a draw: segment 7's is 0 while the prize pet is owned.
    static std::array<float, kSegments> Weights(const GameManager& profile);
    // The segment of a draw u in [0, 1] over the weights.
    static int SegmentOf(const std::array<float, kSegments>& weights, float u);
    // The artifact level of a draw u in [0, 1].
    static int ArtifactLevelOf(float u);

private:
    void Credit(Spin& spin);

    GameManager& profile_;
    RollSource& rolls_;
    SetDataItemsInGame& roller_;
};

}  // namespace events
