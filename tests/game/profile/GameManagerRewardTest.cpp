// The reward switch, the reward toasts and the notice helpers of GameManager.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileSnapshot.h"
#include "game/screenapi/IDialogInfoMode.h"
#include "game/screenapi/INotificeController.h"
#include "game/screenapi/IToastReward.h"
#include "support/TestWorld.h"

// Stand-ins for the start-up subsystem's toast, notice and dialog components.
class ProfileProbeToastReward : public engine::Behaviour, public IToastReward {
public:
    void ShowToast(int id, int count) override { shown = {id, count}; }
    // Empty until ShowToast is called, so a toast that was created but not filled can be told from
    // one showing {0, 0}.
    std::optional<std::pair<int, int>> shown;
};
ENGINE_COMPONENT(ProfileProbeToastReward);

class ProfileProbeNotice : public engine::Behaviour, public INotificeController {
public:
    void SetTypeNotifice(int t) override { type = t; }
    void SetTextNotifice(const std::string& t) override { text = t; }
    // Starts at 0, while the notice test expects -1, so the check passes only if SetTypeNotifice
    // was called.
    int type = 0;
    std::string text;
};
ENGINE_COMPONENT(ProfileProbeNotice);

class ProfileProbeInfoMode : public engine::Behaviour, public IDialogInfoMode {
public:
    // Title and content are kept apart, so swapped arguments would show up in the dialog test.
    void SetContent(const std::string& t, const std::string& c) override {
        title = t;
        content = c;
    }
    std::string title, content;
};
ENGINE_COMPONENT(ProfileProbeInfoMode);

namespace {

using profile_test::FieldValue;
using profile_test::ProfileSnapshot;

// The heroes 0 to 17, each with no souls.
void GiveEveryHero() {
    // The id equals the position in the list here. HeroSoulsNeedTheHerosRecord relies on this when
    // it erases hero 7 by position.
    for (int id = 0; id < 18; ++id) {
        auto hero = std::make_shared<HeroInfo>();
        hero->id = id;
        DataController::Get().ListHeroInfo.push_back(hero);
    }
}

// Each test on a fresh world, so on the built-in profile.
class RewardSwitchTest : public testing::Test {
protected:
    // The world member is built before SetUp runs, so the heroes go into this test's own
    // DataController. The log is silenced because the sweep below sends thousands of codes, and
    // TearDown turns it on again for the tests that follow.
    void SetUp() override {
        GiveEveryHero();
        engine::Log::SetQuiet(true);
    }
    void TearDown() override { engine::Log::SetQuiet(false); }
    TestWorld world;
};

// What a code raises: profile fields (an array entry when index >= 0), or a hero's souls.
struct Raised {
    // Pairs of profile key and array index, where -1 means a plain int. Code 104 gives
    // {"MaterialUpgrade", 4} and {"progressCollectIngotEvent", -1}.
    std::vector<std::pair<std::string, int>> fields;
    // The id of the hero whose souls go up, or -1 for none. Souls are held in the hero records of
    // DataController, so they are compared separately from the profile snapshot.
    int heroSoul = -1;
};

// The expected result, written out apart from CheckTypeReWard so that the two can be compared.
// Single codes are matched in the switch and ranges after it, and a code found in neither, such as
// 8 or 106, must change nothing. A new reward code needs an entry here, or the sweep fails on it.
Raised Expected(int code) {
    // Builds the common result of one raised field; leaving out the index means a plain int.
    auto one = [](const char* key, int index = -1) { return Raised{{{key, index}}}; };
    switch (code) {
        case 0:
            return one("totalCoin");
        case 1:
            return one("totalGem");
        case 2:
            return one("totalStone");
        case 3:
            return one("MaterialCondition", 0);
        case 4:
            return one("MaterialCondition", 1);
        case 5:
            return one("totalEnergy");
        case 6:
            return one("totalTicket");
        case 7:
            return one("totalCoinChao");
        // Two codes share one counter: 9 and 153 both raise totalAncientToken. 153 lies just past
        // the MaterialFragment range of 150 to 152, so it must not be taken for a fourth fragment.
        case 9:
        case 153:
            return one("totalAncientToken");
        case 14:
            return one("totalTicketRaid");
        case 15:
            return one("totalBlackPearl");
        case 3006:
            return one("numberSnowman");
        case 4000:
            return one("totalLeafSpecial");
        default:
            break;
    }
    if (code >= 100 && code <= 102) return one("MaterialUpgrade", code - 100);
    // The upper half of MaterialUpgrade also advances the ingot event by the same count. Codes 100
    // to 102 raise entries 0 to 2 and leave the event alone.
    if (code >= 103 && code <= 105)
        return Raised{{{"MaterialUpgrade", code - 100}, {"progressCollectIngotEvent", -1}}};
    if (code >= 150 && code <= 152) return one("MaterialFragment", code - 150);
    if (code >= 200 && code <= 231) return one("NumberMaterial", code - 200);
    // Covers heroes 0 to 10, although 18 heroes are in the list. Codes 311 to 317 therefore raise
    // nothing, even though heroes 11 to 17 exist.
    if (code >= 300 && code <= 310) return Raised{{}, code - 300};
    if (code >= 3000 && code <= 3002) return one("numberItemEvent", code - 3000);
    return {};
}

// Sends each code once and compares the whole profile and the souls of the listed heroes before
// and after. A missing change and an unwanted extra one both fail.
TEST_F(RewardSwitchTest, EveryCodeRaisesExactlyItsOwnCounter) {
    std::vector<int> codes;
    // The sweep runs through the gaps between the ranges as well as the ranges, so an off-by-one
    // at an edge such as 232 or 311 is caught. The codes added below try values far outside,
    // including both ends of int.
    for (int code = -3; code <= 4005; ++code) codes.push_back(code);
    for (int code : {5000, 10000, INT_MAX, INT_MIN}) codes.push_back(code);
    constexpr int kCount = 7;
    for (int code : codes) {
        SCOPED_TRACE(code);
        // Taken anew for each code, because the counts pile up in the same world through the loop.
        // What is compared is the step of 7, not the total.
        ProfileSnapshot before = ProfileSnapshot::Take();
        std::vector<int> souls;
        for (const auto& hero : DataController::Get().ListHeroInfo) souls.push_back(hero->soul);
        GameManager::Get().CheckTypeReWard(code, kCount);
        ProfileSnapshot after = ProfileSnapshot::Take();
        Raised expected = Expected(code);

        std::vector<std::string> changed = ProfileSnapshot::Changed(before, after);
        std::vector<std::string> wanted;
        for (const auto& [key, index] : expected.fields) wanted.push_back(key);
        // Both lists are sorted so that the order of fields in the profile does not matter, which
        // code 104 with its two fields needs.
        std::sort(changed.begin(), changed.end());
        std::sort(wanted.begin(), wanted.end());
        // Must hold before going on, since the loop below looks up values by these keys.
        ASSERT_EQ(changed, wanted);
        for (const auto& [key, index] : expected.fields) {
            if (index < 0) {
                EXPECT_EQ(std::get<int>(after[key]), std::get<int>(before[key]) + kCount) << key;
                continue;
            }
            std::vector<int> want = std::get<std::vector<int>>(before[key]);
            // Adds to one entry and then compares the whole array, so a change to a neighbour
            // fails too. For code 215, entry 15 goes up by 7 and the other 99 stay as they were.
            want[static_cast<size_t>(index)] += kCount;
            EXPECT_EQ(std::get<std::vector<int>>(after[key]), want) << key;
        }
        for (size_t i = 0; i < souls.size(); ++i) {
            const auto& hero = DataController::Get().ListHeroInfo[i];
            // With heroSoul at -1 no id matches, so a code that is not for a hero must leave each
            // hero's souls unchanged.
            EXPECT_EQ(hero->soul - souls[i], hero->id == expected.heroSoul ? kCount : 0)
                << "hero " << hero->id;
        }
    }
}

TEST_F(RewardSwitchTest, HeroSoulsNeedTheHerosRecord) {
    // Removes the record of hero 7, and hero 8 moves into position 7. A lookup by position would
    // then credit hero 8, which the zero check below would catch.
    DataController::Get().ListHeroInfo.erase(DataController::Get().ListHeroInfo.begin() + 7);
    ProfileSnapshot before = ProfileSnapshot::Take();
    GameManager::Get().CheckTypeReWard(307, 20);
    EXPECT_TRUE(ProfileSnapshot::Changed(before, ProfileSnapshot::Take()).empty());
    for (const auto& hero : DataController::Get().ListHeroInfo) EXPECT_EQ(hero->soul, 0);
    // The refused code must not spoil later ones: hero 5 still has a record and gets the full 20.
    GameManager::Get().CheckTypeReWard(305, 20);
    EXPECT_EQ(DataController::Get().GetHeroByID(5)->soul, 20);
}

// Pins the arithmetic of a credit: a count below zero changes nothing, and a sum past INT_MAX
// stays at INT_MAX. The same limit is checked on plain counters, an array entry and hero souls.
TEST_F(RewardSwitchTest, NegativeCountsAreRefusedAndSumsStopAtTheLargestInt) {
    struct Case {
        int code;
        int start;
        int count;
        int expected;
    };
    // In the last row the sum would be 4000000000, past the int limit of 2147483647, so the
    // counter stops there. That row uses code 1 and so checks gems rather than coins.
    const Case cases[] = {
        {0, 30, -50, 30},                // a negative count from a mail or a gift code grants nothing
        {0, 30, INT_MIN, 30},            //
        {0, 30, 0, 30},                  //
        {0, INT_MAX - 5, 10, INT_MAX},   // saturates instead of wrapping round
        {0, INT_MAX, INT_MAX, INT_MAX},  //
        {0, -20, 5, -15},                // a counter below zero still takes additions
        {1, 2000000000, 2000000000, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.start << " + " << c.count);
        // Both counters get the start value, and the check below reads the one that the row's code
        // raises.
        GameManager::Get().totalCoin = GameManager::Get().totalGem = c.start;
        GameManager::Get().CheckTypeReWard(c.code, c.count);
        EXPECT_EQ(c.code == 0 ? GameManager::Get().totalCoin : GameManager::Get().totalGem, c.expected);
    }
    // Code 104 raises two counters, and each has its own limit: MaterialUpgrade[4] has room for 1
    // of the 5 and stops at INT_MAX, while the event progress takes the full 5 and goes from 3 to
    // 8.
    GameManager::Get().MaterialUpgrade[4] = INT_MAX - 1;
    GameManager::Get().progressCollectIngotEvent = 3;
    GameManager::Get().CheckTypeReWard(104, 5);
    EXPECT_EQ(GameManager::Get().MaterialUpgrade[4], INT_MAX);
    EXPECT_EQ(GameManager::Get().progressCollectIngotEvent, 8);
    DataController::Get().GetHeroByID(3)->soul = INT_MAX;
    GameManager::Get().CheckTypeReWard(303, 1);
    EXPECT_EQ(DataController::Get().GetHeroByID(3)->soul, INT_MAX);
}

TEST_F(RewardSwitchTest, ShortArraysOfALaterLoadAreNotWrittenPast) {
    // A new profile has 100 entries here; cutting it to 10 makes index 9 the last valid one. Code
    // 215 must be dropped without growing the array, and code 209 must still reach entry 9.
    GameManager::Get().NumberMaterial.resize(10);
    GameManager::Get().CheckTypeReWard(215, 4);  // entry 15 does not exist in this array
    EXPECT_EQ(GameManager::Get().NumberMaterial.size(), 10u);
    GameManager::Get().CheckTypeReWard(209, 4);
    EXPECT_EQ(GameManager::Get().NumberMaterial[9], 4);
}

// ---------------------------------------------------------------- toasts

class RewardToastTest : public testing::Test {
protected:
    RewardToastTest() : world(TestWorld::Fixtures("profile")) {}
    // The parent starts with no children, so what Toasts finds under it was put there by the call
    // being tested.
    void SetUp() override {
        GiveEveryHero();
        parent = world.Create("Screen");
    }
    // Lists the live children of the parent in child order, which the tests rely on to match
    // toasts[0] with the first pair. Objects already asked to be destroyed are left out, since
    // they can still be among the children.
    std::vector<engine::GameObject*> Toasts() const {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* child : parent->transform()->children())
            if (!child->gameObject()->IsDestroyRequested()) out.push_back(child->gameObject());
        return out;
    }
    // Reads the height from the anchored position for a UI object and from the local position
    // otherwise, so the rise can be measured on either kind of transform.
    static float Y(engine::GameObject* o) {
        if (auto* rt = dynamic_cast<engine::RectTransform*>(o->transform())) return rt->anchoredPosition().y;
        return o->transform()->localPosition().y;
    }

    TestWorld world;
    engine::GameObject* parent = nullptr;
};

TEST_F(RewardToastTest, AListIsCreditedAtOnceThenItsToastsRiseOneAfterAnother) {
    GameManager::Get().GetYourReward({0, 1, 8}, {100, 5, 3}, parent);
    // Every pair is credited before any toast moves, and a code that grants nothing still shows a toast.
    EXPECT_EQ(GameManager::Get().totalCoin, 5100);
    // A new profile holds 5000 coins and 0 gems, so 100 and 5 give 5100 and 5, while the 3 of code
    // 8 appears in neither.
    EXPECT_EQ(GameManager::Get().totalGem, 5);
    std::vector<engine::GameObject*> toasts = Toasts();
    ASSERT_EQ(toasts.size(), 3u);
    const std::pair<int, int> shown[] = {{0, 100}, {1, 5}, {8, 3}};
    for (size_t i = 0; i < 3; ++i) {
        auto* probe = toasts[i]->GetComponent<ProfileProbeToastReward>();
        // Guards the dereference below: the probe must exist and ShowToast must have been called
        // on it.
        ASSERT_TRUE(probe && probe->shown);
        EXPECT_EQ(*probe->shown, shown[i]);
    }
    // Taken before time moves on, as the height at which the later toasts should wait.
    const float startY = Y(toasts[1]);

    // The four steps bring the clock to 0.5, 1.05, 1.95 and 3.15 seconds. That fits about one
    // second for each toast: the first is rising at 0.5 and gone at 1.05, the second is nearly
    // done at 1.95, and the third is gone by 3.15.
    world.Seconds(0.5f);
    EXPECT_GT(Y(toasts[0]), startY);
    EXPECT_FLOAT_EQ(Y(toasts[1]), startY);  // waits for its turn
    EXPECT_EQ(toasts[0]->transform()->localScale().x, 1.0f);
    world.Seconds(0.55f);
    ASSERT_EQ(Toasts().size(), 2u);  // the first reached 450 and went
    EXPECT_GT(Y(toasts[1]), startY);
    // Half-way faded at the end of its rise.
    world.Seconds(0.9f);
    auto* image = toasts[1]->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    // The tolerance is needed because the sample is taken slightly before the end of the rise,
    // when the fade has not quite reached one half.
    EXPECT_NEAR(image->color().a, 0.5f, 0.05f);
    EXPECT_NEAR(image->color().g, 1.0f, 0.05f);
    world.Seconds(1.2f);
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(RewardToastTest, NoRewardShowsTheSameToastsAndGrantsNothing) {
    ProfileSnapshot before = ProfileSnapshot::Take();
    GameManager::Get().GetYourNoReward({0, 1, 8}, {100, 5, 3}, parent);
    // Compares the full profile, not just coins and gems, so a side effect on an unrelated counter
    // would fail as well.
    EXPECT_TRUE(ProfileSnapshot::Changed(before, ProfileSnapshot::Take()).empty());
    EXPECT_EQ(Toasts().size(), 3u);
    // The overload for a single pair. Code 2 would raise totalStone, so the 10 checked next is the
    // untouched start value, and the toast count goes from 3 to 4.
    GameManager::Get().GetYourNoReward(2, 9, parent);
    EXPECT_EQ(GameManager::Get().totalStone, 10);
    EXPECT_EQ(Toasts().size(), 4u);
}

TEST_F(RewardToastTest, ParallelListsAreWalkedToTheShorterOneAndRefusedPairsShowNothing) {
    struct Case {
        std::vector<int> ids;
        std::vector<int> counts;
        int coins;
        int gems;
        size_t toasts;
    };
    // The coins column is the total on a new profile, 5000 plus the gain, while the gems column is
    // the gain alone. For codes {0, 1} with counts {-50, 4}, coins stay at 5000, gems rise by 4
    // and one toast appears.
    const Case cases[] = {
        {{0, 1, 2}, {10}, 5010, 0, 1},    // fewer counts than codes
        {{0}, {10, 20, 30}, 5010, 0, 1},  // more counts than codes
        {{}, {}, 5000, 0, 0},             // nothing
        {{0, 1}, {-50, 4}, 5000, 4, 1},   // the negative pair is refused and gets no toast
        {{1, 0}, {0, 1}, 5001, 0, 2},     // a count of 0 still shows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ids.size() << " codes, " << c.counts.size() << " counts");
        // The rows share one world and no time passes between them, so earlier toasts are still
        // there and earlier credits remain. Each row is therefore measured as a difference.
        size_t before = Toasts().size();
        const int coins = GameManager::Get().totalCoin, gems = GameManager::Get().totalGem;
        GameManager::Get().GetYourReward(c.ids, c.counts, parent);
        EXPECT_EQ(GameManager::Get().totalCoin - coins, c.coins - 5000);
        EXPECT_EQ(GameManager::Get().totalGem - gems, c.gems);
        EXPECT_EQ(Toasts().size() - before, c.toasts);
    }
}

TEST_F(RewardToastTest, AMissingToastTemplateStillCredits) {
    // A second world on a folder without fixtures, created while the fixture's own world is still
    // alive. Null is passed as the parent, and the credit must still arrive: 5000 + 25 = 5025.
    TestWorld bare(TestWorld::Fixtures("no-such-folder"));
    engine::Log::SetQuiet(true);
    GameManager::Get().GetYourReward(0, 25, nullptr);
    engine::Log::SetQuiet(false);
    EXPECT_EQ(GameManager::Get().totalCoin, 5025);
}

TEST_F(RewardToastTest, NoticesAndTheInfoDialogGoUnderTheirParent) {
    GameManager::ShowNotification("Saved!", parent);
    GameManager::ShowInfoMode("Arena", "Beat three rivals", parent);
    // Toasts returns any live child of the parent, so here it finds the notice and then the
    // dialog, in the order of the two calls.
    ASSERT_EQ(Toasts().size(), 2u);
    engine::GameObject* notice = Toasts()[0];
    auto* probe = notice->GetComponent<ProfileProbeNotice>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->type, -1);
    EXPECT_EQ(probe->text, "Saved!");
    EXPECT_EQ(notice->transform()->localScale().x, 1.0f);
    // The position is checked just for a UI transform, where the notice must sit at (0, 200)
    // relative to its anchor.
    if (auto* rt = dynamic_cast<engine::RectTransform*>(notice->transform())) {
        EXPECT_EQ(rt->anchoredPosition().x, 0.0f);
        EXPECT_EQ(rt->anchoredPosition().y, 200.0f);
    }
    auto* dialog = Toasts()[1]->GetComponent<ProfileProbeInfoMode>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title, "Arena");
    EXPECT_EQ(dialog->content, "Beat three rivals");
}

}  // namespace
