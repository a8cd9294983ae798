// The platform's localization behind the engine's texts, and the game's own language files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/automation/VisibleWidgets.h"
#include "engine/render/Fonts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Utf8.h"
#include "services/Platform.h"
#include "services/TempDir.h"
#include "support/TestWorld.h"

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

const char* const kLanguages[] = {"English", "Vietnamese", "Portuguese", "Korean",     "Chinese",
                                  "Russian", "Thai",       "Spanish",    "Indonesian", "German"};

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
    for (const char* language : kLanguages) {
        std::filesystem::path file = folder / (std::string(language) + ".json");
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        Localization texts;
        ASSERT_TRUE(texts.LoadFile(language, file).Ok()) << file;
        nlohmann::json table = nlohmann::json::parse(Read(file));
        for (auto& [key, value] : table.items())
            EXPECT_TRUE(english.contains(key)) << language << ": \"" << key << "\" is not an English key";
    }
}

// The placeholders ("{0}", "{1:n0}") and tags ("<color=#00FF00>") of a text, sorted.
std::vector<std::string> Marks(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size(); ++i) {
        char close = text[i] == '{' ? '}' : text[i] == '<' ? '>' : 0;
        if (!close) continue;
        size_t end = text.find_first_of(std::string(1, close) + text[i], i + 1);
        if (end == std::string::npos || text[end] != close) continue;
        out.push_back(text.substr(i, end - i + 1));
        i = end;
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Every language holds every English text, in English's order, none empty, each with the placeholders
// and tags of its English text (a lost "{0}" shows a player a hole, a broken tag shows the tag).
TEST(PlatformTexts, EveryLanguageHasEveryEnglishTextWithItsPlaceholdersInEnglishOrder) {
    const std::filesystem::path folder = std::filesystem::path(RAVUDE_TEST_CONTENT_DIR) / "localization";
    nlohmann::ordered_json english = nlohmann::ordered_json::parse(Read(folder / "English.json"));
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        nlohmann::ordered_json table =
            nlohmann::ordered_json::parse(Read(folder / (std::string(language) + ".json")));
        ASSERT_EQ(table.size(), english.size());
        auto it = table.begin();
        for (auto& [key, text] : english.items()) {
            ASSERT_EQ(it.key(), key) << "not in English's order";
            const std::string translated = it.value().get<std::string>();
            EXPECT_FALSE(translated.empty()) << key;
            EXPECT_EQ(Marks(translated), Marks(text.get<std::string>())) << key << ": " << translated;
            ++it;
        }
    }
}

void CollectTexts(const nlohmann::json& node, std::string& out) {
    if (node.is_object()) {
        for (auto& [key, value] : node.items()) {
            if (key == "text" && value.is_string())
                out += value.get<std::string>();
            else
                CollectTexts(value, out);
        }
    } else if (node.is_array()) {
        for (const nlohmann::json& item : node) CollectTexts(item, out);
    }
}

// The font each language draws with has a glyph for every character of its texts: Korean, Chinese and
// Thai their own fonts (which the renderer picks with the language), the others DejaVu Sans. The language
// list writes each language's name in its own script, and reads so in every language.
TEST(PlatformTexts, EveryLanguageDrawsWithAFontThatHasEveryCharacterOfItsTexts) {
    std::string languageNames;
    CollectTexts(nlohmann::json::parse(
                     Read(std::filesystem::path(RAVUDE_TEST_CONTENT_DIR) / "uigp" / "systemLanguage.json")),
                 languageNames);
    ASSERT_NE(languageNames.find("한국어"), std::string::npos);
    TestWorld w;
    Platform& platform = w.engine().Module<Platform>();
    engine::Fonts& fonts = w.engine().Module<engine::Fonts>();
    ASSERT_TRUE(fonts.available());
    const std::filesystem::path folder = std::filesystem::path(RAVUDE_TEST_CONTENT_DIR) / "localization";
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(platform.localization().SetLanguage(language));
        const bool own = std::string(language) == "Korean" || std::string(language) == "Chinese" ||
                         std::string(language) == "Thai";
        if (own)
            EXPECT_NE(fonts.face(), engine::Fonts::DefaultFace());
        else
            EXPECT_EQ(fonts.face(), engine::Fonts::DefaultFace());
        nlohmann::json table = nlohmann::json::parse(Read(folder / (std::string(language) + ".json")));
        std::string all = languageNames;
        for (auto& [key, text] : table.items()) all += text.get<std::string>();
        std::u32string missing = fonts.MissingGlyphs(all);
        std::string shown;
        for (char32_t c : missing) shown += engine::utf8::Encode(c);
        EXPECT_TRUE(missing.empty()) << "no glyph in " << fonts.face() << " for: " << shown
                                     << " (run content/tools/make_fonts.py)";
    }
    ASSERT_TRUE(platform.localization().SetLanguage("English"));
    EXPECT_EQ(fonts.face(), engine::Fonts::DefaultFace());
}

TEST(PlatformTexts, TheKitGalleryShowsItsWidgetsByTheirEnglishLabels) {
    engine::Log::SetQuiet(true);
    TestWorld w;
    w.engine().Module<Platform>();
    ASSERT_TRUE(w.LoadScene("UiKitGallery"));
    w.Frames(60);  // the counters count up
    std::vector<engine::VisibleWidget> widgets = engine::FindVisibleWidgets(w.engine());
    auto find = [&](const std::string& label) -> const engine::VisibleWidget* {
        for (auto& v : widgets)
            if (v.label() == label) return &v;
        return nullptr;
    };
    for (const char* label : {"Start", "Cancel", "Heroes", "Items", "Pets", "Music"})
        EXPECT_NE(find(label), nullptr) << label;
    // The tabs are one group: the first is on.
    ASSERT_NE(find("Heroes"), nullptr);
    EXPECT_TRUE(dynamic_cast<engine::Toggle*>(find("Heroes")->widget)->isOn());
    EXPECT_FALSE(dynamic_cast<engine::Toggle*>(find("Items")->widget)->isOn());
    // The scroll list shows the cells inside its viewport, not the one below it.
    int upgrades = 0;
    for (auto& v : widgets) upgrades += v.label() == "Upgrade";
    EXPECT_EQ(upgrades, 5);
    // The counters have reached their values, with thousands dots.
    engine::GameObject* score = w.engine().Find("Canvas/Screen/Content/Score");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->GetComponent<engine::Text>()->DisplayedText(), "98.765");
    engine::Log::SetQuiet(false);
}

}  // namespace
}  // namespace services
