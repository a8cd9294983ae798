/*
 * Builds small scenes, has the engine's renderer save them as PNG files, reads the files back and
 * compares single pixels with the colours expected there. The helpers place widgets by their
 * lower-left corner, and two drawable components feed items to the world's draw list. The drawing
 * tests share one order: make the objects, step a frame, save, load, probe. Pixels count from the
 * lower-left corner, and one world unit spans 72 of them around the centre at (640, 360). One test
 * also reads the collected items before they become pixels, and the last covers saves that must
 * fail.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TestWorld.h"

using engine::Color;
using engine::DrawItem;
using engine::RectTransform;

namespace {

// A square in the world, one unit wide, centred on its object.
class Square : public engine::Behaviour, public engine::IWorldDrawable {
public:
    Color color = Color::Green();
    int order = 0;
    void DrawWorld(engine::DrawList& list) override {
        // The rectangle is given by its lower-left corner and size, so half a unit comes off each
        // axis to centre it: at the origin it covers -0.5 to 0.5, which is pixels 604 to 676
        // across.
        engine::Vector3 p = transform()->position();
        list.FilledRect({p.x - 0.5f, p.y - 0.5f}, {1, 1}, color, order);
    }
};

// Items in screen pixels, drawn as given.
class Shapes : public engine::Behaviour, public engine::IWorldDrawable {
public:
    std::vector<DrawItem> items;
    void DrawWorld(engine::DrawList& list) override {
        for (const DrawItem& i : items) list.Add(i);
    }
};

// With both anchors and the pivot at the parent's lower-left corner, the size delta is the size
// itself and the anchored position is the widget's lower-left corner. So {100, 100, 200, 100}
// covers x 100 to 300 and y 100 to 200, and the probes can be read straight off the numbers.
RectTransform* Rect(engine::Transform* parent, const std::string& name, engine::Rect r) {
    engine::GameObject* o = parent->gameObject()->engine().CreateGameObject(name);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetParent(parent, false);
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({r.width, r.height});
    rt->SetAnchoredPosition({r.x, r.y});
    return rt;
}

engine::Canvas* Canvas(TestWorld& w) {
    engine::GameObject* o = w.Create("Canvas");
    o->AddComponent<RectTransform>();
    return o->AddComponent<engine::Canvas>();
}

// The tolerance absorbs rounding to eight-bit channels, where 0.5 comes back as 127/255 or
// 128/255. Alpha is left out of the comparison.
bool Near(Color a, Color b) {
    return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
}

class RenderScreenshot : public ::testing::Test {
protected:
    // The environment change holds for the whole process. The folder is only named here, not
    // created.
    void SetUp() override {
        unsetenv("DISPLAY");  // a screenshot must never need a display
        unsetenv("WAYLAND_DISPLAY");
        dir_ = world_.dataDir() + "/shots";
    }
    // The test framework builds a new fixture for each test, so no object carries over from one
    // test to the next.
    TestWorld world_;
    std::string dir_;
};

TEST_F(RenderScreenshot, WritesAPngOfTheScreenWithWorldAndWidgetsDrawn) {
    engine::GameObject* camObject = world_.Create("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->transform()->SetPosition({0, 0, -10});
    // This dark blue appears nowhere else in the scene, so a probe that finds it proves nothing
    // was drawn there.
    camObject->AddComponent<engine::Camera>()->backgroundColor = Color{0, 0, 0.5f, 1};
    world_.Create("Square")->AddComponent<Square>();  // 72 x 72 pixels at the centre

    engine::Canvas* canvas = Canvas(world_);
    Rect(canvas->transform(), "Red", {100, 100, 200, 100})
        ->gameObject()
        ->AddComponent<engine::Image>()
        ->SetColor(Color::Red());
    auto* label =
        Rect(canvas->transform(), "Label", {800, 450, 300, 100})->gameObject()->AddComponent<engine::Text>();
    label->SetText("HELLO");
    label->SetFontSize(48);
    auto* half =
        Rect(canvas->transform(), "Half", {100, 400, 200, 100})->gameObject()->AddComponent<engine::Image>();
    // Half of a widget spanning x 100 to 300 ends at x = 200, so the probe at 150 must be white
    // and the one at 250 must show the background.
    half->SetType(engine::Image::Type::Filled);
    half->SetFillMethod(engine::Image::FillMethod::Horizontal);
    half->SetFillAmount(0.5f);
    // A quarter pie from the top, clockwise: the upper-right quarter of its square.
    auto* pie =
        Rect(canvas->transform(), "Pie", {400, 400, 100, 100})->gameObject()->AddComponent<engine::Image>();
    pie->SetType(engine::Image::Type::Filled);
    pie->SetFillMethod(engine::Image::FillMethod::Radial360);
    pie->SetFillOrigin(2);
    pie->SetFillAmount(0.25f);
    world_.Frame();

    std::string path = dir_ + "/frame.png";
    ASSERT_TRUE(world_.engine().Module<engine::Renderer>().SaveScreenshot(path))
        << world_.engine().Module<engine::Renderer>().lastError();
    std::string error;
    auto img = engine::PixelImage::Load(path, &error);
    ASSERT_TRUE(img) << error;
    EXPECT_EQ(img->width, 1280);
    EXPECT_EQ(img->height, 720);
    EXPECT_TRUE(Near(img->ScreenPixel(150, 150), Color::Red()));
    // The red widget ends at x = 300 and y = 200, so this probe is its last pixel inside the
    // upper-right corner; the next one lies just past the right edge.
    EXPECT_TRUE(Near(img->ScreenPixel(299, 199), Color::Red()));
    EXPECT_TRUE(Near(img->ScreenPixel(305, 150), Color{0, 0, 0.5f, 1}));
    EXPECT_TRUE(Near(img->ScreenPixel(640, 360), Color::Green()));
    // The square reaches 36 pixels from the centre, so 40 is just outside it.
    EXPECT_TRUE(Near(img->ScreenPixel(640 + 40, 360), Color{0, 0, 0.5f, 1}));
    EXPECT_TRUE(Near(img->ScreenPixel(20, 700), Color{0, 0, 0.5f, 1}));
    EXPECT_TRUE(Near(img->ScreenPixel(150, 450), Color::White()));        // the filled half
    EXPECT_TRUE(Near(img->ScreenPixel(250, 450), Color{0, 0, 0.5f, 1}));  // the empty half
    // The pie's centre is (450, 450). Filling the other way round would colour (425, 475), and
    // starting from the right would colour (475, 425), so the two background probes catch a wrong
    // direction and a wrong origin.
    EXPECT_TRUE(Near(img->ScreenPixel(475, 475), Color::White()));
    EXPECT_TRUE(Near(img->ScreenPixel(425, 475), Color{0, 0, 0.5f, 1}));
    EXPECT_TRUE(Near(img->ScreenPixel(475, 425), Color{0, 0, 0.5f, 1}));
    // The background has no red, so bright red counts as ink. The floor is under one percent of
    // the label's 30000 pixels, which keeps the check independent of exact glyph shapes.
    int inked = 0;
    for (int x = 800; x < 1100; ++x)
        for (int y = 450; y < 550; ++y)
            if (img->ScreenPixel(x, y).r > 0.8f) ++inked;
    EXPECT_GT(inked, 200);  // the text's glyphs
}

// Both squares cover the same place, so the pixel at the centre shows which was drawn last. The
// collected list is in drawing order: the green square of order 0, the red one of order 1, and the
// masked widget at the end.
TEST_F(RenderScreenshot, DrawsByOrderThenCreationAndClipsMaskedWidgets) {
    auto* under = world_.Create("Under")->AddComponent<Square>();
    auto* over = world_.Create("Over")->AddComponent<Square>();
    under->color = Color::Red();
    under->order = 1;  // drawn last despite being made first
    over->color = Color::Green();
    engine::Canvas* canvas = Canvas(world_);
    RectTransform* mask = Rect(canvas->transform(), "Mask", {0, 0, 100, 100});
    mask->gameObject()->AddComponent<engine::RectMask>();
    Rect(mask, "Wide", {0, 0, 400, 50})->gameObject()->AddComponent<engine::Image>();
    world_.Frame();

    engine::DrawFrame frame = world_.engine().Module<engine::Renderer>().Collect();
    ASSERT_GE(frame.items.size(), 3u);
    EXPECT_EQ(frame.items[0].item.color, Color::Green());
    EXPECT_EQ(frame.items[1].item.color, Color::Red());
    EXPECT_TRUE(frame.items.back().clipped);
    EXPECT_FLOAT_EQ(frame.items.back().clip.width, 100);

    ASSERT_TRUE(world_.engine().Module<engine::Renderer>().SaveScreenshot(dir_ + "/order.png"));
    auto img = engine::PixelImage::Load(dir_ + "/order.png");
    ASSERT_TRUE(img);
    EXPECT_TRUE(Near(img->ScreenPixel(640, 360), Color::Red()));
    EXPECT_TRUE(Near(img->ScreenPixel(50, 25), Color::White()));
    // x = 200 is inside the 400 wide widget but beyond the mask's 100, so white here would mean
    // the clip was ignored.
    EXPECT_FALSE(Near(img->ScreenPixel(200, 25), Color::White()));  // outside the mask
}

// Without a camera in the world the background is black, so the half-transparent white disc must
// blend to mid grey. Rim probes sit 3 pixels inside or outside the radius, away from any softened
// edge: for radius 50 around x = 400 they are 447 and 453. The diagonal probe is 37 off on both
// axes, about 52.3 from the centre, so it is outside the disc yet inside its bounding square.
TEST_F(RenderScreenshot, DrawsDiscsAndEllipsesToTheirRadiiInTheirColour) {
    auto* shapes = world_.Create("Shapes")->AddComponent<Shapes>();
    engine::DrawList list;
    list.FilledCircle({400, 300}, 50, Color::Red(), 0, true);
    list.FilledEllipse({900, 300}, {80, 20}, Color::Green(), 0, true);
    list.FilledCircle({640, 600}, 30, Color{1, 1, 1, 0.5f}, 0, true);
    list.FilledCircle({100, 100}, 0, Color::Red(), 0, true);  // no radius: nothing
    shapes->items = list.items();
    world_.Frame();
    ASSERT_TRUE(world_.engine().Module<engine::Renderer>().SaveScreenshot(dir_ + "/discs.png"));
    auto img = engine::PixelImage::Load(dir_ + "/discs.png");
    ASSERT_TRUE(img);
    const Color black = Color::Black(), half{0.5f, 0.5f, 0.5f, 1};
    const struct {
        int x, y;
        Color expected;
    } probes[] = {
        {400, 300, Color::Red()},   {447, 300, Color::Red()},
        {400, 253, Color::Red()},   {453, 300, black},
        {400, 347, Color::Red()},   {437, 337, black},  // beyond the rim on the diagonal
        {900, 300, Color::Green()}, {977, 300, Color::Green()},
        {983, 300, black},          {900, 317, Color::Green()},
        {900, 323, black},          {640, 600, half},
        {100, 100, black},
    };
    for (const auto& p : probes)
        EXPECT_TRUE(Near(img->ScreenPixel(p.x, p.y), p.expected))
            << "at " << p.x << "," << p.y << " r " << img->ScreenPixel(p.x, p.y).r;
}

// Frames drawn one after another: what stood still since the last frame is kept and copied, what
// moved or changed is drawn where it is now, and nothing stale shows.
TEST_F(RenderScreenshot, KeepsWhatStoodStillAndRedrawsWhatMovedOrChanged) {
    const Color kBlue{0, 0, 1, 1};
    std::vector<Square*> row;
    // The squares are 0.6 apart and one unit wide, so neighbours overlap and the row fills the
    // screen's whole width. They share an order, so a later one covers an earlier one; order -1
    // keeps them all below the mover.
    for (int k = 0; k < 30; ++k) {
        auto* s = world_.Create("Still" + std::to_string(k))->AddComponent<Square>();
        s->transform()->SetPosition({-8.5f + 0.6f * static_cast<float>(k), -4, 0});
        s->color = kBlue;
        s->order = -1;
        row.push_back(s);
    }
    auto* mover = world_.Create("Mover")->AddComponent<Square>();
    mover->color = Color::Red();
    engine::Renderer& renderer = world_.engine().Module<engine::Renderer>();
    // Each call steps one frame and saves through the same renderer, so whatever it keeps between
    // frames is put to use. The check inside is an EXPECT because an ASSERT cannot stand in a
    // function that returns a value.
    auto shot = [&](const std::string& name) {
        world_.Frame();
        EXPECT_TRUE(renderer.SaveScreenshot(dir_ + "/" + name));
        return engine::PixelImage::Load(dir_ + "/" + name);
    };
    // Screen pixels: x = 640 + 72 x, y = 360 + 72 y.
    for (const char* name : {"first.png", "again.png"}) {
        auto img = shot(name);
        ASSERT_TRUE(img);
        EXPECT_TRUE(Near(img->ScreenPixel(640, 360), Color::Red())) << name;
        EXPECT_TRUE(Near(img->ScreenPixel(640, 72), kBlue)) << name;
        // The row's top edge is at y = 108 and the mover's bottom edge at 324, so this pixel
        // between them must stay empty.
        EXPECT_TRUE(Near(img->ScreenPixel(640, 200), Color::Black())) << name;
    }
    mover->transform()->SetPosition({3, 0, 0});
    auto moved = shot("moved.png");
    ASSERT_TRUE(moved);
    // The place the mover left must be cleared, not just the new one filled.
    EXPECT_TRUE(Near(moved->ScreenPixel(640, 360), Color::Black()));
    EXPECT_TRUE(Near(moved->ScreenPixel(640 + 216, 360), Color::Red()));
    EXPECT_TRUE(Near(moved->ScreenPixel(640, 72), kBlue));
    // A still item changes (the one on top at x = -0.3): the picture shows it at once, and again at the
    // next frame.
    for (Square* s : row)
        if (std::fabs(s->transform()->position().x + 0.1f) < 0.01f) s->color = Color::Green();
    // The recoloured square is number 14, centred at x = -0.1. Pixel 618 is x = -0.3, where it
    // covers number 13 and number 15 has not begun, so a redraw that lost the stacking order would
    // show blue.
    for (const char* name : {"changed.png", "changed-again.png"}) {
        auto img = shot(name);
        ASSERT_TRUE(img);
        EXPECT_TRUE(Near(img->ScreenPixel(618, 72), Color::Green())) << name;
        EXPECT_TRUE(Near(img->ScreenPixel(200, 72), kBlue)) << name;
        EXPECT_TRUE(Near(img->ScreenPixel(640 + 216, 360), Color::Red())) << name;
    }
}

// A plain file stands where the path needs a folder, so the save fails whatever rights the user
// running the test has. The folder is made first because fopen does not create missing
// directories.
TEST_F(RenderScreenshot, AnUnwritablePathFailsWithAMessage) {
    std::filesystem::create_directories(dir_);
    std::string file = dir_ + "/plain-file";
    FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    engine::Renderer& r = world_.engine().Module<engine::Renderer>();
    EXPECT_FALSE(r.SaveScreenshot(file + "/shot.png"));
    EXPECT_NE(r.lastError().find("shot.png"), std::string::npos);
    EXPECT_FALSE(r.SaveScreenshot(""));
}

}  // namespace
