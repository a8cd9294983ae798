/*
 * Maps tip and line numbers to text keys, and works out what follows each OK or Skip in the tip
 * and dialogue boxes. The functions keep no state: a box passes in its current number and its OK
 * count, then carries out the step it gets back. The number selects a chain by range and the count
 * gives the place in it, so the numbers a chain shows must stay inside that chain's own range.
 */
#include "ui/tutorial/TutorialTexts.h"

#include <array>
#include <utility>

namespace ravude::ui {

namespace {

constexpr int kNo = -1;

// Headline and body numbers of tips 0 to 22 (kNo leaves the widget).
constexpr std::array<std::pair<int, int>, 23> kTips{{
    {2, 3},    {kNo, 4},  {kNo, 5},  {kNo, 6},  {7, 9},    {8, 20},   {10, 21}, {kNo, 22},
    {kNo, 23}, {kNo, 24}, {14, 25},  {kNo, 26}, {kNo, 27}, {12, 28},  {17, 29}, {kNo, 30},
    {18, 31},  {13, 32},  {kNo, 33}, {kNo, 34}, {16, 26},  {kNo, 19}, {11, 48},
}};

// The empty string is the sign the tip box tests for before it touches a widget.
std::string KeyOrEmpty(int number) {
    return number == kNo ? std::string() : TipKey(number);
}

using Tip = TipChainStep::Kind;
using Talk = TalkingStep::Kind;

// The next line and speaker after each OK of the three walking chains, by OK number.
constexpr std::array<std::pair<int, int>, 6> kBattleChain{{{1, 2}, {2, 4}, {3, 3}, {4, 4}, {5, 3}, {6, 4}}};
constexpr std::array<std::pair<int, int>, 4> kDefeatChain{{{8, 3}, {9, 5}, {10, 5}, {11, 3}}};
constexpr std::array<std::pair<int, int>, 14> kCompanionChain{{{13, 6},
                                                               {14, 3},
                                                               {15, 0},
                                                               {16, 5},
                                                               {17, 0},
                                                               {18, 6},
                                                               {19, 6},
                                                               {20, 6},
                                                               {21, 3},
                                                               {22, 6},
                                                               {23, 6},
                                                               {24, 0},
                                                               {25, 0},
                                                               {26, 6}}};

template <size_t N>
TalkingStep Walk(const std::array<std::pair<int, int>, N>& chain, int countHt, Talk last) {
    if (countHt < 0) return {};
    if (static_cast<size_t>(countHt) < N)
        return {Talk::NextLine, chain[static_cast<size_t>(countHt)].first,
                chain[static_cast<size_t>(countHt)].second};
    if (static_cast<size_t>(countHt) == N) return {last};
    return {};  // OKs after the last one only count
}

}  // namespace

std::string TipKey(int number) {
    return "Tutorial/Tutorial_" + std::to_string(number);
}

// Tip 4 gives keys 7 and 9, while tip 1 has no headline and only body 4. Tips 30 to 42 have a
// headline alone, five above their own number, so 30 uses key 35 and 42 uses 47. Numbers with no
// entry, such as 25 or 43, give two empty keys.
TipTexts TipTextsOf(int idText) {
    if (idText >= 0 && static_cast<size_t>(idText) < kTips.size())
        return {KeyOrEmpty(kTips[static_cast<size_t>(idText)].first),
                KeyOrEmpty(kTips[static_cast<size_t>(idText)].second)};
    if (idText >= 30 && idText <= 42) return {TipKey(idText + 5), {}};
    if (idText == 44) return {TipKey(49), TipKey(50)};
    if (idText == 45) return {{}, TipKey(51)};
    return {};
}

// Numbers outside 30 to 42 are single tips, whatever the count. Inside, the count decides what
// comes next, so a chain has to start with its box's count at 0.
TipChainStep TipChainOf(int idText, int countHt) {
    if (idText < 30 || idText > 42) return {Tip::ShowCondition};
    if (idText <= 33) {
        switch (countHt) {
            case 0:
                return {Tip::ShowTip, 31, 0};
            case 1:
                return {Tip::ShowTip, 32, 0};
            case 2:
                return {Tip::ShowTip, 33, 0};
            case 3:
                return {Tip::ToMenu};
            default:
                return {};
        }
    }
    // Tips 34 to 37: three further tips, then completion on the fourth OK.
    if (idText <= 37) {
        switch (countHt) {
            case 0:
                return {Tip::ShowTip, 35, 0};
            case 1:
                return {Tip::ShowTip, 36, 0};
            case 2:
                return {Tip::ShowTip, 37, 0};
            case 3:
                return {Tip::Complete};
            default:
                return {};
        }
    }
    // Tips 38 to 42: the third OK (count 2) calls the stage window and shows tip 41, the fourth
    // shows tip 42 with picture 2, and the fifth ends the chain in the stage window.
    switch (countHt) {
        case 0:
            return {Tip::ShowTip, 39, 0};
        case 1:
            return {Tip::ShowTip, 40, 0};
        case 2:
            return {Tip::EnergyThenTip, 41, 0};
        case 3:
            return {Tip::ShowTip, 42, 2};
        case 4:
            return {Tip::PotionAndStart};
        default:
            return {};
    }
}

std::string TalkingLineKey(int line) {
    if (line >= 0 && line <= 9) return "Tutorial/Tutorial_HT_" + std::to_string(line + 1);
    if (line == 10) return TipKey(37);
    if (line == 11) return TipKey(38);
    if (line >= 12 && line <= 27) return "Tutorial/Tutorial_HT_" + std::to_string(line - 1);
    return {};
}

// Any other number, including one that is no speaker, stands on the left.
bool SpeakerOnRight(int idCharacter) {
    return idCharacter == 4 || idCharacter == 6;
}

// The range test guards the array index below; an empty key tells checkCharacter to leave the name
// alone.
std::string SpeakerNameKey(int idCharacter) {
    if (idCharacter < 0 || idCharacter >= kSpeakerCount) return {};
    return std::string("UIText/txt_Character_") + kSpeakerNames[idCharacter];
}

TalkingStep TalkingStepOf(int idText, int countHt) {
    if (idText >= 0 && idText <= 6) return Walk(kBattleChain, countHt, Talk::ResumeBattle);
    if (idText >= 7 && idText <= 11) return Walk(kDefeatChain, countHt, Talk::ToMenu);
    if (idText >= 12 && idText <= 26) return Walk(kCompanionChain, countHt, Talk::ReadyGo);
    if (idText >= 27 && idText <= 39) return countHt == 0 ? TalkingStep{Talk::DragonGoAway} : TalkingStep{};
    return {};
}

// The ranges repeat those of TalkingStepOf and must change together with them, so that Skip ends a
// dialogue the same way as its last OK.
TalkingStep TalkingSkipOf(int idText) {
    if (idText >= 0 && idText <= 6) return {Talk::ResumeBattle};
    if (idText >= 7 && idText <= 11) return {Talk::ToMenu};
    if (idText >= 12 && idText <= 26) return {Talk::ReadyGo};
    if (idText >= 27 && idText <= 39) return {Talk::DragonGoAway};
    return {};
}

}  // namespace ravude::ui
