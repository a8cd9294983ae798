// Units take room: monsters dropped on one spot spread apart, and none ends up inside the hero it fights;
// the crowd's shoves keep a unit inside its movement bound (the battlefield's registry covers no more).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../effects/LabField.h"
#include "engine/Transform.h"

namespace effectstest {
namespace {

TEST(UnitSpacing, ACrowdOnOneSpotSpreadsAndStaysOutsideTheHeroItFights) {
    LabField f;
    Actor* hero = f.Spawn("units/heroes/Knight", {-1, -0.5f, 0});
    std::vector<Actor*> crowd;
    for (int i = 0; i < 4; ++i)  // all but on one spot
        crowd.push_back(f.Spawn("units/monsters/Slime", {1.5f + 0.02f * static_cast<float>(i), -0.5f, 0}));
    f.Seconds(3);
    auto at = [](Actor* a) { return a->CachedTransform()->position(); };
    for (size_t i = 0; i < crowd.size(); ++i) {
        if (!crowd[i]->gameObject()->activeInHierarchy()) continue;
        EXPECT_GT((at(crowd[i]) - at(hero)).Magnitude(), 0.5f) << "monster " << i << " stands in the hero";
        for (size_t j = i + 1; j < crowd.size(); ++j) {
            if (!crowd[j]->gameObject()->activeInHierarchy()) continue;
            EXPECT_GT((at(crowd[i]) - at(crowd[j])).Magnitude(), 0.4f) << i << " and " << j << " stack";
        }
    }
}

// Two monsters dropped overlapping beside an edge of their bound (y from -2.8 to 1.4): the physics step
// shoves them apart, the outer one towards the edge. It stops at the edge, so the registry still lists
// it; one placed beyond the edge on purpose is shoved no farther out, but one shoved inwards comes in.
TEST(UnitSpacing, AShoveFromTheCrowdStopsAtTheEdgeOfTheUnitsBound) {
    struct Case {
        const char* name;
        float outerY, innerY;   // the unit watched, and the one that shoves it
        float lowest, highest;  // where the watched unit may stand after every frame
        bool movesIn;           // it must end below where it was put
    };
    const Case cases[] = {
        {"shoved up at the top edge", 1.3f, 1.05f, 1.3f, 1.4f, false},
        {"shoved down at the bottom edge", -2.7f, -2.45f, -2.8f, -2.7f, false},
        {"placed above the edge, shoved up", 1.6f, 1.35f, 1.4f, 1.6f, false},
        {"placed above the edge, shoved down", 1.6f, 1.85f, -2.8f, 1.6f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LabField f;
        Actor* outer = f.Spawn("units/monsters/Slime", {0, c.outerY, 0});
        Actor* inner = f.Spawn("units/monsters/Slime", {0, c.innerY, 0});
        ASSERT_TRUE(outer && inner);
        float lowest = c.outerY, highest = c.outerY;
        for (int frame = 0; frame < 60; ++frame) {
            f.world.Frames(1);
            const float y = outer->CachedTransform()->position().y;
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
        }
        EXPECT_GE(lowest, c.lowest - 1e-4f);
        EXPECT_LE(highest, c.highest + 1e-4f);
        if (c.movesIn) {
            EXPECT_LT(outer->CachedTransform()->position().y, c.outerY - 0.05f);
        }
        EXPECT_GT((outer->CachedTransform()->position() - inner->CachedTransform()->position()).Magnitude(),
                  0.5f)
            << "the shove still parts them";
    }
}

}  // namespace
}  // namespace effectstest
