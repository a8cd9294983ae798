// The cup chest's rules: the amount an entry pays at each difficulty, the draw of the entry a turned card
// pays, what a grant credits and raises, and which cup texts a screen can use.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/Reflection.h"
#include "framework/events/EventManager.h"
#include "game/data/StageTexts.h"
#include "game/profile/GameManager.h"
#include "meta/cups/CupRules.h"
#include "support/TestWorld.h"

namespace cupprobe {
// Hears the mission events with their id and amount.
class MissionProbe : public engine::Behaviour {
public:
    // Pairs stay in order of arrival, and the grant test empties the list between its steps, so an
    // empty list there means that the later grants sent nothing.
    std::vector<std::pair<int, int>> heard;
    void On(const EventParam& p) {
        // A payload that holds no number is recorded as -1, so a malformed event still appears in
        // the list and fails the comparison instead of going unnoticed.
        heard.emplace_back(static_cast<int>(EventParam::Number(p.data).value_or(-1)),
                           static_cast<int>(EventParam::Number(p.data2).value_or(-1)));
    }
};
}  // namespace cupprobe

ENGINE_COMPONENT(cupprobe::MissionProbe);

namespace {

TEST(CupRules, AnEntryPaysItsValueTimesTheDifficultyFactorExceptTheConditionMaterials) {
    // The rows imply factors of 1, 1.5 and 2.5 for difficulties 0, 1 and 2. For example 15 at
    // difficulty 1 is 22.5 and pays 22, while type 4 with value 1 at difficulty 2 stays 1, where
    // scaling would give 2.
    struct Case {
        int type, value, difficulty, amount;
    } cases[] = {
        {0, 500, 0, 500}, {0, 500, 1, 750}, {0, 500, 2, 1250},
        {1, 10, 2, 25},   {3, 15, 1, 22},   {2, 3, 1, 4},  // the products are truncated
        {4, 1, 2, 1},     {5, 3, 1, 3},     {4, 2, 0, 2},  // condition materials are never scaled
    };
    for (const Case& c : cases)
        EXPECT_EQ(cups::Amount(CupInfo{0, c.type, c.value}, c.difficulty), c.amount)
            << "type " << c.type << " value " << c.value << " difficulty " << c.difficulty;
}

TEST(CupRules, TheDrawFollowsTheEntriesLeftAndTheRollNotTheCardTurned) {
    // With all three entries left the rolls split at 45 and 90. Once entry 0 or 1 is gone, the
    // other takes its rolls too, so entry 2 keeps its ten rolls from 90 up. A single entry left is
    // drawn even at roll 0, and an empty list gives -1.
    struct Case {
        std::vector<int> undrawn;
        int r, entry;
    } cases[] = {
        {{0, 1, 2}, 0, 0},
        {{0, 1, 2}, 44, 0},
        {{0, 1, 2}, 45, 1},
        {{0, 1, 2}, 89, 1},
        {{0, 1, 2}, 90, 2},
        // Entry 2 left among two: only above 89.
        {{1, 2}, 89, 1},
        {{1, 2}, 90, 2},
        {{0, 2}, 89, 0},
        {{0, 2}, 99, 2},
        // Entries 0 and 1 left: half each.
        {{0, 1}, 49, 0},
        {{0, 1}, 50, 1},
        {{2}, 0, 2},
        {{}, 50, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cups::DrawEntry(c.undrawn, c.r), c.entry) << "r " << c.r << " of " << c.undrawn.size();

    // Over every roll of a first card: 45 %, 45 %, 10 %.
    std::array<int, 3> first{};
    // The result is used directly as an index, which holds because -1 is expected just for an
    // empty list and three entries are left here.
    for (int r = 0; r < 100; ++r) ++first[static_cast<size_t>(cups::DrawEntry({0, 1, 2}, r))];
    EXPECT_EQ(first, (std::array<int, 3>{45, 45, 10}));
}

TEST(CupRules, AGrantCreditsTheAmountWithItsMissionEvent) {
    TestWorld world;
    world.Create("Events")->AddComponent<EventManager>();
    auto& probe = *world.Create("Probe")->AddComponent<cupprobe::MissionProbe>();
    EventManager::RegisterListener("MissionSystem",
                                   EventManager::Listener(&probe, &cupprobe::MissionProbe::On));
    GameManager& gm = GameManager::Get();
    gm.totalGem = 5;
    // Type 5 is credited at index 1, so the list needs its slots before the grant below.
    gm.MaterialCondition.assign(4, 0);

    // 10 times 2.5 is 25, which must show up alike in the returned amount, the gem total and the
    // event.
    EXPECT_EQ(cups::Grant(gm, CupInfo{2, 1, 10}, 2), 25);
    EXPECT_EQ(gm.totalGem, 30);
    EXPECT_EQ(probe.heard, (std::vector<std::pair<int, int>>{{52, 25}}));

    probe.heard.clear();
    // Scaled, 2 at difficulty 2 would be 5; a condition material must stay at 2.
    EXPECT_EQ(cups::Grant(gm, CupInfo{1, 5, 2}, 2), 2);
    EXPECT_EQ(gm.MaterialCondition[1], 2);
    const int energy = gm.totalEnergy;
    cups::Grant(gm, CupInfo{1, 2, 4}, 1);
    EXPECT_EQ(gm.totalEnergy, energy + 6);
    EXPECT_TRUE(probe.heard.empty()) << "energy and condition materials raise no mission";
}

TEST(CupRules, OnlyCupsOfAtLeastThreePayableEntriesAreRead) {
    EXPECT_TRUE(cups::Parse(
        R"({"cup":[{"id":0,"type":0,"value":5},{"id":1,"type":5,"value":1},{"id":2,"type":1,"value":2}]})"));
    // The first text is one entry short; the next two have three entries, but type 6 or the value
    // -5 leaves just two that can pay.
    for (const char* bad :
         {R"({"cup":[{"type":0,"value":5},{"type":1,"value":1}]})",
          R"({"cup":[{"type":0,"value":5},{"type":6,"value":1},{"type":1,"value":2}]})",
          R"({"cup":[{"type":0,"value":-5},{"type":1,"value":1},{"type":1,"value":2}]})", "{", ""})
        EXPECT_FALSE(cups::Parse(bad)) << bad;
}

TEST(CupRules, EveryShippedCupTextCanBeOpened) {
    TestWorld world;
    auto texts = StageTexts::Load(world.engine().resources());
    ASSERT_TRUE(texts) << texts.Message();
    const StageTexts& t = texts.Value();
    for (const auto* list : {&t.cupData, &t.cupDataHard, &t.cupDataHell}) {
        ASSERT_EQ(list->size(), 84u);
        for (size_t s = 0; s < list->size(); ++s) EXPECT_TRUE(cups::Parse((*list)[s])) << "stage " << s;
    }
}

}  // namespace
