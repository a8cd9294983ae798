// The content the game checks as it starts: its real tables, art table and theme read; a typo in any of
// them (a sub-stat range "lots", an item picture the art table does not hold, a missing table, a row of
// the art table of the wrong kind, a font size of 1e38) is one line naming the file, the entry and the
// field, and the start is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/Log.h"
#include "engine/StartupChecks.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A content folder of links to the real one, with the files a case rewrites (or removes) as copies.
class ContentCopy {
public:
    ContentCopy() {
        dir_ = fs::temp_directory_path() / ("ravude-shipped-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        for (const char* folder : {"tables", "art", "ui"}) {
            fs::create_directories(dir_ / folder);
            for (const auto& entry : fs::directory_iterator(fs::path(RAVUDE_TEST_CONTENT_DIR) / folder))
                fs::create_symlink(entry.path(), dir_ / folder / entry.path().filename());
        }
    }
    ~ContentCopy() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Replaces one file of the copy with the real one's text changed by edit.
    void Edit(const std::string& relative, const std::function<std::string(std::string)>& edit) const {
        const std::string text = ReadFile(fs::path(RAVUDE_TEST_CONTENT_DIR) / relative);
        fs::remove(dir_ / relative);
        std::ofstream(dir_ / relative) << edit(text);
    }
    void Remove(const std::string& relative) const { fs::remove(dir_ / relative); }
    std::string dir() const { return dir_.string(); }

private:
    fs::path dir_;
};

// The text with the first occurrence of from replaced (from must be there).
std::string Replace(std::string text, const std::string& from, const std::string& with) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), with);
}

// The CSV text with cell column of the line that starts with lineStart replaced.
std::string ReplaceCell(std::string text, const std::string& lineStart, size_t column,
                        const std::string& with) {
    size_t at = text.find("\n" + lineStart);
    EXPECT_NE(at, std::string::npos) << lineStart;
    if (at == std::string::npos) return text;
    ++at;
    for (size_t k = 0; k < column; ++k) at = text.find(',', at) + 1;
    return text.replace(at, text.find(',', at) - at, with);
}

TEST(ShippedContent, TheRealContentPassesTheStartChecks) {
    ContentCopy content;
    TestWorld world(content.dir());
    EXPECT_EQ(engine::RunStartupChecks(world.engine()), "");
}

TEST(ShippedContent, ATypoStopsTheStartWithOneLineNamingFileEntryAndField) {
    struct Case {
        const char* label;
        std::function<void(const ContentCopy&)> spoil;
        std::vector<std::string> mentions;
    };
    const Case cases[] = {
        {"a sub-stat range that is not min-max",
         [](const ContentCopy& c) {
             c.Edit("tables/Items.csv",
                    [](std::string t) { return ReplaceCell(t, "0,0,0,0,WpDragonWing,", 16, "lots"); });
         },
         {"tables/Items.csv", "row 1", "'attackSub'", "\"lots\" is not a range"}},
        {"an item picture the art table lacks",
         [](const ContentCopy& c) {
             c.Edit("tables/Items.csv",
                    [](std::string t) { return Replace(t, "WpDragonWing", "WpDragonWimg"); });
         },
         {"tables/Items.csv", "item id 0", "'nameImage'", "ImageItem/WpDragonWimg"}},
        {"a missing table",
         [](const ContentCopy& c) { c.Remove("tables/HeroStats.csv"); },
         {"tables/HeroStats.csv", "cannot be read"}},
        {"a whole number that is not one",
         [](const ContentCopy& c) {
             c.Edit("tables/Skins.csv",
                    [](std::string t) { return Replace(t, "\n0,2,0,30", "\n0,2,zero,30"); });
         },
         {"tables/Skins.csv", "row 1", "'heroID'"}},
        {"an art row kind of the wrong type",
         [](const ContentCopy& c) {
             c.Edit("art/art.json",
                    [](std::string t) { return Replace(t, "\"kind\": \"figure\"", "\"kind\": 5"); });
         },
         {"art/art.json", "entry 'Hero_Voruziri' (pictures[0])", "field 'kind'", "expected a text, found 5"}},
        {"an art colour that is a number",
         [](const ContentCopy& c) {
             c.Edit("art/art.json",
                    [](std::string t) { return Replace(t, "\"color\": \"#D8DEE9\"", "\"color\": 5"); });
         },
         {"art/art.json", "entry 'Hero_Voruziri'", "field 'color'", "#RRGGBB"}},
        {"an art row without an icon",
         [](const ContentCopy& c) {
             c.Edit("art/art.json", [](std::string t) { return Replace(t, "\"icon\": \"swordman\",", ""); });
         },
         {"art/art.json", "entry 'Hero_Voruziri'", "field 'icon'", "missing"}},
        {"an unknown shape",
         [](const ContentCopy& c) {
             c.Edit("art/art.json",
                    [](std::string t) { return Replace(t, "\"shape\": \"round\"", "\"shape\": \"rund\""); });
         },
         {"art/art.json", "entry 'ImageAvatar/ava0'", "field 'shape'", "\"rund\""}},
        {"a scale too large to draw",
         [](const ContentCopy& c) {
             c.Edit("art/art.json",
                    [](std::string t) { return Replace(t, "\"scale\": 1.0", "\"scale\": 1e30"); });
         },
         {"art/art.json", "entry 'Hero_Voruziri'", "field 'scale'", "from 0.05 to 20"}},
        {"a theme font size of 1e38",
         [](const ContentCopy& c) {
             c.Edit("ui/theme.json",
                    [](std::string t) { return Replace(t, "\"title\": 40", "\"title\": 1e38"); });
         },
         {"ui/theme.json", "fonts.title", "from 1 to 400"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ContentCopy content;
        c.spoil(content);
        TestWorld world(content.dir());
        engine::Log::SetQuiet(true);
        const std::string why = engine::RunStartupChecks(world.engine());
        engine::Log::SetQuiet(false);
        EXPECT_EQ(why.find('\n'), std::string::npos) << why;
        for (const std::string& part : c.mentions) EXPECT_NE(why.find(part), std::string::npos) << why;
    }
}

}  // namespace
