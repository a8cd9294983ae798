#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>

#include "engine/physics/PairMap.h"

using engine::detail::PairMap;

namespace {

// The map must answer as a std::unordered_map does through any mix of sets, overwrites and erases: the
// erases shift the entries after them back, across the array's end too, which a small key range and
// a map that stays small make happen often.
TEST(PairMap, AnswersAsAStandardMapThroughGrowthOverwritesAndErases) {
    for (uint64_t range : {40ull, 3000ull}) {
        PairMap map;
        std::unordered_map<uint64_t, uint32_t> expected;
        std::mt19937_64 draw(range);
        // Keys as the physics makes them: two instance ids, the lower one high.
        auto key = [&] {
            uint64_t a = draw() % range + 1, b = draw() % range + 1;
            return (std::min(a, b) << 32) | std::max(a, b);
        };
        for (int round = 0; round < 20000; ++round) {
            uint64_t k = key();
            if (draw() % 3 == 0) {
                EXPECT_EQ(map.Erase(k), expected.erase(k) == 1);
            } else {
                auto v = static_cast<uint32_t>(draw() % 100000);
                map.Set(k, v);
                expected[k] = v;
            }
            ASSERT_EQ(map.size(), expected.size());
            if (round % 500 == 0) {
                for (auto [k2, v2] : expected) ASSERT_EQ(map.Find(k2), v2) << k2;
                for (int probe = 0; probe < 200; ++probe) {
                    uint64_t k3 = key();
                    auto it = expected.find(k3);
                    ASSERT_EQ(map.Find(k3), it == expected.end() ? PairMap::kNone : it->second);
                }
            }
        }
        for (auto [k, v] : expected) EXPECT_EQ(map.Find(k), v);
        map.Clear();
        EXPECT_TRUE(map.empty());
        EXPECT_EQ(map.Find(expected.empty() ? 1 : expected.begin()->first), PairMap::kNone);
        map.Set(7, 1);
        map.Release();
        EXPECT_EQ(map.Find(7), PairMap::kNone);
        EXPECT_FALSE(map.Erase(7));
        map.Set(7, 2);  // usable again after giving its memory back
        EXPECT_EQ(map.Find(7), 2u);
    }
}

}  // namespace
