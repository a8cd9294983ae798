/*
 * Translates between stored language names and button indexes, and from a layout number to a set
 * of visible buttons, without keeping any state.
 */
#include "ui/settings/SettingsRules.h"

namespace ravude::ui {

// The comparison is exact: "Korean" gives 3, while "korean" or an empty name falls back to 0,
// English.
int LanguageIndex(std::string_view languageSave) {
    for (size_t i = 0; i < kLanguageNames.size(); ++i)
        if (kLanguageNames[i] == languageSave) return static_cast<int>(i);
    return 0;
}

std::string LanguageAt(int index) {
    // Checked as an int before the cast, since a negative index would become a huge size_t.
    if (index < 0 || index >= static_cast<int>(kLanguageNames.size())) return {};
    return std::string(kLanguageNames[static_cast<size_t>(index)]);
}

SettingButtons SettingButtonsFor(int type) {
    SettingButtons b;
    switch (type) {
        case 1:
            b.back = b.exit = true;
            break;
        case 2:
            b.resume = b.surrender = true;
            break;
        case 5:
            b.resume = b.resumeCentred = true;
            break;
        default:
            b.resume = b.retreat = true;
            break;
    }
    return b;
}

}  // namespace ravude::ui
