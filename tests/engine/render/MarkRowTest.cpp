// The marks above a unit: centred rows that stack upwards, and "+n" in the last slot once they overflow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/MarkRow.h"

namespace {

using engine::LayOutMarks;
using engine::MarkRow;
using engine::Vector2;

TEST(MarkRow, FillsCentredRowsUpwardsAndCapsWithTheCountLeftOut) {
    struct Case {
        int count;
        size_t shown;
        int hidden;
        int rowsUsed;
    };
    // Four a row, two rows: eight slots.
    for (Case c : {Case{0, 0, 0, 0}, Case{1, 1, 0, 1}, Case{4, 4, 0, 1}, Case{5, 5, 0, 2}, Case{8, 8, 0, 2},
                   Case{9, 7, 2, 2}, Case{20, 7, 13, 2}}) {
        SCOPED_TRACE(c.count);
        MarkRow row = LayOutMarks(c.count, {10, 2}, 0.3f, 0.1f, 4, 2);
        EXPECT_EQ(row.slots.size(), c.shown);
        EXPECT_EQ(row.hidden, c.hidden);
        EXPECT_EQ(row.MoreText(), c.hidden ? "+" + std::to_string(c.hidden) : "");
        float top = 2;
        for (Vector2 s : row.slots) {
            EXPECT_GE(s.y, 2 - 1e-5f);
            top = std::max(top, s.y);
        }
        if (c.rowsUsed > 0) {
            EXPECT_NEAR(top, 2 + 0.4f * static_cast<float>(c.rowsUsed - 1), 1e-5f);
        }
        // No two marks (nor the "+n") share a spot.
        std::vector<Vector2> all = row.slots;
        if (row.hidden) all.push_back(row.moreAt);
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j)
                EXPECT_GE(std::abs(all[i].x - all[j].x) + std::abs(all[i].y - all[j].y), 0.4f - 1e-5f);
    }
}

TEST(MarkRow, EachRowIsCentredOverTheUnit) {
    MarkRow three = LayOutMarks(3, {10, 2}, 0.3f, 0.1f, 4, 2);
    ASSERT_EQ(three.slots.size(), 3u);
    EXPECT_NEAR(three.slots[0].x, 9.6f, 1e-5f);
    EXPECT_NEAR(three.slots[1].x, 10, 1e-5f);
    EXPECT_NEAR(three.slots[2].x, 10.4f, 1e-5f);
    // A short second row sits over the middle, the "+n" taking the last slot of a full top row.
    MarkRow five = LayOutMarks(5, {0, 0}, 1, 0, 4, 2);
    EXPECT_NEAR(five.slots[4].x, 0, 1e-5f);
    EXPECT_NEAR(five.slots[4].y, 1, 1e-5f);
    MarkRow over = LayOutMarks(12, {0, 0}, 1, 0, 4, 2);
    EXPECT_NEAR(over.moreAt.x, 1.5f, 1e-5f);
    EXPECT_NEAR(over.moreAt.y, 1, 1e-5f);
}

}  // namespace
