#include "services/Localization.h"

#include <gtest/gtest.h>

#include "services/TempDir.h"

namespace services {
namespace {

using test::TempDir;
using test::WriteText;

class LocalizationTest : public testing::Test {
protected:
    void SetUp() override {
        WriteText(
            dir / "en.json",
            R"({"UIText/level":"Level {0}","UIText/coins":"{0:n0} coins","Notification/networkProblems":)"
            R"("No connection","UIText/time":"{0:00}:{1:00}"})");
        WriteText(dir / "de.json", R"({"UIText/level":"Stufe {0}","UIText/größe":"Größe ✓"})");
        WriteText(dir / "notes.txt", "not a language");
    }
    TempDir dir;
    Localization texts;
};

TEST_F(LocalizationTest, TextsComeFromTheLanguageThenTheFallbackThenTheKey) {
    ASSERT_TRUE(texts.LoadFolder(dir.Path()).Ok());
    EXPECT_EQ(texts.Languages(), (std::vector<std::string>{"de", "en"}));
    EXPECT_EQ(texts.Language(), "en");
    EXPECT_EQ(texts.Get("UIText/level"), "Level {0}");

    ASSERT_TRUE(texts.SetLanguage("de"));
    EXPECT_EQ(texts.Get("UIText/level"), "Stufe {0}");
    EXPECT_EQ(texts.Get("UIText/größe"), "Größe ✓");
    EXPECT_EQ(texts.Get("Notification/networkProblems"), "No connection");  // missing in de
    EXPECT_EQ(texts.Get("Mission/unknown"), "Mission/unknown");
    EXPECT_TRUE(texts.Has("Notification/networkProblems"));
    EXPECT_FALSE(texts.Has("Mission/unknown"));

    EXPECT_FALSE(texts.SetLanguage("fr"));
    EXPECT_EQ(texts.Language(), "de");
}

TEST_F(LocalizationTest, FormatFillsPlaceholdersOfTheText) {
    ASSERT_TRUE(texts.LoadFolder(dir.Path()).Ok());
    EXPECT_EQ(texts.Format("UIText/level", 12), "Level 12");
    EXPECT_EQ(texts.Format("UIText/coins", 1234567), "1.234.567 coins");
    EXPECT_EQ(texts.Format("UIText/time", 4, 5), "04:05");
    EXPECT_EQ(texts.Format("Missing {0}", 1), "Missing 1");  // the key stands in for its text
    texts.SetLanguage("de");
    EXPECT_EQ(texts.Format("UIText/level", 3), "Stufe 3");
}

TEST_F(LocalizationTest, ABadFileIsReportedAndLoadsNothing) {
    WriteText(dir / "fr.json", R"({"UIText/level":"Niveau {0}","UIText/count":3})");
    WriteText(dir / "es.json", R"({"UIText/level":)");
    Status status = texts.LoadFolder(dir.Path());
    ASSERT_FALSE(status.Ok());
    EXPECT_NE(status.Message().find((dir / "fr.json").string()), std::string::npos) << status.Message();
    EXPECT_NE(status.Message().find("UIText/count"), std::string::npos) << status.Message();
    EXPECT_NE(status.Message().find((dir / "es.json").string()), std::string::npos) << status.Message();
    EXPECT_EQ(texts.Languages(), (std::vector<std::string>{"de", "en"}));  // the good files still load
    EXPECT_FALSE(texts.SetLanguage("fr"));

    // A failed reload keeps what the language held.
    EXPECT_FALSE(texts.LoadText("en", R"(["not", "an", "object"])").Ok());
    EXPECT_EQ(texts.Get("UIText/level"), "Level {0}");
    EXPECT_FALSE(texts.LoadFolder(dir / "missing").Ok());
}

}  // namespace
}  // namespace services
