// Texts by localisation key: looked up when shown, again after a change of language, with arguments.
#include <gtest/gtest.h>

#include <map>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCatalog.h"
#include "engine/ui/UiTestSupport.h"

using engine::TextCatalog;
using uitest::MakeRect;

namespace {

// A two-language catalogue whose language a test switches.
struct Catalogue {
    // Language first, then key, then text. German has no entry for UIText/level, so asking for it
    // while German is current exercises the fall back to English.
    std::map<std::string, std::map<std::string, std::string>> texts{
        {"English", {{"UIText/txt_start", "Start"}, {"UIText/level", "Level {0} of {1}"}}},
        {"German", {{"UIText/txt_start", "Spiel beginnen"}}},
    };
    std::string language = "English";

    // The source keeps a pointer to this object and reads language anew on each call, so a test
    // switches language by plain assignment. The object must stay alive and in place for as long
    // as the catalog may ask it for a text.
    void Attach(TextCatalog& catalog) {
        catalog.SetSource([this](std::string_view key) -> std::optional<std::string> {
            // The current language is searched before English; when English is current, its table
            // is just searched twice. Only when both miss does the key count as unknown.
            for (const std::string& l : {language, std::string("English")}) {
                // Indexing adds an empty table for a language that is not listed, so such a
                // language finds nothing and falls through to English instead of failing.
                auto& table = texts[l];
                if (auto it = table.find(std::string(key)); it != table.end()) return it->second;
            }
            return std::nullopt;
        });
    }
};

engine::Text* MakeText(TestWorld& w, engine::Transform* parent) {
    engine::RectTransform* rt = MakeRect(parent, "Label", {0, 0, 100, 30});
    return rt->gameObject()->AddComponent<engine::Text>();
}

TEST(UiTextKey, AKeyShowsItsTextAndFollowsTheLanguage) {
    TestWorld w;
    Catalogue cat;
    TextCatalog& catalog = w.engine().Module<TextCatalog>();
    cat.Attach(catalog);
    engine::Text* text = MakeText(w, uitest::MakeCanvas(w.engine())->transform());
    text->SetKey("UIText/txt_start");
    EXPECT_EQ(text->DisplayedText(), "Start");
    // The literal stays empty while a key supplies what is shown, so text() cannot be used to read
    // a keyed label.
    EXPECT_TRUE(text->text().empty());

    cat.language = "German";
    EXPECT_EQ(text->DisplayedText(), "Start") << "resolved again only when told of the change";
    // Assigning language notifies nobody; this call is what makes the text look its key up again.
    catalog.LanguageChanged();
    EXPECT_EQ(text->DisplayedText(), "Spiel beginnen");

    // A text the language lacks falls back to English; an unknown key shows itself.
    text->SetKey("UIText/level", {"3", "10"});
    // German is still current and lacks this key, so the English pattern comes back and the
    // arguments 3 and 10 fill {0} and {1}.
    EXPECT_EQ(text->DisplayedText(), "Level 3 of 10");
    text->SetKey("UIText/nowhere");
    EXPECT_EQ(text->DisplayedText(), "UIText/nowhere");

    // A literal replaces the key.
    text->SetText("Plain");
    EXPECT_EQ(text->DisplayedText(), "Plain");
    EXPECT_TRUE(text->key().empty());
}

TEST(UiTextKey, ArgumentsFillPlaceholdersOfKeysAndLiterals) {
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        const char* shown;
    };
    const Case cases[] = {
        {"{0}/{1}", {"3", "5"}, "3/5"},    {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{0} and {0}", {"x"}, "x and x"}, {"{2} stays", {"a"}, "{2} stays"},  // no such argument
        {"{x} {} {", {"a"}, "{x} {} {"},                                       // not placeholders
        {"<b>{0}</b>", {"7"}, "7"},                                            // tags are not shown
    };
    TestWorld w;
    engine::Text* text = MakeText(w, uitest::MakeCanvas(w.engine())->transform());
    // One Text serves all the rows, so each pattern and argument list has to replace whatever the
    // row before left behind.
    for (const Case& c : cases) {
        text->SetText(c.pattern);
        text->SetArguments(c.args);
        EXPECT_EQ(text->DisplayedText(), c.shown) << c.pattern;
    }
}

TEST(UiTextKey, AChangeOfLanguageRefitsTheTextsRect) {
    TestWorld w;
    Catalogue cat;
    TextCatalog& catalog = w.engine().Module<TextCatalog>();
    cat.Attach(catalog);
    engine::Text* text = MakeText(w, uitest::MakeCanvas(w.engine())->transform());
    // Without wrapping, the preferred width is that of the whole line, so a longer text must give
    // a wider rect.
    text->SetWrap(false);
    text->gameObject()->AddComponent<engine::ContentSizeFitter>()->horizontalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    text->SetKey("UIText/txt_start");
    w.Frame();
    float english = text->rectTransform()->size().x;
    cat.language = "German";
    catalog.LanguageChanged();
    w.Frame();
    // "Spiel beginnen" has 14 characters against 5 in "Start", so more than double the width is
    // expected. Both widths are read after a frame, which gives the fitter its chance to run.
    EXPECT_GT(text->rectTransform()->size().x, english * 2);
}

TEST(UiTextKey, ATemplateTextHoldsItsKey) {
    TestWorld w;
    Catalogue cat;
    cat.Attach(w.engine().Module<TextCatalog>());
    engine::Text* original = MakeText(w, uitest::MakeCanvas(w.engine())->transform());
    original->SetKey("UIText/txt_start");
    engine::GameObject* copy =
        w.engine().Instantiate(original->gameObject(), original->transform()->parent());
    auto* text = copy->GetComponent<engine::Text>();
    EXPECT_EQ(text->key(), "UIText/txt_start");
    EXPECT_EQ(text->DisplayedText(), "Start");
}

}  // namespace
