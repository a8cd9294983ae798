#pragma once
// A fresh world for the event rules: the record lists filled from the tables, a mission event bus that a
// probe hears, and a clock fixed at a known UTC moment in a zone two hours east.
#include <gtest/gtest.h>

#include <chrono>
#include <utility>
#include <vector>

#include "engine/Reflection.h"
#include "framework/events/EventManager.h"
#include "game/data/DataController.h"
#include "game/data/PlayerRecords.h"
#include "game/profile/GameManager.h"
#include "services/Clock.h"
#include "services/Platform.h"
#include "services/TimeStamp.h"
#include "support/TestWorld.h"

namespace eventprobe {
// Hears the "MissionSystem" events with their id and amount.
class MissionHeard : public engine::Behaviour {
public:
    std::vector<std::pair<int, int>> heard;
    void On(const EventParam& p) {
        heard.emplace_back(static_cast<int>(EventParam::Number(p.data).value_or(-1)),
                           static_cast<int>(EventParam::Number(p.data2).value_or(-1)));
    }
};
}  // namespace eventprobe

class EventFixture : public testing::Test {
protected:
    void SetUp() override {
        world.Create("Events")->AddComponent<EventManager>();
        probe = world.Create("Probe")->AddComponent<eventprobe::MissionHeard>();
        EventManager::RegisterListener("MissionSystem",
                                       EventManager::Listener(probe, &eventprobe::MissionHeard::On));
        ASSERT_TRUE(PlayerRecords::FillFromTables());
        PlayerRecords::Complete();
        clock().SetUtcOffset(std::chrono::hours(2));
        clock().SetFixedUtcNow(*services::Clock::FromCivil(2026, 12, 29, 10, 0, 0));
    }
    static services::Clock& clock() { return services::Platform::Get().clock(); }
    static GameManager& gm() { return GameManager::Get(); }
    static DataController& data() { return DataController::Get(); }
    // The stored stamp of a moment `seconds` before now (negative: after now).
    static std::string StampAgo(int64_t seconds) {
        return services::TimeStamp::Encode(
            {clock().LocalNow() - std::chrono::seconds(seconds), services::DateKind::Local}, clock());
    }

    TestWorld world;
    eventprobe::MissionHeard* probe = nullptr;
};
