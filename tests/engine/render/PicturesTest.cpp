/*
 * Follows picture names from the art table to pixels on the screen. The first half shares a
 * fixture with a world, a camera and a known background: a test places sprites, figures or
 * scenery, saves a screenshot, loads it back and counts or probes its pixels, while the recent log
 * tells which names were not found. The second half writes throwaway content folders and reads the
 * same row in two ways, from a table file and through AddRow, and requires the same row or the
 * same refusal from both.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <tuple>

#include "engine/Log.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/render/Burst.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawCollector.h"
#include "engine/render/LaneBackground.h"
#include "engine/render/PictureBook.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

using engine::Color;
using engine::PictureBook;
using engine::PixelImage;

namespace {

// Counts matching lines, not matches, so a line holding the text twice counts once. It sees
// whatever the recent log still holds, which is why the callers that count lines start from a
// cleared log.
int LogLinesWith(const std::string& part) {
    int n = 0;
    for (const std::string& line : engine::Log::Recent())
        if (line.find(part) != std::string::npos) ++n;
    return n;
}

// One column of a CSV table of the repository's content.
std::vector<std::string> Column(const std::string& table, const std::string& column) {
    // Cells are split at bare commas, with no regard to quotes, so this suits tables whose cells
    // hold no commas. A file that cannot be opened gives an empty result instead of an error; the
    // count of names at the end of the calling test guards against that.
    std::ifstream in(std::string(RAVUDE_TEST_CONTENT_DIR) + "/tables/" + table);
    std::string line;
    std::getline(in, line);
    std::vector<std::string> header;
    std::stringstream hs(line);
    for (std::string cell; std::getline(hs, cell, ',');) header.push_back(cell);
    // A column the header lacks gives the header's length here, a position that no row as wide as
    // the header reaches, so the result is empty.
    size_t at = std::find(header.begin(), header.end(), column) - header.begin();
    std::vector<std::string> out;
    while (std::getline(in, line)) {
        std::stringstream ls(line);
        std::string cell;
        for (size_t i = 0; std::getline(ls, cell, ','); ++i)
            if (i == at) out.push_back(cell);
    }
    return out;
}

// The fixture's world lives for one test, and what a test places in it stays visible to its later
// shots until it is hidden or destroyed.
class Pictures : public ::testing::Test {
protected:
    void SetUp() override {
        // Takes away the variables that name the desktop's display, so that the shots do not hang
        // on the session the tests are started from. The change holds for the whole process and is
        // not undone after the test.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        engine::GameObject* cam = world_.Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        camera_ = cam->AddComponent<engine::Camera>();
        // Half the height of the view in world units. On the 1280 by 720 screen, 4 units fill 720
        // pixels, so a unit is 180 pixels; the probe positions and pixel counts of the tests below
        // rest on this.
        camera_->orthographicSize = 2;
        camera_->backgroundColor = background_;
        // Cleared last, so that lines logged while the world and camera were set up do not count
        // in a test.
        engine::Log::ClearRecent();
    }

    PictureBook& book() { return world_.engine().Module<PictureBook>(); }

    // Renders the world as it stands, without running a frame first, so a change made by the test
    // shows in the next shot and no time passes between two shots. The picture goes through a file
    // and back. When loading fails, the expectation reports it and an empty image is returned, in
    // which Drawn finds nothing.
    PixelImage Shot() {
        // A new number for each shot keeps the earlier files in place.
        std::string path = world_.dataDir() + "/shot" + std::to_string(shots_++) + ".png";
        EXPECT_TRUE(world_.engine().Module<engine::Renderer>().SaveScreenshot(path));
        std::optional<PixelImage> img = PixelImage::Load(path);
        EXPECT_TRUE(img.has_value());
        return img ? *img : PixelImage{};
    }

    // Pixels that are not the background.
    int Drawn(const PixelImage& img) const {
        int n = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                Color c = img.Pixel(x, y);
                // The three channel differences are added and held against 0.05, about 13 steps of
                // 255 in all. The margin absorbs rounding to bytes: a background blue of 0.12 is
                // 30.6 steps, stored as 31 it is off by less than 0.002.
                if (std::fabs(c.r - background_.r) + std::fabs(c.g - background_.g) +
                        std::fabs(c.b - background_.b) >
                    0.05f)
                    ++n;
            }
        return n;
    }

    // Compares colour bytes and leaves alpha out. The differences of the three channels must add
    // up to more than 24: a pixel going from 100 to 108 in all three gives exactly 24 and does not
    // count, one more step in a single channel does. The loop stops at the end of the shorter
    // image, so an empty image differs from nothing.
    static int Differing(const PixelImage& a, const PixelImage& b) {
        int n = 0;
        for (size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4)
            if (std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) +
                    std::abs(a.rgba[i + 2] - b.rgba[i + 2]) >
                24)
                ++n;
        return n;
    }

    // Places a sprite without moving it, so it appears in the middle of the view. The default 2 by
    // 2 units cover 360 by 360 pixels with the fixture's camera.
    engine::SpriteRenderer* Sprite(const std::string& name, engine::Vector2 size = {2, 2}) {
        auto* s = world_.Create("Sprite")->AddComponent<engine::SpriteRenderer>();
        s->SetSprite(name);
        s->SetSize(size);
        return s;
    }

    TestWorld world_;
    engine::Camera* camera_ = nullptr;
    // Shared by the camera, which clears to it, and by Drawn, which tells drawn pixels from it; a
    // test that changed the camera's colour alone would make Drawn count the whole screen.
    Color background_{0.1f, 0.1f, 0.12f, 1};
    int shots_ = 0;
};

// Looks names up without drawing: a plain row, an elite derived from another row, a background
// stage that leads to a map, and the prefixes the book answers for.
TEST_F(Pictures, NamesResolveByRowByEliteAndByBackgroundStage) {
    const engine::PictureInfo* slime = book().Find("Slime");
    ASSERT_NE(slime, nullptr);
    EXPECT_EQ(slime->kind, "figure");

    // An elite is its kind's figure, larger and in another shade.
    const engine::PictureInfo* plain = book().Find("ChuotBun");
    const engine::PictureInfo* elite = book().Find("Elite@ChuotBun");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(elite, nullptr);
    EXPECT_EQ(elite->icon, plain->icon);
    EXPECT_GT(elite->scale, plain->scale);
    EXPECT_FALSE(elite->color == plain->color);
    // The prefix alone does not make a picture: without a row for the base name there is no elite
    // either.
    EXPECT_EQ(book().Find("Elite@Nobody"), nullptr);

    // Backgrounds: twelve stages a map, the later maps by their shared numbers.
    struct Case {
        const char* name;
        int map;
    };
    // The map is the stage divided by twelve, rounded down: 11 is the last stage of map 0 and 12
    // the first of map 1, 35 / 12 gives 2, 59 / 12 gives 4 and 60 / 12 gives 5. A negative stage
    // is expected to land on map 0 rather than to be refused.
    const Case cases[] = {{"BgGP/0", 0},  {"BgGP/11", 0}, {"BgGP/12", 1}, {"BgGP/35", 2},
                          {"BgGP/59", 4}, {"BgGP/60", 5}, {"BgGP/72", 6}, {"BgGP/-4", 0}};
    for (const Case& c : cases) {
        const engine::PictureInfo* bg = book().Find(c.name);
        ASSERT_NE(bg, nullptr) << c.name;
        EXPECT_EQ(bg->title, book().Find("Map/" + std::to_string(c.map))->title) << c.name;
        EXPECT_EQ(bg->colors.size(), 6u) << c.name;
    }
    // The part after the slash must be a number as a whole. "1x" is there because a parser that
    // stops at the first letter would read it as stage 1.
    for (const char* bad : {"BgGP/", "BgGP/x1", "BgGP/1x"}) EXPECT_EQ(book().Find(bad), nullptr) << bad;

    // Names of the book's groups are its own even when missing; other widget sprites are not.
    EXPECT_TRUE(book().Claims("ImageItem/NoSuchItem"));
    EXPECT_TRUE(book().Claims("IconHero/iconHero-3"));
    EXPECT_FALSE(book().Claims("UI/clipred"));
    EXPECT_FALSE(book().Claims("plain"));
}

// Gathers names from fixed lists, CSV tables, unit templates and the sprite fields of the content
// files, then looks all of them up in one pass. Failures are collected in a list, so a single run
// names all the gaps instead of stopping at the first.
TEST_F(Pictures, EveryNameTheGameShowsHasAPictureAndItsIconFile) {
    std::vector<std::string> names = {
        "Hero_Voruziri", "Hero_Millia", "Hero_Galah", "Hero_Katerine", "Hero_Kazel", "Hero_Piwi",
        "Hero_Ginji",    "Hero_Zod",    "Hero_Brad",  "Hero_DireDice", "Hero_Zena",  "Hero_Kritcat",
        "Hero_Genling",  "Hero_Simon",  "Hero_Azula", "Hero_Genji",    "Hero_Chiu",  "Hero_Wuku"};
    for (int h = 0; h < 18; ++h) {
        std::string id = std::to_string(h);
        for (std::string n : {"IconHero/iconHero-" + id, "ImageAvatar/ava" + id, "ImageSoulRavude/" + id,
                              "ButtonAttack/BtnAtk-" + id})
            names.push_back(n);
        // Six skills a hero, numbered straight through: hero 0 has 0 to 5, hero 17 has 102 to 107.
        for (int s = 0; s < 6; ++s) names.push_back("IconSkill/" + std::to_string(h * 6 + s));
    }
    for (const std::string& n : Column("Items.csv", "nameImage")) names.push_back("ImageItem/" + n);
    for (const std::string& n : Column("MonsterStats.csv", "nameEnemy")) names.push_back(n);
    std::vector<int> materials;
    for (int k = 0; k < 106; ++k) materials.push_back(k);
    for (int k : {150, 151, 152, 300, 2000, 2001, 3000, 3001, 3002, 3006, 3007}) materials.push_back(k);
    for (int k = 1000; k <= 1015; ++k) materials.push_back(k);
    for (int k : materials) names.push_back("ImageMaterial/Material" + std::to_string(k));
    for (int k = 0; k < 6; ++k) names.push_back("Rune/Rune" + std::to_string(k));
    // Seven maps of twelve stages: 84 names, the last of them stage 83 on map 6.
    for (int k = 0; k < 84; ++k) names.push_back("BgGP/" + std::to_string(k));

    // Every unit template of the content is drawn as its figure.
    namespace fs = std::filesystem;
    const fs::path units = fs::path(RAVUDE_TEST_CONTENT_DIR) / "units";
    for (const auto& file : fs::recursive_directory_iterator(units)) {
        if (file.path().extension() != ".json") continue;
        // Turns a file into the path its template is loaded by: relative to the units folder,
        // without extension and with forward slashes on any platform, so units/a/B.json becomes
        // "units/a/B".
        std::string path = "units/" + fs::relative(file.path(), units).replace_extension().generic_string();
        engine::GameObject* t = world_.resources().LoadTemplate(path);
        // Files that give no template, and below those without a figure or skeleton data, have no
        // picture to ask for and are passed over.
        if (!t) continue;
        auto* figure = t->GetComponentInChildren<engine::SkeletonAnimation>(true);
        if (!figure || !figure->skeletonData()) continue;
        // Skeleton data that names no figure is looked up by the name of its template.
        names.push_back(figure->skeletonData()->figure().empty() ? t->name()
                                                                 : figure->skeletonData()->figure());
    }
    // And every sprite the game's objects and the UI kit's icons name (other screen widgets' sprites keep
    // their widgets' look).
    for (const auto& file : fs::recursive_directory_iterator(RAVUDE_TEST_CONTENT_DIR)) {
        // The filter works on the text of the path: files under /content/ui/ are left out unless
        // they lie in its kit folder. It therefore depends on the content folder being called
        // "content"; under another name the UI files would be searched too.
        const std::string where = file.path().generic_string();
        if (file.path().extension() != ".json" || (where.find("/content/ui/") != std::string::npos &&
                                                   where.find("/content/ui/kit/") == std::string::npos))
            continue;
        std::ifstream in(file.path());
        std::stringstream text;
        text << in.rdbuf();
        std::string body = text.str();
        // Searches the raw text for the key instead of walking the JSON document, so a sprite
        // field is found at whatever depth it is nested.
        for (size_t at = body.find("\"sprite\""); at != std::string::npos;
             at = body.find("\"sprite\"", at + 1)) {
            // The value lies between the first quote after the key's colon and the quote that
            // follows. In "sprite": "Slime" these two enclose Slime, and the length close - open -
            // 1 leaves both quotes out. Escaped quotes inside a name are not handled.
            size_t open = body.find('"', body.find(':', at) + 1), close = body.find('"', open + 1);
            if (open == std::string::npos || close == std::string::npos) continue;
            // Widget sprites of other groups ("UI/clipred") keep their widget's look.
            std::string sprite = body.substr(open + 1, close - open - 1);
            // A name without a slash is always checked. A name with one is checked when the book
            // claims its group, even if the row is missing, which is the very case this test has
            // to catch.
            if (sprite.find('/') == std::string::npos || book().Claims(sprite)) names.push_back(sprite);
        }
    }

    std::vector<std::string> missing;
    for (const std::string& n : names) {
        const engine::PictureInfo* p = book().Find(n);
        if (!p) {
            missing.push_back(n);
            continue;
        }
        // A row can exist while its drawing does not, so the icon is checked apart from the row
        // and reported with the name that needs it.
        if (book().IconSvg(p->icon).empty()) missing.push_back(n + " (icon " + p->icon + ")");
        // Scenery is listed by bare icon name and needs two things: a far entry "hill" takes both
        // a row "Prop/hill" and a drawing for "hill". The props below follow the same rule.
        for (const std::string& icon : p->far) {
            if (!book().Has("Prop/" + icon) || book().IconSvg(icon).empty())
                missing.push_back(n + " far " + icon);
        }
        for (const std::string& icon : p->props)
            if (!book().Has("Prop/" + icon) || book().IconSvg(icon).empty())
                missing.push_back(n + " prop " + icon);
    }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
    // Guards against sources that silently give nothing, since an empty list would have no gaps
    // either. The names written out above come to 421 (18 heroes, 180 pictures that go with them,
    // 133 materials, 6 runes, 84 backgrounds), so at least 280 more must come from the content
    // files, repeats included.
    EXPECT_GT(names.size(), 700u);
}

// Draws one figure in eight animations and compares the shots pair by pair, then changes the
// facing and the skin one at a time, so that a difference between two shots can come from that
// change alone.
TEST_F(Pictures, EachPoseDrawsTheFigureDifferentlyAndSkinsRecolourIt) {
    engine::SkeletonData data;
    struct Pose {
        const char* animation;
        float duration;
        bool loop;
    };
    const Pose poses[] = {{"idle", 1.6f, true},       {"run", 0.5f, true},    {"attack", 0.6f, false},
                          {"skill", 0.9f, false},     {"hit1", 0.3f, false},  {"kk", 1.0f, true},
                          {"die_front", 0.6f, false}, {"victory", 1.2f, true}};
    for (const Pose& p : poses) data.AddAnimation(p.animation, p.duration, p.loop);
    data.AddSkin("set 1");
    data.AddSkin("set 3", Color{0.6f, 0.8f, 1, 1});
    engine::GameObject* unit = world_.Create("Slime");
    unit->transform()->SetPosition({0, -1, 0});
    auto* anim = unit->AddComponent<engine::SkeletonAnimation>();
    // Leaves the animation's clock to the Update calls of this test, so each shot shows a chosen
    // moment.
    anim->SetManualUpdate(true);
    anim->SetSkeletonData(&data);

    std::vector<PixelImage> shots;
    for (const Pose& p : poses) {
        anim->SetAnimation(0, p.animation, p.loop);
        // Stops 40 percent into the animation, for example 0.64 seconds into the 1.6 of "idle" and
        // 0.24 into the 0.6 of "attack". The ones that do not loop are then still under way rather
        // than resting at their end.
        anim->Update(p.duration * 0.4f);
        shots.push_back(Shot());
        EXPECT_GT(Drawn(shots.back()), 2000) << p.animation << " draws the figure";
    }
    // Eight poses make 28 pairs. Comparing neighbours alone would miss two poses further apart in
    // the list that look the same.
    for (size_t a = 0; a < shots.size(); ++a)
        for (size_t b = a + 1; b < shots.size(); ++b)
            EXPECT_GT(Differing(shots[a], shots[b]), 300)
                << poses[a].animation << " and " << poses[b].animation;

    // The figure faces where the skeleton does.
    anim->SetAnimation(0, "idle", true);
    // A step of zero puts the figure at the start of "idle", and no time passes before the flipped
    // shot, so the facing is all that differs between the two.
    anim->Update(0);
    PixelImage right = Shot();
    anim->SetFlipX(true);
    EXPECT_GT(Differing(right, Shot()), 300);
    // Turned back before the skins are compared, so both skin shots face the same way.
    anim->SetFlipX(false);

    ASSERT_TRUE(anim->SetSkin("set 1"));
    PixelImage first = Shot();
    ASSERT_TRUE(anim->SetSkin("set 3"));
    // The second skin was added with a colour of its own and the first without one, so the
    // recolouring has to reach a large part of the figure, more than 1000 pixels.
    EXPECT_GT(Differing(first, Shot()), 1000);
    EXPECT_EQ(LogLinesWith("no picture named"), 0);
}

// Lets the first row of each kind stand for that kind, then draws two lane backgrounds and checks
// their skies against the colours in their rows.
TEST_F(Pictures, EveryKindOfPictureDraws) {
    for (const char* kind : {"figure", "hero", "avatar", "soul", "button", "skill", "item", "material",
                             "currency", "status", "rune", "drop", "projectile", "effect", "prop", "ui"}) {
        std::vector<const engine::PictureInfo*> rows = book().OfKind(kind);
        // Must hold before the first row is taken: front() of an empty list is undefined.
        ASSERT_FALSE(rows.empty()) << kind;
        engine::SpriteRenderer* s = Sprite(rows.front()->name);
        EXPECT_GT(Drawn(Shot()), 3000) << kind << " (" << rows.front()->name << ")";
        // Hidden before the next kind is drawn. Left visible, this sprite would satisfy the pixel
        // count of a later kind that draws nothing at all.
        s->gameObject()->SetActive(false);
    }

    // Scenes: the sky at the top of a tall view is the map's own.
    camera_->orthographicSize = 5;
    auto* bg = world_.Create("Background")->AddComponent<engine::LaneBackground>();
    bg->SetLane(0.5f, -1.5f);
    std::vector<Color> skies;
    for (const char* name : {"BgGP/30", "BgGP/72"}) {
        bg->SetBackground(name);
        PixelImage img = Shot();
        // The middle of the third pixel row from the top, which lies close to the upper end of the
        // sky.
        Color sky = img.Pixel(img.width / 2, 2);
        // Between the sky's top and horizon colours, nearer its top.
        Color top = book().Find(name)->colors[0], low = book().Find(name)->colors[1];
        // Sums of the distances to both colours over the three channels. A single channel may be
        // equal in both and decide nothing, so nearness is judged on the sums.
        float toTop = 0, toLow = 0;
        for (auto [v, a, b] :
             {std::tuple{sky.r, top.r, low.r}, {sky.g, top.g, low.g}, {sky.b, top.b, low.b}}) {
            // Either colour may be the brighter one in a channel, so the range is built with min
            // and max. With 0.2 at the top and 0.6 at the horizon, values from 0.17 to 0.63 pass.
            EXPECT_GE(v, std::min(a, b) - 0.03f) << name;
            EXPECT_LE(v, std::max(a, b) + 0.03f) << name;
            toTop += std::fabs(v - a);
            toLow += std::fabs(v - b);
        }
        EXPECT_LT(toTop, toLow) << name;
        skies.push_back(sky);
    }
    // The two skies count as the same when red and blue both lie within 0.05 of each other; a
    // clear difference in one of the two is enough. Green is not looked at.
    EXPECT_FALSE(std::fabs(skies[0].r - skies[1].r) < 0.05f && std::fabs(skies[0].b - skies[1].b) < 0.05f);
    EXPECT_EQ(LogLinesWith("no picture named"), 0);
}

// Adds rows one after another to the same book and compares each refusal with the words expected
// in it. A refused row must leave no trace in the table, and a row already there must stay as it
// was.
TEST_F(Pictures, ARowThatCameWithDownloadedContentJoinsTheTableOnlyWhenItReads) {
    const std::string row =
        R"({"name": "Loading/loadingX", "kind": "scene", "icon": "pine-tree", "color": "#5FA8E0"})";
    // If the table had this name from the start, the "taken" case would be refused as a duplicate.
    ASSERT_FALSE(book().Has("Loading/loadingX"));
    struct Case {
        const char* what;
        std::string json;
        const char* refusal;  // part of the reason; empty: taken
    };
    // The order matters: "taken" puts the row into the book, and the case after it offers the same
    // row again to be refused for its name.
    const Case cases[] = {
        {"not JSON", "{name", "JSON object"},
        {"no icon", R"({"name": "Loading/loadingY"})", "icon"},
        {"unknown field", R"({"name": "Loading/loadingY", "icon": "pine-tree", "script": "x"})",
         "unknown field"},
        {"taken", row, ""},
        {"a name the table has", row, "exists already"},
        {"a name of the art table", R"({"name": "Currency/Gold", "icon": "pine-tree"})", "exists already"},
        {"a flag without its colours", R"({"name": "Flags/ZZ", "kind": "flag", "bands": "vertical"})",
         "colors"},
        {"stripes neither way", R"({"name": "Flags/ZZ", "bands": "diagonal", "colors": ["#FFFFFF"]})",
         "horizontal"},
        {"marks on an icon", R"({"name": "Loading/loadingY", "icon": "pine-tree", "marks": []})",
         "only a flag"},
        {"a mark out of the flag",
         R"({"name": "Flags/ZZ", "bands": "vertical", "colors": ["#FFFFFF"],
             "marks": [{"shape": "disc", "color": "#000000", "box": [0.2, 0.2, 1.4, 0.8]}]})",
         "fractions"},
        {"an unknown mark",
         R"({"name": "Flags/ZZ", "bands": "vertical", "colors": ["#FFFFFF"],
             "marks": [{"shape": "moon", "color": "#000000", "box": [0.2, 0.2, 0.8, 0.8]}]})",
         "star"},
    };
    for (const Case& c : cases) {
        // An empty string means the row was added; otherwise the string is the reason. The cases
        // look for a part of it, so the rest of the wording may change.
        const std::string refused = book().AddRow(c.json);
        if (*c.refusal == 0)
            EXPECT_TRUE(refused.empty()) << c.what << ": " << refused;
        else
            EXPECT_NE(refused.find(c.refusal), std::string::npos) << c.what << ": " << refused;
    }
    ASSERT_TRUE(book().Has("Loading/loadingX"));
    EXPECT_EQ(book().Find("Loading/loadingX")->kind, "scene");
    EXPECT_FALSE(book().Has("Loading/loadingY"));
    // The refused row of this name asked for the icon "pine-tree", so "coins" shows that it
    // replaced nothing.
    EXPECT_EQ(book().Find("Currency/Gold")->icon, "coins");
}

// A flag keeps its own colours: its stripes side by side or one above another, its marks over them.
TEST_F(Pictures, AFlagDrawsItsStripesAndMarksInTheirOwnColours) {
    // The three differences together must stay below 0.08, about 20 steps of 255. That leaves room
    // for rounding but not for a neighbouring stripe or a tint over the flag's colours.
    auto near = [](Color a, Color b) {
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) < 0.08f;
    };
    // Splits a colour written as 0xRRGGBB. The shift binds tighter than the mask, so 0x0055A4
    // gives 0, 85 and 164, which become 0, 0.333 and 0.643.
    auto hex = [](unsigned rgb) {
        return Color{static_cast<float>(rgb >> 16 & 0xFF) / 255, static_cast<float>(rgb >> 8 & 0xFF) / 255,
                     static_cast<float>(rgb & 0xFF) / 255, 1};
    };
    // The flag is 3 by 2 units, at 180 pixels a unit 540 by 360, centred on (640, 360); that gives
    // the bounds below.
    struct Probe {
        int x, y;  // pixels from the top left of the screen; the flag covers 370..910 by 180..540
        unsigned rgb;
    };
    // The probes sit well inside their areas. Upright stripes are 180 pixels wide, with middles at
    // x 460, 640 and 820; lying ones are 120 high, with middles at y 240, 360 and 480. The flags
    // with marks are probed inside the mark and near a corner, where the ground must show.
    struct Case {
        const char* name;
        std::vector<Probe> probes;
    } cases[] = {
        {"Flags/FR", {{460, 360, 0x0055A4}, {640, 360, 0xFFFFFF}, {820, 360, 0xEF4135}}},
        {"Flags/DE", {{640, 240, 0x000000}, {640, 360, 0xDD0000}, {640, 480, 0xFFCE00}}},
        {"Flags/VN",
         {{640, 360, 0xFFFF00}, {640, 290, 0xFFFF00}, {400, 200, 0xDA251D}, {880, 520, 0xDA251D}}},
        {"Flags/JP", {{640, 360, 0xBC002D}, {400, 200, 0xFFFFFF}}},
        {"Flags/BR", {{640, 360, 0x002776}, {640, 235, 0xFFDF00}, {380, 190, 0x009C3B}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SpriteRenderer* flag = Sprite(c.name, {3, 2});
        const PixelImage img = Shot();
        for (const Probe& p : c.probes)
            EXPECT_TRUE(near(img.Pixel(p.x, p.y), hex(p.rgb))) << p.x << "," << p.y;
        // Removed at once, so that the next flag in the same place is not drawn together with this
        // one.
        world_.engine().DestroyImmediate(flag->gameObject());
    }
    EXPECT_EQ(LogLinesWith("no picture named"), 0);
}

// Draws the same unknown name in two shots. The placeholder must show, while the log line and the
// count of missing names stay at one instead of growing with each drawing.
TEST_F(Pictures, AMissingNameDrawsThePlaceholderAndIsReportedOnce) {
    Sprite("ImageItem/NoSuchItem");
    PixelImage img = Shot();
    Shot();
    // A quarter of the picture right of its centre: the tile, off its cross.
    Color c = img.ScreenPixel(img.width / 2 + 90, img.height / 2);
    EXPECT_GT(c.r, 0.9f);
    EXPECT_LT(c.g, 0.1f);
    EXPECT_GT(c.b, 0.75f);
    EXPECT_EQ(LogLinesWith("no picture named 'ImageItem/NoSuchItem'"), 1);
    // Still one after two drawings, so this counts names, not lookups.
    EXPECT_EQ(book().missingCount(), 1u);
}

// Collects the frame's items without rasterizing them and reads their order. The two sprites are
// created in the opposite order to the one expected, so the creation order cannot produce the
// right answer by chance.
TEST_F(Pictures, WorldItemsOfOneOrderDrawFarthestFirstAndWorldWidgetsDrawNothing) {
    // Made nearest first: the collector still draws the one farther up the lane first.
    engine::SpriteRenderer* nearer = Sprite("Slime", {1, 1});
    // With depth taken from y, -1 is nearer than the 0.5 of the other sprite, so this one has to
    // come later in the frame and cover it.
    nearer->transform()->SetPosition({0, -1, 0});
    nearer->SetDepthByY(true);
    engine::SpriteRenderer* farther = Sprite("Spitter", {1, 1});
    farther->transform()->SetPosition({0.3f, 0.5f, 0});
    farther->SetDepthByY(true);
    // A bar image hanging under the first one, outside any canvas.
    engine::GameObject* bar = world_.Create("Bar");
    // The parent is a sprite and no object above the bar has a canvas, which is what keeps its
    // image out of the frame.
    bar->transform()->SetParent(nearer->transform(), false);
    bar->AddComponent<engine::RectTransform>();
    bar->AddComponent<engine::Image>();

    engine::DrawFrame frame = world_.engine().Module<engine::Renderer>().Collect();
    std::vector<std::string> pictures;
    for (const engine::PreparedItem& p : frame.items) {
        EXPECT_NE(p.item.kind, engine::DrawItem::Kind::FilledRect) << "the bar image draws nowhere";
        if (p.item.kind == engine::DrawItem::Kind::Picture) pictures.push_back(p.item.text);
    }
    EXPECT_EQ(pictures, (std::vector<std::string>{"Spitter", "Slime"}));
}

// Takes the burst's items at its start and 0.3 seconds later by calling DrawWorld on two separate
// lists, and compares the first item of both. After 0.6 seconds in all, the object must be gone.
TEST_F(Pictures, AnAreaBurstSpreadsFadesAndGoes) {
    engine::Burst* burst = engine::Burst::Spawn(world_.engine(), {0, 0}, 1.5f, "Effect/Explosion");
    engine::DrawList early, late;
    burst->DrawWorld(early);
    world_.Seconds(0.3f);
    burst->DrawWorld(late);
    ASSERT_FALSE(early.items().empty());
    // Equal counts support comparing the first items as the same part of the burst at two moments.
    ASSERT_EQ(early.items().size(), late.items().size());
    EXPECT_GT(late.items().front().b.x, early.items().front().b.x) << "the ring spreads";
    EXPECT_LT(late.items().front().color.a, early.items().front().color.a) << "and fades";
    // Taken while the burst is still alive. The reference turns empty once the object is
    // destroyed, whereas the plain pointer would dangle and must not be used after the next wait.
    engine::Ref<engine::GameObject> object(burst->gameObject());
    world_.Seconds(0.3f);
    EXPECT_FALSE(object) << "gone after its life";
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// A content folder holding only an art table of the given text (none when the text is null).
class ArtTableFolder {
public:
    // Makes the art folder in either case; with a null text it stays empty. The text is written
    // out here and not kept, so the caller's string need not outlive the call.
    explicit ArtTableFolder(const char* text) {
        // The process id keeps test runs side by side apart, and the counter separates the folders
        // within one run.
        dir_ = fs::temp_directory_path() /
               ("ravude-art-" + std::to_string(::getpid()) + "-" + std::to_string(next_++));
        // A process id can come round again, so a folder left behind by an earlier run is cleared
        // first.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "art");
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a world reads it. Binary mode keeps line ends and broken bytes as the
        // case wrote them.
        if (text) std::ofstream(dir_ / "art" / "art.json", std::ios::binary) << text;
    }
    ~ArtTableFolder() {
        // The overload with an error code is used because an exception leaving a destructor would
        // end the program.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string dir() const { return dir_.string(); }

private:
    static inline int next_ = 0;
    fs::path dir_;
};

// What a book made of the row says: the refusal, or the row as it reads.
struct RowAsRead {
    // Empty when the row was taken.
    std::string error;
    // A copy, not a pointer: the book it comes from goes away with its world when the reading
    // function returns.
    std::optional<engine::PictureInfo> row;
};

// The row read as the single row of a table file.
RowAsRead FromTable(const std::string& row, const std::string& name) {
    // Wraps the row in a complete table, so a refusal can come from the row alone. The row goes in
    // as raw text, which preserves its spelling of numbers, its escapes and its repeated fields.
    const std::string text =
        "{\"set\": \"game-icons\", \"license\": \"CC BY 3.0\", \"pictures\": [" + row + "]}";
    // Declared before the world, so it is destroyed after it and the files stay in place for as
    // long as the world exists.
    ArtTableFolder folder(text.c_str());
    TestWorld world(folder.dir());
    PictureBook& book = world.engine().Module<PictureBook>();
    RowAsRead out{book.CheckTable(), std::nullopt};
    if (const engine::PictureInfo* p = book.Find(name)) out.row = *p;
    return out;
}

// The row read by the full reader alone: added to a book that has no table.
RowAsRead FromFullReader(const std::string& row, const std::string& name) {
    // With no table file the book starts without rows, so the added row cannot clash with a name
    // already there.
    ArtTableFolder folder(nullptr);
    TestWorld world(folder.dir());
    PictureBook& book = world.engine().Module<PictureBook>();
    RowAsRead out{book.AddRow(row), std::nullopt};
    if (const engine::PictureInfo* p = book.Find(name)) out.row = *p;
    return out;
}

// Compares for exact equality, without a tolerance, so two readers that round a value differently
// are told apart.
void ExpectSameColor(const Color& a, const Color& b, const char* what) {
    EXPECT_EQ(std::make_tuple(a.r, a.g, a.b, a.a), std::make_tuple(b.r, b.g, b.b, b.a)) << what;
}

void ExpectSameRow(const engine::PictureInfo& a, const engine::PictureInfo& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.icon, b.icon);
    ExpectSameColor(a.color, b.color, "color");
    EXPECT_EQ(a.hasBack, b.hasBack);
    ExpectSameColor(a.back, b.back, "back");
    EXPECT_EQ(a.round, b.round);
    EXPECT_EQ(a.scale, b.scale);
    EXPECT_EQ(a.angle, b.angle);
    // Zero and minus zero compare equal, so the line above cannot tell them apart; the sign bit
    // can. The cases with angles "-0" and "-0.0" depend on this.
    EXPECT_EQ(std::signbit(a.angle), std::signbit(b.angle)) << "the sign of the angle";
    // The sizes must match before the loop reads both lists by one index. A failed assertion here
    // leaves this helper and not the test that called it.
    ASSERT_EQ(a.colors.size(), b.colors.size());
    for (size_t i = 0; i < a.colors.size(); ++i) ExpectSameColor(a.colors[i], b.colors[i], "colors");
    EXPECT_EQ(a.far, b.far);
    EXPECT_EQ(a.props, b.props);
    EXPECT_EQ(a.title, b.title);
    EXPECT_EQ(a.bands, b.bands);
    ASSERT_EQ(a.marks.size(), b.marks.size());
    for (size_t i = 0; i < a.marks.size(); ++i) {
        const engine::FlagMark &m = a.marks[i], &n = b.marks[i];
        EXPECT_EQ(m.shape, n.shape) << i;
        ExpectSameColor(m.color, n.color, "mark color");
        EXPECT_EQ(std::make_tuple(m.x0, m.y0, m.x1, m.y1), std::make_tuple(n.x0, n.y0, n.x1, n.y1)) << i;
    }
}

// The table file is read without its JSON document whenever it can be; whichever way a row goes, it must
// read exactly as the full reader reads it, and a row the full reader refuses is refused with its words.
TEST(PictureTable, EveryRowReadsFromTheTableFileAsTheFullReaderReadsIt) {
    struct Case {
        const char* what;
        const char* name;
        const char* row;
        // Whether both readers accept the row. They must agree with this as well as with each
        // other, or two readers wrong in the same way would pass.
        bool taken;
    };
    // Many cases sit on either side of a limit: 16 colours pass and 17 do not, an angle of 360
    // passes and -361 does not, a scale of 2e1 is 20 and passes while 20.001 does not. The float
    // nearest to 0.05 is about 0.0500000007, slightly more than the double, so a written 0.05
    // falls below a bound held as a float, while 0.051 passes. For a field given twice, both
    // readers must settle on the same value.
    const Case cases[] = {
        {"every plain field", "Map/9",
         R"({"name": "Map/9", "kind": "scene", "icon": "pine-tree", "color": "#5FA8E0", "back": "#10203040",
             "shape": "round", "scale": 2.5, "angle": -45, "colors": ["#000000", "#FFFFFF80"],
             "far": ["hill", "tower"], "props": [], "title": "The Ninth Map"})",
         true},
        {"a square backdrop, a tiny scale and a full turn", "Icon/sq",
         R"({"name":"Icon/sq","icon":"coins","shape":"square","scale":0.051,"angle":360,"back":"#ABCDEF"})",
         true},
        {"a scale of 0.05, below the bound as a float holds it", "Icon/s5",
         R"({"name": "Icon/s5", "icon": "coins", "scale": 0.05})", false},
        {"numbers with exponents and a negative zero", "Icon/e",
         R"({"name": "Icon/e", "icon": "coins", "scale": 1.5e0, "angle": -0})", true},
        {"an angle of minus zero point zero", "Icon/z",
         R"({"name": "Icon/z", "icon": "coins", "angle": -0.0})", true},
        {"a flag with every mark", "Flags/QQ",
         R"({"name": "Flags/QQ", "kind": "flag", "bands": "horizontal", "colors": ["#FF0000", "#00FF00"],
             "marks": [{"shape": "rect", "color": "#000000", "box": [0, 0, 1, 0.5]},
                       {"box": [0.1, 0.2, 0.3, 0.4], "color": "#FFFFFF", "shape": "disc"},
                       {"shape": "star", "color": "#FFFF00", "box": [0.25, 0.25, 0.75, 0.75]},
                       {"shape": "diamond", "color": "#0000FF", "box": [0.2, 0.1, 0.8, 0.9]},
                       {"shape": "triangle", "color": "#123456", "box": [0, 0, 0.5, 1]}]})",
         true},
        {"a flag with an empty icon and no marks", "Flags/QR",
         R"({"name": "Flags/QR", "icon": "", "bands": "vertical", "colors": ["#FF0000"], "marks": []})",
         true},
        {"an empty bands is no flag", "Icon/nb", R"({"name": "Icon/nb", "icon": "coins", "bands": ""})",
         true},
        {"escapes in texts", "Icon/\xC3\xA9",
         R"({"name": "Icon/\u00e9", "icon": "co\"ins\\", "title": "a\nb"})", true},
        {"text beyond ASCII", "Icon/\xC3\xA9t\xC3\xA9",
         "{\"name\": \"Icon/\xC3\xA9t\xC3\xA9\", \"icon\": \"coins\", \"title\": \"\xE2\x98\x85\"}", true},
        {"a field given twice", "Icon/tw", R"({"name": "Icon/tw", "icon": "coins", "icon": "gem"})", true},
        {"sixteen scene colours", "Map/16",
         R"({"name": "Map/16", "icon": "tree", "colors": ["#000001", "#000002", "#000003", "#000004", "#000005",
             "#000006", "#000007", "#000008", "#000009", "#00000A", "#00000B", "#00000C", "#00000D",
             "#00000E", "#00000F", "#000010"]})",
         true},
        {"seventeen scene colours", "Map/17",
         R"({"name": "Map/17", "icon": "tree", "colors": ["#000001", "#000002", "#000003", "#000004", "#000005",
             "#000006", "#000007", "#000008", "#000009", "#00000A", "#00000B", "#00000C", "#00000D",
             "#00000E", "#00000F", "#000010", "#000011"]})",
         false},
        {"no name", "", R"({"icon": "coins"})", false},
        {"an empty name", "", R"({"name": "", "icon": "coins"})", false},
        {"no icon", "Icon/ni", R"({"name": "Icon/ni"})", false},
        {"an empty icon", "Icon/ei", R"({"name": "Icon/ei", "icon": ""})", false},
        {"a number for a text", "Icon/nt", R"({"name": "Icon/nt", "icon": "coins", "kind": 5})", false},
        {"a null for a text", "Icon/nu", R"({"name": "Icon/nu", "icon": "coins", "title": null})", false},
        {"a colour without its hash", "Icon/c", R"({"name": "Icon/c", "icon": "coins", "color": "FFFFFF"})",
         false},
        {"a colour of five digits", "Icon/c5", R"({"name": "Icon/c5", "icon": "coins", "back": "#FFFFF"})",
         false},
        {"a colour of letters", "Icon/cg", R"({"name": "Icon/cg", "icon": "coins", "color": "#GGGGGG"})",
         false},
        {"a shape of its own", "Icon/sh", R"({"name": "Icon/sh", "icon": "coins", "shape": "rund"})", false},
        {"a scale too small", "Icon/s0", R"({"name": "Icon/s0", "icon": "coins", "scale": 0.04})", false},
        {"the largest scale, with an exponent", "Icon/s9",
         R"({"name": "Icon/s9", "icon": "coins", "scale": 2e1})", true},
        {"a scale just too large", "Icon/s8", R"({"name": "Icon/s8", "icon": "coins", "scale": 20.001})",
         false},
        {"a scale in a text", "Icon/st", R"({"name": "Icon/st", "icon": "coins", "scale": "2"})", false},
        {"an angle past a turn", "Icon/a", R"({"name": "Icon/a", "icon": "coins", "angle": -361})", false},
        {"an unknown field", "Icon/u", R"({"name": "Icon/u", "icon": "coins", "script": "x"})", false},
        {"a far list with a number", "Map/f", R"({"name": "Map/f", "icon": "tree", "far": ["hill", 3]})",
         false},
        {"props that are no list", "Map/p", R"({"name": "Map/p", "icon": "tree", "props": "hill"})", false},
        {"stripes neither way", "Flags/ZZ",
         R"({"name": "Flags/ZZ", "bands": "diagonal", "colors": ["#FFFFFF"]})", false},
        {"a flag without colours", "Flags/ZY", R"({"name": "Flags/ZY", "bands": "vertical"})", false},
        {"marks on an icon", "Icon/m", R"({"name": "Icon/m", "icon": "coins", "marks": []})", false},
        {"a mark with a fourth field", "Flags/ZX",
         R"({"name": "Flags/ZX", "bands": "vertical", "colors": ["#FFFFFF"],
             "marks": [{"shape": "disc", "color": "#000000", "box": [0, 0, 1, 1], "size": 2}]})",
         false},
        {"a mark without its colour", "Flags/ZW",
         R"({"name": "Flags/ZW", "bands": "vertical", "colors": ["#FFFFFF"],
             "marks": [{"shape": "disc", "box": [0, 0, 1, 1]}]})",
         false},
        {"a mark given its shape twice: one shape, as its JSON reads", "Flags/ZV",
         R"({"name": "Flags/ZV", "bands": "vertical", "colors": ["#FFFFFF"],
             "marks": [{"shape": "disc", "shape": "star", "color": "#000000", "box": [0, 0, 1, 1]}]})",
         true},
        {"a mark turned inside out", "Flags/ZU",
         R"({"name": "Flags/ZU", "bands": "vertical", "colors": ["#FFFFFF"],
             "marks": [{"shape": "disc", "color": "#000000", "box": [0.8, 0, 0.2, 1]}]})",
         false},
        {"a mark of three corners", "Flags/ZT",
         R"({"name": "Flags/ZT", "bands": "vertical", "colors": ["#FFFFFF"],
             "marks": [{"shape": "disc", "color": "#000000", "box": [0, 0, 1]}]})",
         false},
        {"a mark out of the flag", "Flags/ZS",
         R"({"name": "Flags/ZS", "bands": "vertical", "colors": ["#FFFFFF"],
             "marks": [{"shape": "disc", "color": "#000000", "box": [0, 0, 1.5, 1]}]})",
         false},
        {"an unknown mark", "Flags/ZR",
         R"({"name": "Flags/ZR", "bands": "vertical", "colors": ["#FFFFFF"],
             "marks": [{"shape": "moon", "color": "#000000", "box": [0, 0, 1, 1]}]})",
         false},
    };
    // Many of the cases are refused on purpose, so the log is silenced while they run. The switch
    // is static and reaches beyond this test, which is why it is set back after the loop.
    engine::Log::SetQuiet(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each reading builds a folder and a world of its own, so no row of one case is present in
        // the next.
        const RowAsRead table = FromTable(c.row, c.name);
        const RowAsRead full = FromFullReader(c.row, c.name);
        EXPECT_EQ(table.error.empty(), c.taken) << table.error;
        // The whole texts are compared, so the two ways must agree on the wording of a refusal and
        // not just on refusing.
        EXPECT_EQ(table.error, full.error);
        // Both rows must be present before they are dereferenced below; for a refused row this
        // checks that none was kept.
        ASSERT_EQ(table.row.has_value(), c.taken);
        ASSERT_EQ(full.row.has_value(), c.taken);
        if (c.taken) ExpectSameRow(*table.row, *full.row);
    }
    engine::Log::SetQuiet(false);
}

// What surrounds the rows: a table that is not plain JSON of its shape is refused whole, with the line
// the full reader gives; one that is keeps the first row of a name.
TEST(PictureTable, TheTableAroundItsRowsIsReadWholeOrRefusedWhole) {
    const std::string row = R"({"name": "Icon/a", "icon": "coins"})";
    struct Case {
        const char* what;
        std::string text;
        // Compared as a whole, unlike the partial reasons in the fixture's test, so a change in
        // wording has to be made here too.
        const char* refusal;  // the whole reason; empty: taken
    };
    // The cases cover the document around the rows, the strictness of the JSON itself and the
    // place named in an error. Rows are numbered from 0, so the bad row after a good one is
    // reported as pictures[1].
    const Case cases[] = {
        {"rows only", "{\"pictures\": [" + row + "]}", ""},
        {"no rows", R"({"pictures": []})", ""},
        {"white space everywhere", " \r\n\t{ \"pictures\" :\t[ " + row + " ] }\n\n", ""},
        {"trailing text", "{\"pictures\": [" + row + "]} x", "art/art.json: not a JSON object"},
        {"a second document", "{\"pictures\": [" + row + "]}{}", "art/art.json: not a JSON object"},
        {"a comma too many", "{\"pictures\": [" + row + ",]}", "art/art.json: not a JSON object"},
        {"a number with a leading zero", R"({"pictures": [{"name": "Icon/a", "icon": "c", "scale": 01}]})",
         "art/art.json: not a JSON object"},
        {"a number without digits after its point",
         R"({"pictures": [{"name": "Icon/a", "icon": "c", "scale": 1.}]})",
         "art/art.json: not a JSON object"},
        {"a plus sign", R"({"pictures": [{"name": "Icon/a", "icon": "c", "scale": +1}]})",
         "art/art.json: not a JSON object"},
        {"a tab inside a text", "{\"pictures\": [{\"name\": \"Icon/a\", \"icon\": \"c\tx\"}]}",
         "art/art.json: not a JSON object"},
        {"a broken UTF-8 text", "{\"pictures\": [{\"name\": \"Icon/\xC3\", \"icon\": \"c\"}]}",
         "art/art.json: not a JSON object"},
        {"a list", "[" + row + "]", "art/art.json: not a JSON object"},
        {"a row that is a list", R"({"pictures": [["Icon/l", "coins"]]})",
         "art/art.json: pictures[0]: a picture row must be an object, found a list"},
        {"no pictures", R"({"set": "game-icons"})",
         "art/art.json: field 'pictures': expected a list of picture rows"},
        {"pictures that are no list", R"({"pictures": {}})",
         "art/art.json: field 'pictures': expected a list of picture rows"},
        {"a set that is no text", "{\"set\": 3, \"pictures\": [" + row + "]}",
         "art/art.json: field 'set': expected a text, found 3"},
        {"an unknown field", "{\"author\": \"x\", \"pictures\": [" + row + "]}",
         "art/art.json: field 'author': unknown field"},
        {"a second row of a name", "{\"pictures\": [" + row + R"(, {"name": "Icon/a", "icon": "gem"}]})", ""},
        {"a bad row after good ones",
         "{\"pictures\": [" + row + R"(, {"name": "Icon/b", "icon": "gem", "scale": 0}]})",
         "art/art.json: entry 'Icon/b' (pictures[1]): field 'scale': expected a number from 0.05 to 20, "
         "found 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ArtTableFolder folder(c.text.c_str());
        TestWorld world(folder.dir());
        // Cleared before the book is first asked for, so that what is logged while the table is
        // read is still there to be counted below.
        engine::Log::ClearRecent();
        PictureBook& book = world.engine().Module<PictureBook>();
        EXPECT_EQ(book.CheckTable(), c.refusal);
        if (*c.refusal) {
            // A refusal drops good rows as well: in the last case Icon/a is valid and comes before
            // the bad row, and it still must not be in the book.
            EXPECT_FALSE(book.Has("Icon/a"));
            continue;
        }
        // The case's own text tells whether the row is to be expected; of the tables that are
        // taken, the one with an empty list does not hold it.
        const bool rows = c.text.find("Icon/a") != std::string::npos;
        ASSERT_EQ(book.Has("Icon/a"), rows);
        if (rows) {
            EXPECT_EQ(book.Find("Icon/a")->icon, "coins");  // the first row of a name holds
        }
        // Among the tables that get this far, "gem" appears in the one that gives Icon/a twice.
        // The last case holds it as well but was refused and left the loop above.
        EXPECT_EQ(LogLinesWith("'Icon/a' is in the table twice"),
                  c.text.find("\"gem\"") != std::string::npos ? 1 : 0);
    }
}

// The table as it ships takes no other way than the full reader's: every row the file holds is the row
// the full reader makes of it.
TEST(PictureTable, TheShippedTableReadsAsTheFullReaderReadsEachOfItsRows) {
    std::ifstream in(std::string(RAVUDE_TEST_CONTENT_DIR) + "/art/art.json");
    std::stringstream text;
    text << in.rdbuf();
    // Parsed independently of the book, to learn which rows the file holds and in what order. A
    // text that is not JSON throws here and fails the test.
    const nlohmann::json doc = nlohmann::json::parse(text.str());
    // Holds copies in the order of the file, because the book they come from is destroyed at the
    // end of the block below.
    std::vector<std::optional<engine::PictureInfo>> shipped;
    {
        TestWorld world;
        PictureBook& book = world.engine().Module<PictureBook>();
        ASSERT_EQ(book.CheckTable(), "");
        for (const nlohmann::json& row : doc.at("pictures")) {
            const engine::PictureInfo* p = book.Find(row.at("name").get<std::string>());
            // A row the book does not find is kept as an empty entry, so the positions still match
            // those in the document; the second loop then fails under that row's name.
            shipped.push_back(p ? std::optional<engine::PictureInfo>(*p) : std::nullopt);
        }
    }
    // A short or empty table would otherwise pass with little or nothing compared.
    ASSERT_GT(shipped.size(), 1000u);
    ArtTableFolder empty(nullptr);
    // A second world without a table: its book gets its rows one by one through AddRow, and
    // finding them there cannot be owed to the shipped file.
    TestWorld world(empty.dir());
    engine::Log::SetQuiet(true);
    PictureBook& full = world.engine().Module<PictureBook>();
    for (size_t i = 0; i < shipped.size(); ++i) {
        const nlohmann::json& row = doc.at("pictures")[i];
        const std::string name = row.at("name").get<std::string>();
        SCOPED_TRACE(name);
        ASSERT_TRUE(shipped[i].has_value());
        // The row is written out again from the parsed document, so its fields arrive sorted by
        // name and must read the same in that order. A name occurring twice in the shipped table
        // would fail here, since AddRow refuses a name the book already has.
        ASSERT_EQ(full.AddRow(row.dump()), "");
        ExpectSameRow(*shipped[i], *full.Find(name));
    }
    engine::Log::SetQuiet(false);
}

}  // namespace
