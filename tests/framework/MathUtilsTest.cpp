/*
 * Checks the random pickers, rectangle limits and grid steps of the math helpers. Weighted picks
 * take the draw as an argument, so their borders are tested exactly. The other random helpers draw
 * for themselves inside a world created by the Draws fixture, and are tested by repeating them
 * many times and checking ranges, distinctness or rough frequencies. Grid and rectangle tests use
 * small hand-made values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "framework/util/Array2D.h"
#include "framework/util/Bound2D.h"
#include "framework/util/ExtensionArray2D.h"
#include "framework/util/MathUtils.h"
#include "support/TestWorld.h"

using BrackwynGames::Util::Bound2D;
using BrackwynGames::Util::MathUtils;

namespace {

TEST(MathUtils, WeightedIndexBoundaries) {
    struct Case {
        const char* name;
        std::vector<float> weights;
        float u;
        int expected;
    } cases[] = {
        {"zero weights before the only one", {0, 0, 5}, 0.0f, 2},
        {"zero weights before the only one, top", {0, 0, 5}, 1.0f, 2},
        {"even split, draw on the border takes the lower", {1, 1}, 0.5f, 0},
        {"even split, just above the border", {1, 1}, 0.5001f, 1},
        {"even split, bottom", {1, 1}, 0.0f, 0},
        {"even split, top", {1, 1}, 1.0f, 1},
        {"all zero", {0, 0}, 0.7f, 0},
        {"a zero weight in the middle is never taken", {1, 0, 1}, 0.5f, 0},
        {"a zero weight in the middle, above the border", {1, 0, 1}, 0.51f, 2},
        {"unnormalised weights", {3, 1}, 0.76f, 1},
        {"unnormalised weights below the border", {3, 1}, 0.74f, 0},
    };
    // The draw is scaled by the sum of the weights and compared with their running total. For {3,
    // 1}, 0.76 gives 3.04, past the first 3, so index 1 is taken; 0.74 gives 2.96 and stays at
    // index 0. Zero weights are skipped even when the draw is 0.
    for (const Case& c : cases) {
        std::vector<float> w = c.weights;
        EXPECT_EQ(MathUtils::IndexByChance(w, c.u), c.expected) << c.name;
        EXPECT_EQ(w, c.weights) << c.name << ": the caller's weights are untouched";
    }
    // With no weights there is no valid index, so callers have to handle -1. All-zero weights
    // still give index 0.
    EXPECT_EQ(MathUtils::IndexByChance({}, 0.5f), -1);
}

TEST(MathUtils, ChanceArrayFillsAtMostTenSlots) {
    struct Case {
        const char* name;
        std::vector<float> chances;
        std::array<int, 10> expected;
    } cases[] = {
        {"0.3 and 0.7", {0.3f, 0.7f}, {0, 0, 0, 1, 1, 1, 1, 1, 1, 1}},
        {"0.25 rounds up to three slots", {0.25f}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"zero chance takes no slot", {0.0f, 0.2f}, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"more than ten slots stop at the tenth", {0.6f, 0.6f, 0.6f}, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1}},
        {"a huge chance cannot overrun", {0.1f, 50.0f, 0.3f}, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"0.25, 0.25, 0.5: 3 + 3 + 5 slots needed", {0.25f, 0.25f, 0.5f}, {0, 0, 0, 1, 1, 1, 2, 2, 2, 2}},
    };
    // Each chance takes chance * 10 slots, rounded up, until the ten are full. 0.25 needs 2.5 and
    // gets 3; 0.6, 0.6, 0.6 gives six slots to index 0 and the last four to index 1, with none
    // left for index 2. Slots that nobody claims stay 0 and look the same as slots of index 0.
    for (const Case& c : cases) EXPECT_EQ(MathUtils::GetChanceArray(c.chances), c.expected) << c.name;
    // 0.25 fills three slots with 0 and the rest keep 0 too; tell them apart with a second index.
    EXPECT_EQ(MathUtils::GetChanceArray({0.0f, 0.25f}), (std::array<int, 10>{1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
}

class Draws : public ::testing::Test {
protected:
    TestWorld world{TestWorld::Fixtures("framework"), 7};
};

// The test is "chance >= draw" with draws from 0 to 1. A chance of 1 or more therefore always
// succeeds and a negative one never does, but a chance of 0 can still succeed on a draw of exactly
// 0.
TEST_F(Draws, ChanceTestsAreAtLeastTheDraw) {
    int zeroTrue = 0;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_TRUE(MathUtils::RandomBoolean(1.0f));
        EXPECT_TRUE(MathUtils::RandomBoolean(1.5f));
        EXPECT_FALSE(MathUtils::RandomBoolean(-0.1f));
        EXPECT_EQ(MathUtils::RandomSign(1.0f), 1);
        EXPECT_EQ(MathUtils::RandomSignFloat(-1.0f), -1.0f);
        zeroTrue += MathUtils::RandomBoolean(0.0f) ? 1 : 0;
    }
    EXPECT_LE(zeroTrue, 1);  // only a draw of exactly 0
}

TEST_F(Draws, DistinctNumbersAreAPermutationOrNone) {
    for (int round = 0; round < 50; ++round) {
        // Both limits are included, so 3 to 5 offers three numbers, and asking for three must
        // return each of them once.
        auto picks = MathUtils::RandomDistinctNumber(3, 5, 3);
        ASSERT_TRUE(picks.has_value());
        std::vector<int> sorted = *picks;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{3, 4, 5}));
    }
    // Four distinct numbers cannot come from three, so the result is empty instead of holding
    // repeats. A count of 0 is also answered with an empty optional.
    EXPECT_FALSE(MathUtils::RandomDistinctNumber(3, 5, 4).has_value());
    EXPECT_FALSE(MathUtils::RandomDistinctNumber(3, 5, 0).has_value());
    std::set<std::vector<int>> orders;
    // Three numbers have 3! = 6 orders. With 300 rounds, missing one by chance is practically
    // impossible.
    for (int round = 0; round < 300; ++round) orders.insert(*MathUtils::RandomDistinctNumber(0, 2, 3));
    EXPECT_EQ(orders.size(), 6u);  // every order occurs

    std::vector<char> four{'a', 'b', 'c', 'd'};
    auto all = MathUtils::RandomSubComponentArray(four, 4);
    ASSERT_TRUE(all.has_value());
    std::sort(all->begin(), all->end());
    EXPECT_EQ(*all, four);
    EXPECT_FALSE(MathUtils::RandomSubComponentArray(four, 5).has_value());
    EXPECT_FALSE(MathUtils::RandomSubComponentArray(four, 0).has_value());

    std::vector<int> domain{10, 20, 30, 40};
    std::vector<int> result(3);
    // The length of the result vector sets how many numbers are drawn. It may be shorter than the
    // domain but not longer, as the throw below shows.
    MathUtils::RandomDistinctNumberNonAlloc(domain, result);
    EXPECT_EQ(std::set<int>(result.begin(), result.end()).size(), 3u);
    std::vector<int> tooLong(5);
    EXPECT_THROW(MathUtils::RandomDistinctNumberNonAlloc(domain, tooLong), std::invalid_argument);
}

TEST_F(Draws, UniformPicksReachEveryElement) {
    std::vector<int> two{1, 2};
    int ones = 0;
    for (int i = 0; i < 2000; ++i) ones += MathUtils::GetRandomArrayElement(two) == 1 ? 1 : 0;
    // A fair pick gives about 1000 ones in 2000 draws with a deviation of about 22, so these
    // limits leave ample room for chance and still catch a biased pick.
    EXPECT_GT(ones, 850);
    EXPECT_LT(ones, 1150);
}

TEST_F(Draws, PointsStayInsideTheirShapes) {
    Bound2D b(-1, 2, 3, 4);
    for (int i = 0; i < 500; ++i) {
        EXPECT_TRUE(b.Contains(MathUtils::RandomPointInBound2D(b)));
        // The first two offsets move the x limits from -1 and 2 to 9 and 12.
        engine::Vector3 shifted = MathUtils::RandomPointInBound2D(b, 10, 10, 0, 0);
        EXPECT_GE(shifted.x, 9);
        EXPECT_LE(shifted.x, 12);
        engine::Vector2 p = MathUtils::RandomInsideCircle({1, 1}, 0.5f, 2.0f);
        float r = engine::Vector2::Distance(p, {1, 1});
        // The small tolerance allows for float rounding in the point and in the measured distance.
        EXPECT_GE(r, 0.5f - 1e-4f);
        EXPECT_LE(r, 2.0f + 1e-4f);
        // With a single radius given, points still keep at least 0.01 away from the centre.
        EXPECT_GE(engine::Vector2::Distance(MathUtils::RandomInsideCircle({0, 0}, 1.0f), {0, 0}),
                  0.01f - 1e-5f);
    }
}

TEST(Bound2D, EdgesBelongToTheRectangleAndClampsTestTheLowerLimitFirst) {
    Bound2D b(0, 10, -2, 2);
    EXPECT_TRUE(b.Contains({0, -2}));
    // Only x and y are tested, so the z of 99 does not matter.
    EXPECT_TRUE(b.Contains({10, 2, 99}));
    EXPECT_FALSE(b.Contains({10.001f, 0}));
    EXPECT_TRUE(Bound2D::zero().Contains({0, 0}));
    EXPECT_EQ(b.Width(), 10);
    EXPECT_EQ(b.Center(), engine::Vector2(5, 0));
    // x is raised from -3 to 0, y is lowered from 5 to 2, and z passes through.
    EXPECT_EQ(MathUtils::Bound2D({-3, 5, 7}, b), engine::Vector3(0, 2, 7));
    EXPECT_EQ(MathUtils::Bound2D({-3, 0}, b, 1, 0, 0, 0), engine::Vector3(1, 0));  // offsets move the limits
    Bound2D inverted(5, 1, 0, 0);                                                  // lower limit tested first
    // 3 is below the lower limit of 5, so 5 is returned although it exceeds the upper limit of 1.
    EXPECT_EQ(MathUtils::Bound2D({3, 0}, inverted).x, 5);
    // Zero agrees with a negative number in the first test but not in the second.
    EXPECT_TRUE(MathUtils::IsSameSign(0, -1));
    EXPECT_FALSE(MathUtils::IsSameSignNegative(0, -1));
    // A quarter turn around z takes the x axis to the y axis.
    engine::Vector3 turned = MathUtils::AddNoiseDirectionVector({1, 0, 0}, {0, 0, 1}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-5f);
    EXPECT_NEAR(turned.y, 1, 1e-5f);
}

TEST(ExtensionArray2D, StepsHeldInsideOrLeavingTheGrid) {
    Array2D<int> grid(3, 2);
    // Cells hold 1 to 6 row by row, so the 0 returned for a step off the grid cannot be mistaken
    // for a cell.
    int v = 1;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) grid(r, c) = v++;
    // FORWARD raises the row and RIGHT the column. Row 2 is the last, so the bound version stays
    // on its cell while the other returns a default value.
    EXPECT_EQ(ExtensionArray2D::GetValueAtDirectionBound(grid, Direction2D::FORWARD, 2, 0), grid(2, 0));
    EXPECT_EQ(ExtensionArray2D::GetValueAtDirectionWithoutBound(grid, Direction2D::FORWARD, 2, 0), 0);
    EXPECT_EQ(ExtensionArray2D::GetValueAtDirectionBound(grid, Direction2D::RIGHT, 1, 0), grid(1, 1));
    EXPECT_EQ(ExtensionArray2D::GetValueAtDirectionBound(grid, Direction2D::LEFT, 1, 0), grid(1, 0));
    EXPECT_EQ(ExtensionArray2D::GetValueAtDirectionWithoutBound(grid, Direction2D::BACKWARD, 1, 1),
              grid(0, 1));
    // The index runs row by row: 2 * 2 columns + 1 = 5.
    EXPECT_EQ(ExtensionArray2D::ConvertTo1DIndex(grid, 2, 1), 5);
    EXPECT_EQ(ExtensionArray2D::ManhattanDistance(grid, 0, 0, 2, 1), 3);
    EXPECT_TRUE(ExtensionArray2D::InBound(grid, 2, 1));
    EXPECT_FALSE(ExtensionArray2D::InBound(grid, 3, 0));

    Array2D<int> small(2, 2, 9);
    // Three columns do not fit into a grid of two, so this copy has to be refused.
    Array2D<int> wrong(2, 3);
    // Caught by hand because the message is compared too; FAIL covers the case where nothing is
    // thrown.
    try {
        ExtensionArray2D::CopyData(grid, wrong);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Two arrays have to be same size");
    }
    // The refused copy must not have written any cell.
    EXPECT_EQ(grid(0, 0), 1);
    // Starting at row 1, the 2x2 block covers rows 1 and 2 and leaves row 0 alone.
    ExtensionArray2D::CopyData(grid, small, 1, 0);
    EXPECT_EQ(grid(0, 0), 1);
    EXPECT_EQ(grid(1, 0), 9);
    EXPECT_EQ(grid(2, 1), 9);
    // From row 2 the block would need a row 3, which the grid lacks.
    EXPECT_THROW(ExtensionArray2D::CopyData(grid, small, 2, 0), std::invalid_argument);
}

}  // namespace
