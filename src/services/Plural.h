#pragma once
// Texts that hold a count: the plural form of a language for a number, and the key of the text written
// for that form. A text key "K" is the form "other"; "K#one", "K#few" and "K#many" are the other forms,
// written only where a language needs them (English "Defeat {0} enemy" beside "Defeat {0} enemies").
#include <string>
#include <string_view>

namespace services {

class Localization;

enum class PluralForm { One, Few, Many, Other };

// The cardinal plural form of a whole number in a language, by the game's language names ("English",
// "Russian", ...); languages without plural forms (Chinese, Korean, Thai, ...) always answer Other.
PluralForm PluralFormOf(std::string_view language, long long n);

// The key of the text for n in the current language: "K#one" (or #few, #many) when the language has
// that text, else K itself.
std::string CountKey(const Localization& loc, std::string_view key, long long n);

}  // namespace services
