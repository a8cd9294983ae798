// The table of the languages' own fonts, and the platform drawing each language with its font.
#include "services/LocalizationFonts.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Fonts.h"
#include "services/Platform.h"
#include "services/TempDir.h"

namespace services {
namespace {

using test::TempDir;
using test::WriteText;

// A real font is needed because the tests ask for glyphs and widths. Each test copies it into its
// own temporary folder, where a table can name it by a relative path.
const std::filesystem::path kThaiFont =
    std::filesystem::path(RAVUDE_TEST_CONTENT_DIR) / "fonts" / "NotoSansThai-Game.ttf";

// One LocalizationFonts first takes a good table and then a series of bad ones. Each failed Load
// must name the table's path and the reason, and must keep the Thai entry loaded before.
TEST(LocalizationFonts, BadTablesAreReportedWithTheirPathAndLeaveWhatWasLoaded) {
    TempDir dir;
    std::filesystem::copy_file(kThaiFont, dir / "Thai.ttf");
    WriteText(dir / "good.json", R"({"Thai": {"file": "Thai.ttf", "script": "Thai"}})");
    LocalizationFonts fonts;
    ASSERT_TRUE(fonts.Load(dir / "good.json").Ok());
    ASSERT_NE(fonts.For("Thai"), nullptr);
    // The table says only "Thai.ttf"; the entry holds that name joined to the folder of the table.
    EXPECT_EQ(fonts.For("Thai")->file, (dir / "Thai.ttf").string());
    EXPECT_EQ(fonts.For("Thai")->script, "Thai");
    EXPECT_EQ(fonts.For("German"), nullptr);

    struct Case {
        const char* name;
        const char* json;
        const char* says;
    };
    const Case cases[] = {
        {"not JSON", "{", "not a JSON object"},
        {"no file named", R"({"Korean": {"script": "Hang"}})", "names no file"},
        {"a file that is not there", R"({"Korean": {"file": "Korean.otf"}})", "no font"},
        {"a file outside the folder", R"({"Korean": {"file": "../Thai.ttf"}})", "outside its folder"},
        {"an absolute file", R"({"Korean": {"file": "/usr/share/fonts/x.ttf"}})", "outside its folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same file is overwritten in each round, so each message can be checked against one
        // path.
        WriteText(dir / "bad.json", c.json);
        Status s = fonts.Load(dir / "bad.json");
        ASSERT_FALSE(s.Ok());
        EXPECT_NE(s.Message().find((dir / "bad.json").string()), std::string::npos) << s.Message();
        EXPECT_NE(s.Message().find(c.says), std::string::npos) << s.Message();
        EXPECT_NE(fonts.For("Thai"), nullptr);  // the good table stays
    }
    // No step writes this file, so a table that cannot be read must also come back as a failed
    // status.
    EXPECT_FALSE(fonts.Load(dir / "missing.json").Ok());
}

// Builds a small content folder with three languages and a font table naming only Thai, then
// switches languages through the platform and watches which face the engine's Fonts uses. The
// files must be in place before the engine and Platform are created, since the first checks
// already rely on them.
TEST(LocalizationFonts, ThePlatformDrawsEachLanguageWithItsFont) {
    engine::Log::SetQuiet(true);
    TempDir content;
    std::filesystem::create_directories(content / "localization");
    std::filesystem::create_directories(content / "fonts");
    WriteText(content / "localization/English.json", R"({"UIText/ok": "OK"})");
    WriteText(content / "localization/Thai.json", R"({"UIText/ok": "ตกลง"})");
    WriteText(content / "localization/German.json", R"({"UIText/ok": "OK"})");
    std::filesystem::copy_file(kThaiFont, content / "fonts/Thai.ttf");
    WriteText(content / "fonts/fonts.json", R"({"Thai": {"file": "Thai.ttf", "script": "Thai"}})");
    engine::EngineOptions o;
    o.headless = true;
    o.contentDir = content.Path().string();
    o.dataDir = (content / "data").string();
    engine::Engine e(o);
    Platform& platform = e.Module<Platform>();
    engine::Fonts& fonts = e.Module<engine::Fonts>();
    // No language has been picked yet and Thai is the only one with a font of its own, so the
    // default face is in use.
    EXPECT_EQ(fonts.face(), engine::Fonts::DefaultFace());
    // DejaVu has no Thai; the Thai font lends its letters to every language (a name in its own script).
    EXPECT_TRUE(fonts.MissingGlyphs("ตกลง OK").empty());
    // Only the three Korean letters come back, in text order: neither the Thai letters nor the
    // space count as missing.
    EXPECT_EQ(fonts.MissingGlyphs("ตกลง 한국어"), U"한국어");

    ASSERT_TRUE(platform.localization().SetLanguage("Thai"));
    EXPECT_EQ(fonts.face(), (content / "fonts/Thai.ttf").string());
    EXPECT_TRUE(fonts.MissingGlyphs("ตกลง OK 12").empty());

    // German has no entry in the table, so leaving Thai must bring the default face back, while
    // the Thai letters can still be drawn.
    ASSERT_TRUE(platform.localization().SetLanguage("German"));
    EXPECT_EQ(fonts.face(), engine::Fonts::DefaultFace());
    EXPECT_TRUE(fonts.MissingGlyphs("ตกลง").empty());

    // A lent font that cannot be opened is passed over.
    fonts.SetExtraFaces(
        {{(content / "fonts/none.ttf").string(), ""}, {(content / "fonts/Thai.ttf").string(), "Thai"}});
    EXPECT_TRUE(fonts.MissingGlyphs("ตกลง").empty());
    // Having a glyph is not enough: the text must also measure wider than zero, although the first
    // face in the list could not be opened.
    EXPECT_GT(fonts.Width("ตกลง", 16), 0.0f);
    engine::Log::SetQuiet(false);
}

}  // namespace
}  // namespace services
