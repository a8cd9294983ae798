// The stage mission and challenge lines: templates by kind, their numbers and hero names, and the
// challenge colours by difficulty.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/profile/GameManager.h"
#include "meta/campaign/StageMissionText.h"
#include "services/Localization.h"

using namespace stage_mission_text;

namespace {

// Checks how a stage and slot become a finished sentence or a colour. Most line tests use the
// short templates built here, so they pin the filling rules apart from the real wording, while one
// test loads the shipped English file and walks the whole campaign. The mission and challenge
// numbers come from the game's static tables, so changing stage 0 or 2 there changes the expected
// lines. The colour test needs no texts.
services::Localization Texts() {
    services::Localization loc;
    // Keys are numbered from 1 and kinds from 0, so kind 4 reads name_mission_gamePlay_5. The
    // templates have no full stop because the line builder adds it. EXPECT is used since ASSERT
    // cannot return from a function with a result.
    EXPECT_TRUE(loc.LoadText("en", R"({
        "MissionGamePlay/name_mission_gamePlay_1": "Kill {0} in {1} s",
        "MissionGamePlay/name_mission_gamePlay_2": "Kill {0} with {1}",
        "MissionGamePlay/name_mission_gamePlay_3": "No one falls",
        "MissionGamePlay/name_mission_gamePlay_4": "Skill kills {0}",
        "MissionGamePlay/name_mission_gamePlay_4#one": "Skill kill {0}",
        "MissionGamePlay/name_mission_gamePlay_5": "Health {0}%",
        "MissionGamePlay/name_mission_gamePlay_8": "Bring {0}",
        "MissionGamePlay/name_challenge_gamePlay_1": "Damage -{0}%",
        "MissionGamePlay/name_challenge_gamePlay_2": "No healing {0}"
    })"));
    return loc;
}

}  // namespace

TEST(StageMissionText, MissionLinesFillNumbersAndHeroNames) {
    const services::Localization loc = Texts();
    // Stage 0: kinds 1, 2, 7 with first numbers 2, 0, 0 and second numbers 0, 0, 0.
    EXPECT_EQ(MissionLine(loc, 0, 0), "Kill 2 with Voruziri.");
    EXPECT_EQ(MissionLine(loc, 0, 1), "No one falls.");
    // Kind 7 reads its first number as a hero id, whereas kind 1 above takes the hero from its
    // second number and the kill count from its first.
    EXPECT_EQ(MissionLine(loc, 0, 2), "Bring Voruziri.");
    // Stage 2: kinds 0, 3, 4 with first numbers 3, 1, 50 and second numbers 15, 0, 0.
    EXPECT_EQ(MissionLine(loc, 2, 0), "Kill 3 in 15 s.");
    EXPECT_EQ(MissionLine(loc, 2, 1), "Skill kill 1.") << "the count of 1 takes its singular text";
    EXPECT_EQ(MissionLine(loc, 2, 2), "Health 50%.");
    // A stage or slot outside the tables gives an empty line without a full stop.
    EXPECT_EQ(MissionLine(loc, 84, 0), "");
    EXPECT_EQ(MissionLine(loc, 0, 3), "");
}

// The game's own English lines: the rule of kind 6 counts skill uses that must stay below its number.
TEST(StageMissionText, TheGamesLinesSayWhatTheirRulesAsk) {
    services::Localization loc;
    ASSERT_TRUE(loc.LoadFile("English",
                             std::filesystem::path(RAVUDE_TEST_CONTENT_DIR) / "localization/English.json"));
    ASSERT_TRUE(loc.SetLanguage("English"));
    for (int stage = 0; stage < GameManager::kStageCount; ++stage)
        for (int slot = 0; slot < 3; ++slot) {
            const int kind = GameManager::idMission[static_cast<size_t>(stage)][static_cast<size_t>(slot)];
            const int n =
                GameManager::conditionMission[static_cast<size_t>(stage)][static_cast<size_t>(slot)];
            const std::string line = MissionLine(loc, stage, slot);
            // The limit is strict, so a number of 1 allows zero uses and needs wording of its own.
            if (kind == 6) {
                EXPECT_EQ(line,
                          n == 1 ? "Use no skills." : "Use fewer than " + std::to_string(n) + " skills.");
            }
            if (kind == 3 && n == 1) {
                EXPECT_EQ(line, "Defeat 1 enemy with skills.");
            }
            // Checked for all kinds, so a count of 1 beside the plural is caught outside kind 3
            // too.
            EXPECT_EQ(line.find("1 enemies"), std::string::npos) << line;
        }
}

TEST(StageMissionText, ChallengeLinesTakeTheirNumberOnlyWhenTheyHaveOne) {
    const services::Localization loc = Texts();
    // Stage 0: challenge 0 with number 20 on hard, challenge 1 (no argument) on hell.
    EXPECT_EQ(ChallengeLine(loc, 0, 0), "Damage -20%.");
    // The template holds a placeholder on purpose: its survival shows that a challenge without an
    // argument skips the filling.
    EXPECT_EQ(ChallengeLine(loc, 0, 1), "No healing {0}.");
    // Challenges have two slots, hard and hell, where missions have three.
    EXPECT_EQ(ChallengeLine(loc, 0, 2), "");
    EXPECT_EQ(ChallengeLine(loc, -1, 0), "");
}

TEST(StageMissionText, ChallengeColoursFollowTheDifficulty) {
    const engine::Color red{1, 10 / 255.f, 25 / 255.f, 1},
        grey{77 / 255.f, 77 / 255.f, 77 / 255.f, 100 / 255.f};
    struct Case {
        int difficulty;
        engine::Color hard, hell;
        float hardIcon, hellIcon;
    } cases[] = {{0, grey, grey, 0.3f, 0.3f}, {1, red, grey, 1, 0.3f}, {2, red, red, 1, 1}};
    // Slot 0 lights up from difficulty 1 and slot 1 from difficulty 2, so hell shows both in red.
    // Unlit text has an alpha of 100/255, but an unlit icon has 0.3, hence the separate columns.
    for (const Case& c : cases) {
        engine::Color line, icon;
        ASSERT_TRUE(ChallengeColor(c.difficulty, 0, line));
        EXPECT_EQ(line, c.hard) << c.difficulty;
        ASSERT_TRUE(ChallengeColor(c.difficulty, 1, line));
        EXPECT_EQ(line, c.hell) << c.difficulty;
        ASSERT_TRUE(ChallengeIconColor(c.difficulty, 0, icon));
        EXPECT_FLOAT_EQ(icon.a, c.hardIcon);
        ASSERT_TRUE(ChallengeIconColor(c.difficulty, 1, icon));
        EXPECT_FLOAT_EQ(icon.a, c.hellIcon);
    }
    engine::Color untouched;
    // Difficulties run from 0 to 2; a value on either side is refused through the return value.
    EXPECT_FALSE(ChallengeColor(3, 0, untouched));
    EXPECT_FALSE(ChallengeIconColor(-1, 0, untouched));
}
