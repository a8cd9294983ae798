#pragma once
// The rules of the settings and language dialogs, as plain functions so tests need no scene.
#include <array>
#include <string>
#include <string_view>

namespace ravude::ui {

// The language buttons of the language dialog, by index, named as the profile stores them.
inline constexpr std::array<std::string_view, 10> kLanguageNames{
    "English", "Vietnamese", "Portuguese", "Korean",     "Chinese",
    "Russian", "Thai",       "Spanish",    "Indonesian", "German"};

// The button of a stored language name; 0 for a name the list lacks.
int LanguageIndex(std::string_view languageSave);
// The stored name of a button, empty for an index outside the list.
std::string LanguageAt(int index);

// The music playlist plays at the music setting / 1.4.
inline float MusicVolumeOf(float keyMusic) {
    return keyMusic / 1.4f;
}

// Which of the settings dialog's buttons a layout shows.
struct SettingButtons {
    bool back = false, exit = false, resume = false, retreat = false, surrender = false;
    bool resumeCentred = false;  // moved to anchored x 0
};
// 1 the main menu (Back, Exit); 2 Resume and Surrender; 5 Resume alone, centred; any other the battle
// pause (Resume, Retreat).
SettingButtons SettingButtonsFor(int type);

}  // namespace ravude::ui
