/*
 * Turns a key and a count into the key of the text to show: the rule of the language that holds
 * the text gives a plural form, the form gives a suffix, and the suffixed key is used only where
 * that language has it.
 */
#include "services/Plural.h"

#include "services/Localization.h"

namespace services {

PluralForm PluralFormOf(std::string_view language, long long n) {
    const long long a = n < 0 ? -n : n;
    if (language == "Russian") {
        // The last two digits decide: 1 and 21 are One, 2 and 24 are Few, but 0, 5, 11, 12 and 111
        // are Many.
        if (a % 10 == 1 && a % 100 != 11) return PluralForm::One;
        if (a % 10 >= 2 && a % 10 <= 4 && (a % 100 < 12 || a % 100 > 14)) return PluralForm::Few;
        return PluralForm::Many;
    }
    if (language == "Portuguese") return a <= 1 ? PluralForm::One : PluralForm::Other;
    if (language == "English" || language == "German" || language == "Spanish" || language == "en")
        return a == 1 ? PluralForm::One : PluralForm::Other;
    return PluralForm::Other;
}

namespace {
const char* SuffixOf(PluralForm form) {
    switch (form) {
        case PluralForm::One:
            return "#one";
        case PluralForm::Few:
            return "#few";
        case PluralForm::Many:
            return "#many";
        case PluralForm::Other:
            break;
    }
    return nullptr;
}
}  // namespace

std::string CountKey(const Localization& loc, std::string_view key, long long n) {
    std::string base(key);
    // The forms of the language the text comes from: the current one, or the fallback for a text the
    // current language lacks.
    const std::string& language = loc.Find(loc.Language(), base) ? loc.Language() : loc.FallbackLanguage();
    const char* suffix = SuffixOf(PluralFormOf(language, n));
    // Russian with 3 asks for "K#few"; if Russian has K but not that form, the answer is K.
    if (suffix && loc.Find(language, base + suffix)) return base + suffix;
    return base;
}

}  // namespace services
