#pragma once
// The rules of the start-up chain, the loading gate and the title scene, as plain functions over the
// profile and the record lists, so tests need no scene: which scene a mode number opens, the loading
// bar and the download line, the settled language, and what the title's tap completes and routes.
#include <string>
#include <string_view>

namespace ravude::ui {

// The scene a mode number of the loading gate opens ("Main" for 0 ... "BossEvent" for 8), or empty for a
// number no caller writes.
std::string SceneOfMode(int mode);
// Mode 7 (the world boss) loads at once, without the bar or a loading picture.
inline bool ModeLoadsAtOnce(int mode) {
    return mode == 7;
}
// The bar of a background load: the reported progress + 0.1, so it reads full at 0.9.
inline float LoadingBarFill(float progress) {
    return progress + 0.1f;
}
// "Downloading : \n6.25MB/12.5MB" for progress 0.5 of 12.5 million bytes: sizes in millions of bytes,
// rounded to two decimals and written in their shortest form.
std::string DownloadProgressLine(float progress, double fileSize);

// The language the title settles on: the saved one, or on a first launch the device's, with Korean
// read as English.
std::string SettledLanguage(std::string_view saved, std::string_view device);
// The platform's name of a locale's language ("de_DE.UTF-8" is "German"); English for one it does not
// know or the C locale.
std::string LanguageOfLocale(std::string_view locale);

// The title's tap: a returning player goes to the main menu; one who never began the tutorial goes to
// the tutorial battle (stage -1, mode 1) with heroes 0 to 2 at level 30, every skill at level 1, and
// hero 0 alone in the team. Returns the mode number written.
int RouteFromTitle();

}  // namespace ravude::ui
