// The theme file: named colours, sizes and styles, and the refusals that name what is wrong.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/ui/UiTheme.h"

namespace {

// Names are resolved by the kind of field: "gold" and "shade" among the colours, the radius
// "button" as 16, the outline as 3 from the sizes, and the title's text size as 40 from the fonts.
const char* kTheme = R"({
  "colors": {"gold": "#F3C150", "shade": "#00000080"},
  "radius": {"button": 16},
  "fonts": {"title": 40},
  "sizes": {"outline": 3},
  "panels": {"primary": {"color": "#102030", "top": "gold", "radius": "button", "outline": "outline",
                          "outlineColor": "shade"},
             "flat": {"color": "gold"}},
  "texts": {"title": {"size": "title", "color": "gold", "shadow": 2}}
})";

// Channels run from 0 to 1, so one step of an 8-bit colour is about 0.004; a channel may be two
// steps off and still match.
bool Near(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f &&
           std::abs(a.a - b.a) < 0.01f;
}

TEST(UiTheme, StylesReadNamedColoursAndSizes) {
    TestWorld w;
    auto& theme = w.engine().Module<engine::UiTheme>();
    std::string error;
    ASSERT_TRUE(theme.LoadText(kTheme, error)) << error;
    const engine::PanelStyle* p = theme.Panel("primary");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(Near(p->top, theme.ColorOf("gold")));
    // A panel's "color" is its lower end when "top" is given too. The hex pairs 10, 20 and 30 are
    // divided by 255, and alpha is 1 because the colour has only six digits.
    EXPECT_TRUE(Near(p->bottom, {0x10 / 255.0f, 0x20 / 255.0f, 0x30 / 255.0f, 1}));
    EXPECT_FLOAT_EQ(p->radius, 16);
    EXPECT_FLOAT_EQ(p->outline, 3);
    // The shade ends in hex 80, which is 128 / 255 or about 0.502.
    EXPECT_NEAR(p->outlineColor.a, 0.5f, 0.01f);
    // One colour fills the whole panel.
    EXPECT_TRUE(Near(theme.Panel("flat")->top, theme.Panel("flat")->bottom));
    // An unknown style gives null, so a caller has to test the result before using it.
    EXPECT_EQ(theme.Panel("missing"), nullptr);
    // Size takes a dotted name, with the group in front: "font.title" reaches the "title" entry of
    // the fonts.
    EXPECT_FLOAT_EQ(theme.Size("font.title"), 40);

    // A styled text takes its size and colour from the theme; a panel's own fields win over its style.
    engine::Canvas* canvas = uitest::MakeCanvas(w.engine());
    auto* text = uitest::MakeRect(canvas->transform(), "T", {0, 0, 10, 10})
                     ->gameObject()
                     ->AddComponent<engine::Text>();
    text->SetStyle("title");
    EXPECT_EQ(text->fontSize(), 40);
    EXPECT_TRUE(Near(text->color(), theme.ColorOf("gold")));
    EXPECT_FLOAT_EQ(text->shadow(), 2);
    auto* panel = uitest::MakeRect(canvas->transform(), "P", {0, 0, 10, 10})
                      ->gameObject()
                      ->AddComponent<engine::Panel>();
    panel->SetStyle("primary");
    // The panel's own radius of 4 replaces the style's 16, while the outline, which the panel
    // leaves unset, still comes from the style as 3.
    panel->SetRadius(4);
    EXPECT_FLOAT_EQ(panel->Resolved().radius, 4);
    EXPECT_FLOAT_EQ(panel->Resolved().outline, 3);
}

TEST(UiTheme, ABadThemeIsRefusedNamingTheFaultAndChangesNothing) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Each expected text gives the path to the faulty entry and the rule it breaks. Ranges hold
    // for named entries and for numbers written straight into a style: 1 to 400 for font sizes, 0
    // to 2000 for radii, outlines and other sizes. The value 1e38 still fits a float, so a check
    // for infinity alone would let it through.
    const Case cases[] = {
        {"[1]", "the theme must be a JSON object"},
        {R"({"colours": {}})", "unknown key \"colours\""},
        {R"({"colors": {"gold": "yellowish"}})", "colors.gold: must be \"#RRGGBB\" or \"#RRGGBBAA\""},
        {R"({"panels": {"p": {"color": "nowhere"}}})", "panels.p.color: unknown colour \"nowhere\""},
        {R"({"panels": {"p": {"radius": "huge"}}})", "panels.p.radius: must be a number or a name"},
        {R"({"panels": {"p": {"glow": 1}}})", "panels.p.glow: unknown key"},
        {R"({"texts": {"t": {"size": true}}})", "texts.t.size: must be a number or a name"},
        {R"({"sizes": {"gap": "wide"}})", "sizes.gap: must be a number"},
        // Numbers too large (or small) to draw are refused, not drawn off the screen.
        {R"({"fonts": {"title": 1e38}})", "fonts.title: must be from 1 to 400"},
        {R"({"fonts": {"title": 0}})", "fonts.title: must be from 1 to 400"},
        {R"({"texts": {"t": {"size": 1e38}}})", "texts.t.size: must be from 1 to 400"},
        {R"({"radius": {"r": -4}})", "radius.r: must be from 0 to 2000"},
        {R"({"panels": {"p": {"radius": 1e9}}})", "panels.p.radius: must be from 0 to 2000"},
        {R"({"panels": {"p": {"outline": 5000}}})", "panels.p.outline: must be from 0 to 2000"},
        {R"({"sizes": {"gap": 1e30}})", "sizes.gap: must be from 0 to 2000"},
    };
    TestWorld w;
    auto& theme = w.engine().Module<engine::UiTheme>();
    std::string error;
    // A good theme has to be in place first, since the loop checks that every refusal leaves it
    // standing.
    ASSERT_TRUE(theme.LoadText(kTheme, error));
    for (const Case& c : cases) {
        // Cleared for each row, so a message left by an earlier one cannot pass for this one's.
        error.clear();
        EXPECT_FALSE(theme.LoadText(c.json, error)) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.json << " -> " << error;
        // None of the refused texts defines "primary", so finding it shows that an earlier theme
        // is still held.
        EXPECT_NE(theme.Panel("primary"), nullptr) << "the good theme stays";
    }
}

// Nothing is loaded here: the styles are looked up in the theme that a fresh TestWorld already
// has. A style missing from it gives null, and the streamed name tells which one.
TEST(UiTheme, TheGameThemeLoadsAndHoldsTheKitsStyles) {
    TestWorld w;
    auto& theme = w.engine().Module<engine::UiTheme>();
    for (const char* style : {"screen", "dialog", "primary", "secondary", "tab", "tabOn", "track", "fill",
                              "star", "starEmpty", "notice", "toast", "pill"})
        EXPECT_NE(theme.Panel(style), nullptr) << style;
    for (const char* style : {"title", "heading", "button", "body", "small"})
        EXPECT_NE(theme.Text(style), nullptr) << style;
    EXPECT_TRUE(theme.error().empty()) << theme.error();
}

}  // namespace
