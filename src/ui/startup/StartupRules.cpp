/*
 * Holds the start-up decisions as free functions. The text functions depend on their arguments
 * alone, while RouteFromTitle reads and rewrites the profile and hero data.
 */
#include "ui/startup/StartupRules.h"

#include <array>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "game/data/DataController.h"
#include "game/profile/GameManager.h"

namespace ravude::ui {
namespace {

// The index is the mode number, so 4 opens "Arena"; a name inserted in the middle would shift the
// modes after it.
constexpr std::array<const char*, 9> kModeScenes{"Main",       "GamePlay",  "ChaoGate",
                                                 "DeadCity",   "Arena",     "GoldDungeon",
                                                 "ArshaTower", "WorldBoss", "BossEvent"};

double Round2(double v) {
    return std::round(v * 100.0) / 100.0;
}

// Shortest form of a number with at most two decimals: 6.25, 12.5, 3.
std::string Shortest(double v) {
    // Two fixed decimals guarantee a point, which stops the loop: 100.00 becomes "100." and keeps
    // its whole zeros.
    std::string s = fmt::format("{:.2f}", v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative such as -0.001 is printed as "-0.00" and stripped to "-0".
    return s == "-0" ? "0" : s;
}

}  // namespace

std::string SceneOfMode(int mode) {
    if (mode < 0 || mode >= static_cast<int>(kModeScenes.size())) return {};
    return kModeScenes[static_cast<size_t>(mode)];
}

std::string DownloadProgressLine(float progress, double fileSize) {
    // The divisor joins 100 for the percentage with 1000000 for the unit: 0.5 of 12500000 gives 50
    // * 12500000 / 100000000 = 6.25.
    const double done = Round2(Round2(static_cast<double>(progress) * 100.0) * fileSize / 100000000.0);
    const double total = Round2(fileSize / 1000000.0);
    return "Downloading : \n" + Shortest(done) + "MB/" + Shortest(total) + "MB";
}

std::string SettledLanguage(std::string_view saved, std::string_view device) {
    if (!saved.empty()) return std::string(saved);
    // Korean is replaced only when it comes from the device; a saved "Korean" has already been
    // returned.
    if (device.empty() || device == "Korean") return "English";
    return std::string(device);
}

std::string LanguageOfLocale(std::string_view locale) {
    static constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
        {"en", "English"},    {"vi", "Vietnamese"}, {"pt", "Portuguese"}, {"ko", "Korean"},
        {"zh", "Chinese"},    {"ru", "Russian"},    {"th", "Thai"},       {"es", "Spanish"},
        {"id", "Indonesian"}, {"de", "German"},     {"fr", "French"},     {"it", "Italian"},
        {"ja", "Japanese"},   {"nl", "Dutch"},      {"pl", "Polish"},     {"tr", "Turkish"},
    };
    // "pt_BR.UTF-8" is cut to "pt". Without a separator the whole string stays, so "C" matches no
    // entry and ends as English.
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    for (const auto& [prefix, name] : kLanguages)
        if (code == prefix) return std::string(name);
    return "English";
}

int RouteFromTitle() {
    GameManager& gm = GameManager::Get();
    if (gm.Tutorial != 0) {
        gm.indexLoading = 0;
        return gm.indexLoading;
    }
    gm.stage = -1;
    gm.indexLoading = 1;
    for (int hero = 0; hero < 3; ++hero) {
        // A slot the list lacks is skipped, not added.
        if (static_cast<size_t>(hero) < gm.levelHero.size()) gm.levelHero[static_cast<size_t>(hero)] = 30;
        if (auto info = DataController::Get().GetHeroByID(hero)) info->lvlSk.assign(6, 1);
    }
    // Makes the three writes below valid for a short list; entries past the third stay as they
    // are.
    if (gm.ravudeBattle.size() < 3) gm.ravudeBattle.resize(3, -1);
    gm.ravudeBattle[0] = 0;
    gm.ravudeBattle[1] = -1;
    gm.ravudeBattle[2] = -1;
    GameManager::LogStartTut();
    return gm.indexLoading;
}

}  // namespace ravude::ui
