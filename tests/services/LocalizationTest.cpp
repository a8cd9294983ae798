#include "services/Localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/Log.h"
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
    // Only the fallback language is read at once; the others are reported when first asked for.
    ASSERT_TRUE(texts.LoadFolder(dir.Path()).Ok());
    engine::Log::ClearRecent();
    EXPECT_FALSE(texts.SetLanguage("fr"));
    EXPECT_EQ(texts.Languages(), (std::vector<std::string>{"de", "en"}));  // the good files still load
    std::string log;
    for (const std::string& line : engine::Log::Recent()) log += line + "\n";
    EXPECT_NE(log.find((dir / "fr.json").string()), std::string::npos) << log;
    EXPECT_NE(log.find("UIText/count"), std::string::npos) << log;
    EXPECT_NE(log.find((dir / "es.json").string()), std::string::npos) << log;
    EXPECT_FALSE(texts.SetLanguage("fr"));
    EXPECT_FALSE(texts.HasLanguage("es"));
    EXPECT_EQ(texts.Language(), "en");

    // A failed reload keeps what the language held.
    EXPECT_FALSE(texts.LoadText("en", R"(["not", "an", "object"])").Ok());
    EXPECT_EQ(texts.Get("UIText/level"), "Level {0}");
    EXPECT_FALSE(texts.LoadFolder(dir / "missing").Ok());

    // A bad fallback file is reported by the load itself, with its path.
    WriteText(dir / "en.json", R"({"UIText/level":"Level {0}",})");
    Localization other;
    Status status = other.LoadFolder(dir.Path());
    ASSERT_FALSE(status.Ok());
    EXPECT_NE(status.Message().find((dir / "en.json").string()), std::string::npos) << status.Message();
    EXPECT_TRUE(other.SetLanguage("de"));
}

TEST_F(LocalizationTest, ALanguageIsReadWhenFirstAskedForWithoutTellingTheScreens) {
    int changes = 0;
    texts.SetOnChanged([&changes] { ++changes; });
    ASSERT_TRUE(texts.LoadFolder(dir.Path()).Ok());
    EXPECT_EQ(changes, 1);  // English
    // German is not read yet: what its file holds when first asked for is what shows.
    WriteText(dir / "de.json", R"({"UIText/level":"Ebene {0}"})");
    const std::string* german = texts.Find("de", "UIText/level");
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(*german, "Ebene {0}");
    EXPECT_EQ(changes, 1);  // a look-up in another language changes nothing shown
    EXPECT_EQ(texts.Get("UIText/level"), "Level {0}");
    ASSERT_TRUE(texts.SetLanguage("de"));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(texts.Get("UIText/level"), "Ebene {0}");

    // The language a player already picked is read at once, as the fallback is.
    Localization picked;
    picked.SetFallbackLanguage("en");
    ASSERT_TRUE(picked.LoadFolder(dir.Path()).Ok());
    ASSERT_TRUE(picked.SetLanguage("de"));
    WriteText(dir / "de.json", R"({"UIText/level":"Stufe {0}"})");
    ASSERT_TRUE(picked.LoadFolder(dir.Path()).Ok());  // read again, as it is shown
    EXPECT_EQ(picked.Get("UIText/level"), "Stufe {0}");
}

// What a file of texts may hold: a flat object of texts, read as the JSON says (escapes, a repeated key's
// last text); anything else loads nothing, with a reason naming the key.
TEST(LocalizationText, OnlyAFlatObjectOfTextsLoads) {
    struct Case {
        const char* json;
        const char* failure;  // part of the reason; none: it loads
        const char* key;
        const char* text;  // the text the key then has
    } cases[] = {
        {R"({"a":"A","b":"B"})", nullptr, "b", "B"},
        {R"({})", nullptr, "a", nullptr},
        {R"({"a":"caf\u00e9 \"x\"\n"})", nullptr, "a", "café \"x\"\n"},
        {R"({"a":"first","a":"last"})", nullptr, "a", "last"},
        {R"(  {"a":"A"}  )", nullptr, "a", "A"},
        {R"({"a":"A","b":3})", "the value of \"b\" is not a text", nullptr, nullptr},
        {R"({"a":{"b":"c"}})", "the value of \"a\" is not a text", nullptr, nullptr},
        {R"({"a":["x"]})", "the value of \"a\" is not a text", nullptr, nullptr},
        {R"({"a":null})", "the value of \"a\" is not a text", nullptr, nullptr},
        {R"({"a":true})", "the value of \"a\" is not a text", nullptr, nullptr},
        {R"(["a"])", "expected an object of key: text", nullptr, nullptr},
        {R"("a")", "expected an object of key: text", nullptr, nullptr},
        {R"({"a":"A"} {"b":"B"})", "parse error", nullptr, nullptr},
        {R"({"a":"A")", "parse error", nullptr, nullptr},
        {"", "parse error", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Localization texts;
        ASSERT_TRUE(texts.LoadText("en", R"({"old":"kept"})").Ok());
        Status status = texts.LoadText("en", c.json);
        if (c.failure) {
            ASSERT_FALSE(status.Ok());
            EXPECT_NE(status.Message().find(c.failure), std::string::npos) << status.Message();
            EXPECT_EQ(texts.Get("old"), "kept");  // nothing changed
            continue;
        }
        ASSERT_TRUE(status.Ok()) << status.Message();
        EXPECT_FALSE(texts.Has("old"));  // the language's texts were replaced
        if (c.text)
            EXPECT_EQ(texts.Get(c.key), c.text);
        else
            EXPECT_FALSE(texts.Has(c.key));
    }
}

// What the JSON itself says the table is: its texts by key, or none when it is not a flat object of texts.
using Texts = std::map<std::string, std::string>;
std::optional<Texts> TableOfJson(const std::string& json) {
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    Texts table;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (!it->is_string()) return std::nullopt;
        table[it.key()] = it->get<std::string>();
    }
    return table;
}

// The language holds exactly these texts: each of their keys gives its text, and a table that kept a key
// it should have replaced shows in "old".
void ExpectTexts(const Localization& texts, const Texts& expected, const std::string& language = "en") {
    for (const auto& [key, text] : expected) {
        const std::string* found = texts.Find(language, key);
        ASSERT_NE(found, nullptr) << key;
        EXPECT_EQ(*found, text) << key;
    }
    if (!expected.count("old")) {
        EXPECT_EQ(texts.Find(language, "old"), nullptr);
    }
}

// However a table is written, it reads as its JSON says: escapes, UTF-8 of every length, keys in any order
// or repeated; a text JSON refuses (a broken sequence, a raw control character, an unknown escape) loads
// nothing.
TEST(LocalizationText, EveryTableReadsAsItsJsonSays) {
    const std::string cases[] = {
        R"({"b":"B","a":"A","c":"C","a":"again"})",
        R"({"k":"\" \\ \/ \b \f \n \r \t"})",
        R"({"k":"\u00e9\ud83d\ude00","l":"\u0041"})",
        "{\"k\":\"\xC3\xA9 \xE2\x9C\x93 \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF \xEF\xBF\xBF\"}",
        " \r\n\t{ \"a\" :\t\"A\" ,\n\"b\":\"\" }\n",
        "{\"k\":\"\xC0\xAF\"}",          // an overlong slash
        "{\"k\":\"\xE0\x80\xAF\"}",      // the same, in three bytes
        "{\"k\":\"\xED\xA0\x80\"}",      // a surrogate
        "{\"k\":\"\xF4\x90\x80\x80\"}",  // past U+10FFFF
        "{\"k\":\"\xF5\x80\x80\x80\"}",
        "{\"k\":\"\xC3\"}",  // cut short by the quote
        "{\"k\":\"\xE2\x98\"}",
        "{\"k\":\"\x80\"}",  // a stray continuation
        "{\"k\":\"a\x01\"}",
        "{\"k\":\"a\tb\"}",
        R"({"k":"a\qb"})",
        R"({"k":"a\u00"})",
        R"({"k":"\ud83d"})",
        R"({"a":"A",})",
        R"({"a" "A"})",
        R"({"a":"A")",
        R"({"a":"A"}x)",
        R"({"a":"A","b":{}})",
        "{\"a\":\"A\"}\n\n",
        "\xEF\xBB\xBF{\"a\":\"A\"}",  // a byte order mark before the table
    };
    for (const std::string& json : cases) {
        SCOPED_TRACE(json);
        const std::optional<Texts> expected = TableOfJson(json);
        Localization texts;
        ASSERT_TRUE(texts.LoadText("en", R"({"old":"kept"})").Ok());
        const Status status = texts.LoadText("en", json);
        ASSERT_EQ(status.Ok(), expected.has_value()) << status.Message();
        ExpectTexts(texts, expected ? *expected : Texts{{"old", "kept"}});
    }
}

// Every language the game ships reads as its JSON says.
TEST(LocalizationText, EveryShippedLanguageReadsAsItsJsonSays) {
    size_t languages = 0;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(RAVUDE_TEST_CONTENT_DIR) / "localization")) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::optional<Texts> expected = TableOfJson(text.str());
        ASSERT_TRUE(expected.has_value());
        Localization texts;
        ASSERT_TRUE(texts.LoadText("xx", text.str()).Ok());
        ExpectTexts(texts, *expected, "xx");
        EXPECT_GT(expected->size(), 100u);
        ++languages;
    }
    EXPECT_GE(languages, 2u);
}

}  // namespace
}  // namespace services
