// The platform's localization behind the engine's texts, and the game's own language files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/Platform.h"
#include "services/TempDir.h"

namespace services {
namespace {

using test::TempDir;
using test::WriteText;

TEST(PlatformTexts, TextsByKeyFollowTheLanguageAndFallBackToEnglishKeyByKey) {
    engine::Log::SetQuiet(true);
    TempDir content;
    std::filesystem::create_directories(content / "localization");
    WriteText(content / "localization/English.json",
              R"({"UIText/txt_start": "Start", "UIText/coins": "{0} coins"})");
    WriteText(content / "localization/German.json", R"({"UIText/txt_start": "Los"})");
    engine::EngineOptions o;
    o.contentDir = content.Path().string();
    o.dataDir = (content / "data").string();
    engine::Engine e(o);
    Platform& platform = e.Module<Platform>();
    EXPECT_EQ(platform.localization().Language(), "English");

    engine::GameObject* go = e.CreateGameObject("Label");
    engine::EnsureRectTransform(go);
    auto* start = go->AddComponent<engine::Text>();
    start->SetKey("UIText/txt_start");
    auto* coins = e.CreateGameObject("Coins")->AddComponent<engine::Text>();
    coins->SetKey("UIText/coins", {"1.250"});
    EXPECT_EQ(start->DisplayedText(), "Start");
    EXPECT_EQ(coins->DisplayedText(), "1.250 coins");

    ASSERT_TRUE(platform.localization().SetLanguage("German"));
    EXPECT_EQ(start->DisplayedText(), "Los");
    EXPECT_EQ(coins->DisplayedText(), "1.250 coins");  // not written in German yet
    engine::Log::SetQuiet(false);
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Every language the settings list has a file of texts; other languages hold only keys English has.
TEST(PlatformTexts, EveryListedLanguageHasATextFileWithEnglishKeysOnly) {
    const std::filesystem::path folder = std::filesystem::path(RAVUDE_TEST_CONTENT_DIR) / "localization";
    nlohmann::json english = nlohmann::json::parse(Read(folder / "English.json"));
    ASSERT_TRUE(english.is_object());
    EXPECT_FALSE(english.empty());
    for (const char* language : {"English", "Vietnamese", "Portuguese", "Korean", "Chinese", "Russian", "Thai",
                                 "Spanish", "Indonesian", "German"}) {
        std::filesystem::path file = folder / (std::string(language) + ".json");
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        Localization texts;
        ASSERT_TRUE(texts.LoadFile(language, file).Ok()) << file;
        nlohmann::json table = nlohmann::json::parse(Read(file));
        for (auto& [key, value] : table.items())
            EXPECT_TRUE(english.contains(key)) << language << ": \"" << key << "\" is not an English key";
    }
}

}  // namespace
}  // namespace services
