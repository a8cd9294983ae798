#pragma once
// TutorialTexts: the text tables and OK chains of the tutorial's tip box and dialogue box, as plain
// functions, so both boxes only draw what these say.
#include <string>

namespace ravude::ui {

// The localization keys of tip idText: headline and body ("" leaves the template's text).
struct TipTexts {
    std::string headline, body;
};
TipTexts TipTextsOf(int idText);
// "Tutorial/Tutorial_" followed by the number.
std::string TipKey(int number);

// What the countHt-th OK on tip idText does. Tips outside 30 to 42 only show the condition panel and
// the hand.
struct TipChainStep {
    enum class Kind {
        ShowCondition,   // not a chain: show the condition panel and the hand
        ShowTip,         // show tip `tip` with picture `picture`
        EnergyThenTip,   // the stage window's energy panel back, then tip `tip`
        PotionAndStart,  // the stage window's potion panel back and its start step
        ToMenu,          // back to the main menu through the loading gate
        Complete,        // the tutorial is complete; the box goes
        Nothing,
    };
    Kind kind = Kind::Nothing;
    int tip = -1, picture = -1;
};
TipChainStep TipChainOf(int idText, int countHt);

// The localization key of dialogue line n ("" keeps the previous line).
std::string TalkingLineKey(int line);
// The speaker names by speaker number, and the side each stands on.
inline constexpr const char* kSpeakerNames[] = {"Knight",     "Archer", "Tank", "Pet",
                                                "BossDesert", "Pet",    "Witch"};
inline constexpr int kSpeakerCount = 7;
bool SpeakerOnRight(int idCharacter);
std::string SpeakerNameKey(int idCharacter);

// What the countHt-th OK on dialogue line idText does (and what Skip does: the chain's last step).
struct TalkingStep {
    enum class Kind {
        NextLine,      // show `line` with `speaker`
        ResumeBattle,  // clear the stop flag, the battle resumes, the box goes
        ToMenu,        // back to the main menu through the loading gate
        ReadyGo,       // the battle's ready-go, the box goes
        DragonGoAway,  // the companion leaves, the box goes
        Nothing,
    };
    Kind kind = Kind::Nothing;
    int line = -1, speaker = -1;
};
TalkingStep TalkingStepOf(int idText, int countHt);
TalkingStep TalkingSkipOf(int idText);

}  // namespace ravude::ui
