// Plural forms of counts: each language's rule, and the text key picked for a count, from the current
// language or from the fallback for a text the current language lacks.
#include <gtest/gtest.h>

#include "services/Localization.h"
#include "services/Plural.h"

using services::PluralForm;

// The rows sit on the edges of the rules. Portuguese counts 0 as One where English does not, and
// Korean and Chinese give Other even for 1. Russian goes by the last digits: 21 ends in 1 and is
// One, yet 11 and 13 are Many although 1 is One and 3 is Few.
TEST(Plural, EachLanguageHasItsFormsForACount) {
    const struct {
        const char* language;
        long long n;
        PluralForm form;
    } cases[] = {
        {"English", 1, PluralForm::One},      {"English", 0, PluralForm::Other},
        {"English", 21, PluralForm::Other},   {"German", 1, PluralForm::One},
        {"Spanish", 2, PluralForm::Other},    {"Portuguese", 0, PluralForm::One},
        {"Portuguese", 2, PluralForm::Other}, {"Russian", 1, PluralForm::One},
        {"Russian", 21, PluralForm::One},     {"Russian", 11, PluralForm::Many},
        {"Russian", 3, PluralForm::Few},      {"Russian", 13, PluralForm::Many},
        {"Russian", 5, PluralForm::Many},     {"Korean", 1, PluralForm::Other},
        {"Chinese", 1, PluralForm::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(services::PluralFormOf(c.language, c.n), c.form) << c.language << " " << c.n;
}

TEST(Plural, TheKeyOfACountComesFromTheLanguageTheTextComesFrom) {
    services::Localization loc;
    loc.SetFallbackLanguage("English");
    ASSERT_TRUE(loc.LoadText("English", R"({"Kill": "Defeat {0} enemies", "Kill#one": "Defeat {0} enemy",
                                            "Only": "Win {0} duels", "Only#one": "Win {0} duel"})"));
    ASSERT_TRUE(loc.LoadText("Russian", R"({"Kill": "many", "Kill#one": "one", "Kill#few": "few"})"));
    ASSERT_TRUE(loc.LoadText("German", R"({"Kill": "Besiege {0} Gegner"})"));
    ASSERT_TRUE(loc.SetLanguage("English"));
    EXPECT_EQ(services::CountKey(loc, "Kill", 1), "Kill#one");
    EXPECT_EQ(services::CountKey(loc, "Kill", 2), "Kill");
    ASSERT_TRUE(loc.SetLanguage("Russian"));
    // 22 ends in 2 and is not 12, so Russian gives Few, and Kill#few exists.
    EXPECT_EQ(services::CountKey(loc, "Kill", 22), "Kill#few");
    EXPECT_EQ(services::CountKey(loc, "Kill", 5), "Kill") << "no #many text: the plain one";
    // Russian lacks Only, so the key is taken from the English fallback, where 1 is One and
    // Only#one exists.
    EXPECT_EQ(services::CountKey(loc, "Only", 1), "Only#one") << "an English text keeps English forms";
    ASSERT_TRUE(loc.SetLanguage("German"));
    // German gives 1 the form One but has no Kill#one. Picking that key would bring up the English
    // sentence although German has a Kill of its own.
    EXPECT_EQ(services::CountKey(loc, "Kill", 1), "Kill") << "German's own text, never English's singular";
}
