// The profile screen's rules: the figures as the player reads them, the arena medal of every star count
// that changes it, the bound account, the cloud copies whose talents are reset, and the names the
// dialogs take.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/profile/GameManager.h"
#include "online/profile/ProfileRules.h"
#include "support/TestWorld.h"
#include "ui/widgets/PlayerNames.h"

namespace {

// Amounts are grouped by dots in threes. Experience is shown as a share of what the level needs,
// up to level 69; from level 70 on the bar is full and has no text, whatever the experience. Level
// 0 is read with the need of level 1, so 1 of 4 fills a quarter.
TEST(ProfileRules, AmountsExperienceCupsAndTheIdLine) {
    EXPECT_EQ(ProfileRules::Amount(0), "0");
    EXPECT_EQ(ProfileRules::Amount(999), "999");
    EXPECT_EQ(ProfileRules::Amount(1234567), "1.234.567");

    struct Exp {
        int level, exp;
        bool maxed;
        std::string text;
        float fill;
    };
    for (const Exp& c :
         {Exp{1, 2, false, "2/4", 0.5f}, Exp{69, 33952, false, "33952/130430", 33952.0f / 130430},
          Exp{70, 5, true, "", 1.0f}, Exp{85, 999999, true, "", 1.0f}, Exp{0, 1, false, "1/4", 0.25f}}) {
        SCOPED_TRACE(c.level);
        const ProfileRules::Experience e = ProfileRules::TeamExperience(c.level, c.exp);
        EXPECT_EQ(e.maxed, c.maxed);
        EXPECT_EQ(e.text, c.text);
        EXPECT_FLOAT_EQ(e.fill, c.fill);
    }

    EXPECT_EQ(ProfileRules::CupLine(ProfileRules::CountCups({0, 0}, {0, 0}, {0, 0})), "0/216");
    // A stage won with its cup on all three difficulties counts three; the hard and hell lists count only as
    // far as the easy list goes.
    EXPECT_EQ(ProfileRules::CountCups({1, 0, 1}, {1, 1}, {1, 0, 0, 1, 1}), 5);
    // In the sum above, easy gives 2, hard gives 2 and hell gives 1, since its last two entries
    // lie past the three easy stages. With no easy stage at all, nothing is left to count.
    EXPECT_EQ(ProfileRules::CountCups({}, {1, 1}, {1}), 0);

    EXPECT_EQ(ProfileRules::IdLine(""), "");
    EXPECT_EQ(ProfileRules::IdLine("test_cloud"), "ID:test_cloud");
    EXPECT_EQ(ProfileRules::RankText(0), "--");
    EXPECT_EQ(ProfileRules::RankText(17), "17");
}

// A medal takes three rounds over five star slots. 52 stars are 3 medals of 15 with 7 left; 7 is
// one full round of five plus 2, so slots 0 to 2 show round 1 and the other two are empty. After
// 104 stars the medal stays at 6 and a counter runs from 1, so 200 stars show 96. A negative count
// is treated as zero.
TEST(ProfileRules, EachMedalSpansFifteenStarsThenTheLastCounts) {
    constexpr int E = ProfileRules::kEmptyStar;
    struct Case {
        int stars, medal;
        bool counter;
        int counterValue;
        std::vector<int> row;
    };
    const Case cases[] = {
        {0, 0, false, 0, {0, E, E, E, E}},
        {4, 0, false, 0, {0, 0, 0, 0, 0}},
        {5, 0, false, 0, {1, E, E, E, E}},
        {14, 0, false, 0, {2, 2, 2, 2, 2}},
        {15, 1, false, 0, {0, E, E, E, E}},
        {52, 3, false, 0, {1, 1, 1, E, E}},
        {104, 6, false, 0, {2, 2, 2, 2, 2}},
        {105, 6, true, 1, {}},
        {200, 6, true, 96, {}},
        {-3, 0, false, 0, {0, E, E, E, E}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        const ProfileRules::Medal m = ProfileRules::MedalOf(c.stars);
        EXPECT_EQ(m.medal, c.medal);
        EXPECT_EQ(m.counter, c.counter);
        EXPECT_EQ(m.counterValue, c.counterValue);
        // With the counter in use the row of stars is not looked at, so those cases leave it
        // empty.
        if (!c.counter) {
            EXPECT_EQ(std::vector<int>(std::begin(m.stars), std::end(m.stars)), c.row);
        }
    }
}

// Kind 2 takes the first id and kind 3 the second. When the id of the current kind is empty the
// result is empty too: the other network's id is never used in its place.
TEST(ProfileRules, TheBoundAccountFollowsTheSignInKind) {
    TestWorld world;
    GameManager& p = GameManager::Get();
    struct Case {
        int isLogin;
        std::string fb, gg, bound;
    };
    for (const Case& c : {Case{0, "f", "g", ""}, Case{2, "f", "g", "f"}, Case{3, "f", "g", "g"},
                          Case{3, "f", "", ""}, Case{2, "", "g", ""}}) {
        SCOPED_TRACE(std::to_string(c.isLogin) + c.fb + c.gg);
        p.isLogin = c.isLogin;
        p.userFBId = c.fb;
        p.userGGId = c.gg;
        EXPECT_EQ(ProfileRules::BoundId(p), c.bound);
    }
}

TEST(ProfileRules, OldCopiesResetTalentsByVersionNumberNotByText) {
    struct Case {
        const char* version;
        bool resets;
    };
    for (const Case& c :
         {Case{"1.0.0", true}, Case{"1.0.1", true}, Case{"0.9", true}, Case{"1.0", true},
          Case{"1.0.1.0", true}, Case{"1.0.12", false}, Case{"1.0.2", false}, Case{"1.1.0", false},
          Case{"2.0.1", false}, Case{"1.0.1.3", false}, Case{"11.0.1", false}, Case{"", false},
          Case{"1.0.1-beta", false}, Case{"v1.0.0", false}, Case{"1..1", false}}) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(ProfileRules::ResetsTalents(c.version), c.resets);
    }
}

// A name has 4 to 16 characters, counted as characters and not bytes: the four Chinese characters
// take twelve bytes and pass. An empty name has a message of its own instead of the length one.
// Letters of other scripts, spaces and underscores are accepted; markup, quotes, slashes, control
// characters and invalid UTF-8 are refused.
TEST(ProfileRules, NamesTheDialogsTakeAndRefuse) {
    EXPECT_TRUE(ProfileRules::NeedsName(""));
    EXPECT_TRUE(ProfileRules::NeedsName("user_12345"));
    EXPECT_FALSE(ProfileRules::NeedsName("Alpha"));

    struct Case {
        std::string name, refusal;
    };
    const std::string length = "UIText/txt_dialog_noti_textError",
                      special = "UIText/txt_dialog_noti_textSpecial";
    for (const Case& c : {Case{"", "UIText/txt_dialog_noti_nothingText"}, Case{"abc", length},
                          Case{"abcd", ""}, Case{"sixteen_letters_", ""}, Case{"seventeen_letters", length},
                          Case{"Ärger Über", ""}, Case{"名字四字", ""}, Case{"<b>bold</b>", special},
                          Case{"Robert'); --", special}, Case{"tab\there", special},
                          Case{std::string("bad\xff\xfe!", 6), special}, Case{"a/b/c/d", special}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlayerNames::Refusal(c.name), c.refusal);
    }
}

}  // namespace
