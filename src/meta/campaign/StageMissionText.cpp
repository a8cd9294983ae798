/*
 * Builds mission and challenge sentences from the GameManager tables and picks the colours of the
 * challenge lines. A stage and slot lead to a kind id, the kind decides through ArgsOf what fills
 * the placeholders, and the localized template is loaded under that id plus one. The functions
 * keep no state, and the tables are indexed only after the range checks, so a bad index gives an
 * empty text or false instead of a read outside the table.
 */
#include "meta/campaign/StageMissionText.h"

#include <array>

#include "game/profile/GameManager.h"
#include "services/Localization.h"
#include "services/Plural.h"

namespace stage_mission_text {

namespace {

constexpr int kKinds = 30;
constexpr int kChallenges = 16;

enum class Arg { None, First, Second, HeroOfFirst, HeroOfSecond };
struct KindArgs {
    Arg a0 = Arg::None, a1 = Arg::None;
};

// What {0} and {1} stand for, per mission kind.
KindArgs ArgsOf(int kind) {
    switch (kind) {
        case 0:
        case 17:
        case 23:
            return {Arg::First, Arg::Second};
        case 1:
            return {Arg::First, Arg::HeroOfSecond};
        case 2:
        case 14:
        case 19:
        case 27:
        case 28:
        case 29:
            return {};
        case 7:
        case 8:
        case 9:
            return {Arg::HeroOfFirst, Arg::None};
        default:
            return {Arg::First, Arg::None};
    }
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement that itself contains the
    // placeholder is not expanded again and the loop ends.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

std::string HeroName(int id) {
    if (id < 0 || static_cast<size_t>(id) >= GameManager::nameAllheroes.size()) return {};
    return GameManager::nameAllheroes[static_cast<size_t>(id)];
}

std::string ArgText(Arg a, int first, int second) {
    switch (a) {
        case Arg::First:
            return std::to_string(first);
        case Arg::Second:
            return std::to_string(second);
        case Arg::HeroOfFirst:
            return HeroName(first);
        case Arg::HeroOfSecond:
            return HeroName(second);
        case Arg::None:
            break;
    }
    return {};
}

bool StageOk(int stage) {
    return stage >= 0 && stage < GameManager::kStageCount;
}

}  // namespace

std::string MissionLine(const services::Localization& loc, int stage, int slot) {
    if (!StageOk(stage) || slot < 0 || slot > 2) return {};
    const auto s = static_cast<size_t>(stage), k = static_cast<size_t>(slot);
    const int kind = GameManager::idMission[s][k];
    if (kind < 0 || kind >= kKinds) return {};
    const int first = GameManager::conditionMission[s][k], second = GameManager::condition2Mission[s][k];
    const KindArgs args = ArgsOf(kind);
    // A count in {0} picks the text of its plural form ("Defeat 1 enemy", "Defeat 3 enemies").
    const std::string key = "MissionGamePlay/name_mission_gamePlay_" + std::to_string(kind + 1);
    // For kind 0 with first 3 and second 20, the key ends in _1, CountKey picks its form for 3,
    // and then {0} becomes 3 and {1} becomes 20. Where {0} is a hero name, first is an id and not
    // a count, so the plain key is used.
    std::string text = loc.Get(args.a0 == Arg::First ? services::CountKey(loc, key, first) : key) + ".";
    if (args.a0 != Arg::None) ReplaceAll(text, "{0}", ArgText(args.a0, first, second));
    if (args.a1 != Arg::None) ReplaceAll(text, "{1}", ArgText(args.a1, first, second));
    return text;
}

bool AsksForAWin(int stage, int slot) {
    if (!StageOk(stage) || slot < 0 || slot > 2) return false;
    switch (GameManager::idMission[static_cast<size_t>(stage)][static_cast<size_t>(slot)]) {
        case 2:   // win without losing a hero
        case 8:   // win with one hero alone
        case 19:  // win without dashing
        case 21:  // clear the stage within a time
        case 27:  // win before the boss casts its fury, storm or doom
        case 28:
        case 29:
            return true;
        default:
            return false;
    }
}

std::string ChallengeLine(const services::Localization& loc, int stage, int column) {
    if (!StageOk(stage) || column < 0 || column > 1) return {};
    const auto s = static_cast<size_t>(stage), c = static_cast<size_t>(column);
    const int id = GameManager::idChallenge[s][c];
    if (id < 0 || id >= kChallenges) return {};
    std::string text = loc.Get("MissionGamePlay/name_challenge_gamePlay_" + std::to_string(id + 1));
    // Indexed by the zero-based id, so its length must match kChallenges. Id 1 is marked true and
    // its template is used as it is; id 4 is false, so {0} in the template numbered 5 gets the
    // stage's condition value.
    static constexpr std::array<bool, kChallenges> noArgument = {false, true,  false, false, false, true,
                                                                 true,  false, false, true,  true,  false,
                                                                 true,  false, false, false};
    if (!noArgument[static_cast<size_t>(id)])
        ReplaceAll(text, "{0}", std::to_string(GameManager::conditionChallenge[s][c]));
    return text + ".";
}

bool ChallengeColor(int difficulty, int column, engine::Color& out) {
    if (difficulty < 0 || difficulty > 2) return false;
    // Column 0 needs difficulty 1 and column 1 needs difficulty 2: on difficulty 1 the first line
    // is red and the second a translucent grey. A difficulty out of range returns before this and
    // leaves out unwritten, so callers must test the result.
    const bool red = difficulty >= column + 1;
    out = red ? engine::Color{255 / 255.f, 10 / 255.f, 25 / 255.f, 1.f}
              : engine::Color{77 / 255.f, 77 / 255.f, 77 / 255.f, 100 / 255.f};
    return true;
}

bool ChallengeIconColor(int difficulty, int column, engine::Color& out) {
    if (difficulty < 0 || difficulty > 2) return false;
    out = engine::Color{1, 1, 1, difficulty >= column + 1 ? 1.f : 0.3f};
    return true;
}

}  // namespace stage_mission_text
