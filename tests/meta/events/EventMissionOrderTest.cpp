// The event missions list's order: ready missions move to the front, received ones to the back, each move
// building on the order before it; a cell without a mission is left alone.
#include <gtest/gtest.h>

#include <array>

#include "game/data/MissionMain.h"
#include "game/profile/GameManager.h"
#include "meta/events/ChallengeEventController.h"

namespace {

std::shared_ptr<MissionMain> Mission(int id, int progress, int received) {
    return MissionMain::Create(id, 2, received, progress, 0);
}

TEST(EventMissionOrder, ReadyCellsMoveToTheFrontAndReceivedOnesToTheBack) {
    const std::array<int, 14> targets = GameManager::maxprogressEvent;
    RecordList<MissionMain> records = {Mission(7, 2, 0),  Mission(8, 1, 0),  Mission(9, 0, 1),
                                       Mission(12, 1, 1), Mission(13, 0, 0), Mission(1, 9, 0)};
    struct Case {
        std::vector<int> order, ids, expected;
    } cases[] = {
        // 7 (target 2) and 8 (target 1) are ready: the later cell ends first.
        {{0, 1, 2, 3, 4}, {7, 8, 13, -1, -1}, {1, 0, 2, 3, 4}},
        // 9 and 12 received: the later cell ends last.
        {{0, 1, 2, 3, 4}, {9, 12, 13, -1, -1}, {2, 3, 4, 0, 1}},
        // Progress 9 of 10 is neither: it stays; the moves build on the order given.
        {{4, 3, 2, 1, 0}, {1, 13, -1, -1, 7}, {4, 3, 2, 1, 0}},
        {{4, 3, 2, 1, 0}, {1, 13, 9, -1, 8}, {4, 3, 1, 0, 2}},
    };
    for (const Case& c : cases) {
        std::vector<int> bound;
        auto order = events::OrderEventCells(
            c.order, c.ids, records, targets,
            [&](int cell, const std::shared_ptr<MissionMain>&) { bound.push_back(cell); });
        EXPECT_EQ(order, c.expected);
        for (int cell : bound)
            EXPECT_NE(c.ids[static_cast<size_t>(cell)], -1) << "a cell without a mission is not bound";
    }
}

}  // namespace
