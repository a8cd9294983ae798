// A text fits its rect: labels shrink, body texts wrap and shrink when their lines run over, and the
// layout follows the font the language draws with.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/DrawList.h"
#include "engine/Log.h"
#include "engine/render/Fonts.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/ui/Utf8.h"

namespace {

using engine::Text;

// One world and canvas per text. The members are initialised in the order they are declared, so
// `w` has to stay above `canvas`, which is made from its engine.
struct Fixture {
    TestWorld w;
    engine::Canvas* canvas = uitest::MakeCanvas(w.engine());

    // A text of that size in a rect of that size (a size of 0 taken from the text's own width, times
    // `widthShare`).
    Text* Make(const std::string& s, bool wrap, int size, float width, float height, float widthShare = 1) {
        auto* rt = uitest::MakeRect(canvas->transform(), "Label", {0, 0, 10000, height});
        auto* text = rt->gameObject()->AddComponent<Text>();
        text->SetFontSize(size);
        text->SetWrap(wrap);
        text->SetText(s);
        // The text's own width is known only once the font size and the string are set, so the
        // rect starts with a width of 10000 and gets its real one last.
        if (width <= 0) width = text->PreferredWidth() * widthShare;
        rt->SetSizeDelta({width, height});
        return text;
    }
};

// Gives 0 for an empty list.
float Widest(const std::vector<Text::Line>& lines) {
    float w = 0;
    for (const Text::Line& l : lines) w = std::max(w, l.width);
    return w;
}

float Height(const std::vector<Text::Line>& lines) {
    float h = 0;
    for (const Text::Line& l : lines) h += l.height;
    return h;
}

// Keeps: drawn at the size asked for. Shrinks: drawn smaller, and fits. Overflows: at the smallest
// size allowed and still too big.
enum class Fit { Keeps, Shrinks, Overflows };

struct FitCase {
    const char* name;
    const char* text;
    bool wrap;
    float width;       // 0: the text's own width times widthShare
    float widthShare;  // of the text's own width
    float height;
    Fit expect;
    int lines;  // lines drawn (0: any)
};

// A positive width is used as it is and the share is ignored, as with the 20-wide rect below; in
// the other rows the width follows the font's own measurements, so the cases do not depend on
// exact glyph widths.
const FitCase kCases[] = {
    {"a label that fits keeps its size", "Settings", false, 0, 1.2f, 40, Fit::Keeps, 1},
    {"a label too wide for its button shrinks to one line", "Einstellungen", false, 0, 0.7f, 40, Fit::Shrinks,
     1},
    {"a wrapping label shrinks rather than break its word", "Beschwören", true, 0, 0.7f, 40, Fit::Shrinks, 1},
    {"a body text wraps at its size when its lines fit", "Come back every day for a bigger chest.", true, 0,
     0.45f, 200, Fit::Keeps, 3},
    {"a body text whose lines run over the rect shrinks", "Come back every day for a bigger chest.", true, 0,
     0.45f, 50, Fit::Shrinks, 0},
    {"a text of a script without spaces wraps between characters",
     "매일 돌아오면 더 큰 상자를 받을 수 있어요", true, 0, 0.4f, 300, Fit::Keeps, 0},
    {"a label one line cannot hold even at half its size goes onto two lines", "Roter Gegenstand", false, 0,
     0.4f, 80, Fit::Shrinks, 2},
    {"a text that cannot fit at half its size is drawn there, running over", "Einstellungen", false, 20, 1,
     40, Fit::Overflows, 1},
    {"a rect of no height (sized by its text) keeps the size", "Einstellungen", false, 0, 0.5f, 0, Fit::Keeps,
     1},
};

TEST(UiTextFit, EveryTextFitsItsRectAsItsKindDecides) {
    for (const FitCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        const int size = 28;
        Text* text = f.Make(c.text, c.wrap, size, c.width, c.height, c.widthShare);
        engine::Rect r = text->rectTransform()->rect();
        int fitted = text->FittedFontSize();
        // A width of 0 lays the text out without wrapping. A label expected on two lines does not
        // have `wrap` set but still needs the real width here, or it would come back as a single
        // line.
        const auto& lines = text->Layout(c.wrap || c.lines > 1 ? r.width : 0, fitted);
        if (c.lines > 0) {
            EXPECT_EQ(static_cast<int>(lines.size()), c.lines);
        }
        switch (c.expect) {
            case Fit::Keeps:
                EXPECT_EQ(fitted, size);
                // This includes the rect of no height: it is half as wide as its text, yet the
                // size stays and nothing counts as running over.
                EXPECT_FALSE(text->Overflows());
                break;
            case Fit::Shrinks:
                EXPECT_LT(fitted, size);
                EXPECT_GE(fitted, Text::SmallestFitSize(size));
                EXPECT_FALSE(text->Overflows());
                EXPECT_LE(Widest(lines), r.width + 0.5f);
                // The last line needs its letters' height only.
                EXPECT_LE(Height(lines) - (lines.back().height - static_cast<float>(fitted)),
                          r.height + 0.5f);
                // The largest size that fits: one more runs over.
                if (!c.wrap) {
                    // Checked for texts without wrapping only. A wrapping text may be held back by
                    // the height or by a word that would break, so its widest line one size up
                    // need not exceed the rect.
                    EXPECT_GT(Widest(text->Layout(0, fitted + 1)), r.width);
                }
                break;
            case Fit::Overflows:
                EXPECT_EQ(fitted, Text::SmallestFitSize(size));
                EXPECT_TRUE(text->Overflows());
                break;
        }
        // What is drawn is the fitted size.
        engine::DrawList list;
        text->DrawScreen(list);
        // Without an item the loop below would pass without checking anything.
        ASSERT_FALSE(list.items().empty());
        for (const auto& item : list.items()) EXPECT_FLOAT_EQ(item.fontSize, static_cast<float>(fitted));
    }
}

TEST(UiTextFit, AFittedTextGrowsBackWhenItsTextOrRectAllowsIt) {
    Fixture f;
    Text* text = f.Make("Einstellungen", false, 28, 0, 40, 0.7f);
    // Measured before the first fitting, so that the comparison after it shows whether fitting
    // changed what the text reports.
    float natural = text->PreferredWidth();
    EXPECT_LT(text->FittedFontSize(), 28);
    // What a layout group or a size fitter asks for is the text's own size, not the fitted one.
    EXPECT_FLOAT_EQ(text->PreferredWidth(), natural);
    // The rect keeps its width, seven tenths of the long word, and the short word fits there at
    // full size. The fitted size must therefore be worked out again after a change of text, and
    // further down after a change of the rect alone.
    text->SetText("Ton");
    EXPECT_EQ(text->FittedFontSize(), 28);
    text->SetText("Einstellungen");
    EXPECT_LT(text->FittedFontSize(), 28);
    text->rectTransform()->SetSizeDelta({2000, 40});
    EXPECT_EQ(text->FittedFontSize(), 28);
}

TEST(UiTextFit, ThaiLinesNeverBreakBetweenALetterAndItsMarks) {
    Fixture f;
    // Settings, tone marks and vowels above and below: "ตั้งค่าสกิลที่ปลดล็อกแล้ว"
    Text* text = f.Make("ตั้งค่าสกิลที่ปลดล็อกแล้วตั้งค่าสกิลที่ปลดล็อกแล้ว", true, 28, 0, 2000, 0.2f);
    // Laid out at the full 28 rather than the fitted size, so the narrow rect, a fifth of the
    // text's width, forces many breaks.
    const auto& lines = text->Layout(text->rectTransform()->rect().width, 28);
    ASSERT_GT(lines.size(), 2u);
    for (const Text::Line& l : lines) {
        ASSERT_FALSE(l.pieces.empty());
        // Only the first character of a line matters: a mark there has been cut off from the
        // letter it belongs to on the line before.
        char32_t first = engine::utf8::Decode(l.pieces.front().text).front();
        // These are the Thai characters that are drawn above or below a consonant. The vowels
        // U+0E32 and U+0E33 lie between the ranges and are left out, as they take up space of
        // their own.
        bool mark =
            first == 0x0E31 || (first >= 0x0E34 && first <= 0x0E3A) || (first >= 0x0E47 && first <= 0x0E4E);
        EXPECT_FALSE(mark) << l.pieces.front().text;
    }
}

TEST(UiTextFit, TheLayoutFollowsTheFontTheLanguageDrawsWith) {
    Fixture f;
    Text* text = f.Make("Settings", false, 28, 2000, 40);
    engine::Fonts& fonts = f.w.engine().Module<engine::Fonts>();
    float dejaVu = text->PreferredWidth();
    const std::string thai =
        (std::filesystem::path(RAVUDE_TEST_CONTENT_DIR) / "fonts" / "NotoSansThai-Game.ttf").string();
    fonts.SetFace(thai, "Thai");
    EXPECT_EQ(fonts.face(), thai);
    // The text itself was not touched, so a width remembered from the earlier face would fail
    // here.
    EXPECT_NE(text->PreferredWidth(), dejaVu);
    fonts.SetFace({});
    EXPECT_EQ(fonts.face(), engine::Fonts::DefaultFace());
    // Going back to the default face has to give the very same width again, not one left over from
    // the Thai face.
    EXPECT_FLOAT_EQ(text->PreferredWidth(), dejaVu);
}

TEST(UiTextFit, AFaceThatCannotBeOpenedGivesWayToTheEngineFont) {
    Fixture f;
    engine::Fonts& fonts = f.w.engine().Module<engine::Fonts>();
    // The failed opening is expected, so the log is silenced around it. The setting is global to
    // the log: the check in between must stay an EXPECT, since an ASSERT would leave the test
    // early and keep later tests quiet.
    engine::Log::SetQuiet(true);
    fonts.SetFace("/nonexistent/font.ttf");
    EXPECT_TRUE(fonts.available());
    engine::Log::SetQuiet(false);
    EXPECT_EQ(fonts.face(), engine::Fonts::DefaultFace());
    // The replacement must be able to draw ordinary letters, not just report the default face's
    // name.
    EXPECT_TRUE(fonts.MissingGlyphs("Settings").empty());
}

}  // namespace
