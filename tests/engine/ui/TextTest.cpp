/*
 * Checks rich text parsing, the Text widget that draws the parsed runs, and the InputField that
 * edits plain text. The parser is tested alone first, then through a widget's draw list, where
 * coloured pieces become separate items. The input field is tested by direct calls for its limit
 * and filters, and then through a whole edit: a tap gives focus, TextInput and Input deliver
 * characters and keys, and a frame runs before results are read. The steps of that last test build
 * on each other, since field text, focus and the count of ended edits carry over from one to the
 * next.
 */
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/ui/Utf8.h"

using engine::InputField;
using engine::RichText;

namespace {

// A key tapped, and one more frame so the next tap is a new press.
void Key(TestWorld& w, const std::string& key) {
    w.engine().Module<engine::Input>().TapKey(key);
    w.Frames(2);
}

TEST(UiRichText, TagsAreStrippedForReadersAndUnknownOnesStayText) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Only a known, well-formed tag is removed. The two unbalanced cases differ: an opening colour
    // that is never closed still disappears, while a closing tag without an opener stays as text.
    const Case cases[] = {
        {"<color=#FF0B19>5</color>/10", "5/10"},
        {"Gold: <color=#FF9600>120</color>", "Gold: 120"},
        {"<color=red>low</color> <color=white>ok</color>", "low ok"},
        {"<b>bold</b> and <i>it</i>, <size=30>big</size>", "bold and it, big"},
        {"<color=#38C017>[3/10]</color>", "[3/10]"},
        {"a < b > c", "a < b > c"},
        {"<color=#zz>x</color>", "<color=#zz>x</color>"},  // not a colour: both tags stay text
        {"stray </color> end", "stray </color> end"},
        {"<color=blue>open to the end", "open to the end"},
        {"line one\n<color=red>two</color>", "line one\ntwo"},
        {"<unknown>tag</unknown>", "<unknown>tag</unknown>"},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::Strip(c.in), c.out) << c.in;
}

TEST(UiRichText, RunsCarryTheirColours) {
    // The nested tags give four runs: x, r, g and l. The inner colour has eight digits, the last
    // two being alpha: hex 80 is 128, so 128 / 255 or about 0.5. The other colours have no alpha
    // digits and come out opaque.
    auto runs = RichText::Parse("x<color=#FF0000>r<color=#00FF0080>g</color></color><color=lime>l</color>");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_FALSE(runs[0].colored);
    EXPECT_EQ(runs[1].text, "r");
    EXPECT_EQ(runs[1].color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[2].text, "g");
    EXPECT_NEAR(runs[2].color.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(runs[3].color, (engine::Color{0, 1, 0, 1}));
}

TEST(UiText, TheWidgetShowsItsTextWithoutTagsAndDrawsEachColouredPiece) {
    TestWorld w;
    engine::Canvas* canvas = uitest::MakeCanvas(w.engine());
    auto* rt = uitest::MakeRect(canvas->transform(), "Label", {0, 0, 400, 100});
    auto* text = rt->gameObject()->AddComponent<engine::Text>();
    text->SetText("<color=#FF0B19>5</color>/10");
    EXPECT_EQ(text->DisplayedText(), "5/10");
    engine::DrawList list;
    text->DrawScreen(list);
    // Each run becomes its own draw item, in reading order: the coloured "5" and then the plain
    // "/10".
    ASSERT_EQ(list.items().size(), 2u);
    EXPECT_EQ(list.items()[0].text, "5");
    EXPECT_EQ(list.items()[0].color, (engine::Color{1, 11.0f / 255, 25.0f / 255, 1}));
    EXPECT_EQ(list.items()[1].text, "/10");
    EXPECT_GT(list.items()[1].a.x, list.items()[0].a.x);
    // Switching rich text off changes how the stored string is read, not the string itself, so the
    // tags reappear without another SetText.
    text->SetRichText(false);
    EXPECT_EQ(text->DisplayedText(), "<color=#FF0B19>5</color>/10");
}

struct LimitCase {
    const char* name;
    // Counted in UTF-16 units, not in bytes or whole characters; 0 means no limit.
    int limit;
    InputField::ContentType type;
    const char* typed;
    const char* expected;
};

// The accented letter is two UTF-8 bytes but one UTF-16 unit, so five of them fit a limit of 5.
// The emoji takes two units: after "abc" it makes 3 + 2 = 5 and fits, after "abcd" it would make 6
// and is dropped whole, never split. For integers a minus counts only at the start, so "-12a-3.5"
// loses its letter, second minus and point and leaves "-1235".
const LimitCase kLimits[] = {
    {"plain letters cut at the limit", 5, InputField::ContentType::Standard, "abcdefg", "abcde"},
    {"accented letters are one unit each", 5, InputField::ContentType::Standard,
     "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
    {"an emoji is two units and fits exactly", 5, InputField::ContentType::Standard, "abc\xF0\x9F\x98\x80",
     "abc\xF0\x9F\x98\x80"},
    {"an emoji that would pass the limit is refused whole", 5, InputField::ContentType::Standard,
     "abcd\xF0\x9F\x98\x80", "abcd"},
    {"no limit", 0, InputField::ContentType::Standard, "a long enough name", "a long enough name"},
    {"integers keep digits and a leading minus", 0, InputField::ContentType::IntegerNumber, "-12a-3.5",
     "-1235"},
    {"decimals keep one point", 0, InputField::ContentType::DecimalNumber, "1.2.5x", "1.25"},
    {"alphanumeric keeps ASCII letters and digits", 0, InputField::ContentType::Alphanumeric,
     "h\xC3\xA9llo 1_2", "hllo12"},
};

TEST(UiInputField, CharacterLimitCountsUtf16UnitsAndContentTypesFilter) {
    TestWorld w;
    engine::Canvas* canvas = uitest::MakeCanvas(w.engine());
    for (const LimitCase& c : kLimits) {
        auto* rt = uitest::MakeRect(canvas->transform(), c.name, {0, 0, 200, 40});
        auto* field = rt->gameObject()->AddComponent<InputField>();
        field->SetCharacterLimit(c.limit);
        field->SetContentType(c.type);
        field->Type(c.typed);
        EXPECT_EQ(field->text(), c.expected) << c.name;
        // A limit of 0 is skipped here, because comparing against it would demand an empty text.
        if (c.limit > 0) {
            EXPECT_LE(engine::utf8::Utf16Length(field->text()), static_cast<size_t>(c.limit)) << c.name;
        }
        // Setting the text from code obeys the same rules.
        field->SetText(c.typed);
        EXPECT_EQ(field->text(), c.expected) << c.name << " (set)";
    }
}

TEST(UiInputField, AClickFocusesTypingEditsAndReturnOrEscapeEndTheEdit) {
    TestWorld w;
    engine::Canvas* canvas = uitest::MakeCanvas(w.engine());
    auto* rt = uitest::MakeRect(canvas->transform(), "Field", {100, 100, 300, 40});
    rt->gameObject()->AddComponent<engine::Image>();
    auto* label = uitest::MakeRect(rt, "Text", {0, 0, 300, 40})->gameObject()->AddComponent<engine::Text>();
    auto* field = rt->gameObject()->AddComponent<InputField>();
    field->SetTextComponent(label);
    field->SetCharacterLimit(8);
    std::vector<std::string> changes, ends;
    // Both listeners hold references to the local vectors, so these must live for as long as the
    // field can still raise its events.
    field->onValueChanged.AddListener([&](std::string s) { changes.push_back(s); });
    field->onEndEdit.AddListener([&](std::string s) { ends.push_back(s); });

    // The field covers x 100 to 400 and y 100 to 140, so this point lies inside it; (900, 500),
    // used further down, lies outside.
    uitest::Tap(w, {150, 120});
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(w.engine().Module<engine::UiEvents>().textEntryActive());
    auto& typing = w.engine().Module<engine::TextInput>();
    typing.Push("Ravu<b>");
    w.Frame();
    EXPECT_EQ(field->text(), "Ravu<b>");
    EXPECT_EQ(label->DisplayedText(), "Ravu<b>");  // typed text is shown as typed, tags and all
    // Three backspaces take off "<b>" one character at a time and leave "Ravu".
    for (int i = 0; i < 3; ++i) Key(w, "backspace");
    // Four characters are already there, so of these eight only the first four, "de L", fit under
    // the limit of 8.
    typing.Push("de Lanes");
    w.Frame();
    EXPECT_EQ(field->text(), "Ravude L");  // cut at eight
    Key(w, "return");
    EXPECT_FALSE(field->isFocused());
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], "Ravude L");
    EXPECT_EQ(changes.back(), "Ravude L");

    // Escape puts back the text the edit began with; typing while not focused does nothing.
    field->SetCharacterLimit(10);
    // The limit was raised to 10 because the field already holds eight characters; at 8 both
    // exclamation marks would be refused and Escape would have nothing to undo.
    uitest::Tap(w, {150, 120});
    typing.Push("!!");
    w.Frame();
    EXPECT_EQ(field->text(), "Ravude L!!");
    Key(w, "escape");
    EXPECT_EQ(field->text(), "Ravude L");
    // Abandoning an edit still ends it, so onEndEdit is heard for Escape as well as for Return.
    EXPECT_EQ(ends.size(), 2u);
    typing.Push("x");
    w.Frame();
    EXPECT_EQ(field->text(), "Ravude L");

    // Clicking elsewhere ends the edit too; a field that is not interactable does not focus.
    uitest::Tap(w, {150, 120});
    uitest::Tap(w, {900, 500});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends.size(), 3u);
    field->SetInteractable(false);
    uitest::Tap(w, {150, 120});
    EXPECT_FALSE(field->isFocused());
}

}  // namespace
