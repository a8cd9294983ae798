// Units take room: monsters dropped on one spot spread apart, and none ends up inside the hero it fights.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace effectstest
