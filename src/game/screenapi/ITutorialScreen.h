#pragma once
// ITutorialScreen: how the tutorial's hand overlay reaches the screen it guides. A screen that teaches a
// tutorial step sets itself as the overlay's guided object; when the player taps the hand (or the lifted
// button), the overlay's step table names one of these operations and the screen class it belongs to,
// and calls it on the guided object's component of that class. The screens live in every layer above
// this one (battle HUD, win screen, main menu, lobbies, hero and item screens), so the operations are
// named here once and each screen answers the ones it owns.
#include <string_view>

enum class TutorialOperation {
    BtnAttackComeBack,     // battle: the attack button back to its corner
    SetMapBack,            // campaign map: the first map button back
    BtnStartComback,       // stage window: the start button back
    BtnCollectAndCupBack,  // stage window: the cup chest and collect buttons back
    BtnHomeComback,        // win screen: the menu button back
    BtnBack,               // main menu: button number `arg` back (0 hero, 1 talents, 3 inventory, 6 summon)
    OnclickStart,          // main menu: the campaign button's action
    TutorialUpgrade,       // inventory or talent tree
    TutorialUpgradeCoin,   // inventory
    TutorialEquip,         // inventory
    TutorialQuit,          // inventory, hero screen or talent tree
    TutorialViewSkill,     // hero screen
    TutorialUpSkill,       // hero screen
    TutorialOneTimeBack,   // summon: the single-draw button back
    EnergyComeBack,        // stage window: the energy panel back (the energy tip chain)
    PotionEnergyComeBack,  // stage window: the potion panel back (the energy tip chain)
    TutorialStart,         // stage window: its start-button step (the energy tip chain)
};

// The operation's name as the screens spell it (for logs and the automation dump).
constexpr std::string_view TutorialOperationName(TutorialOperation op) {
    switch (op) {
        case TutorialOperation::BtnAttackComeBack:
            return "BtnAttackComeBack";
        case TutorialOperation::SetMapBack:
            return "SetMapBack";
        case TutorialOperation::BtnStartComback:
            return "BtnStartComback";
        case TutorialOperation::BtnCollectAndCupBack:
            return "BtnCollectAndCupBack";
        case TutorialOperation::BtnHomeComback:
            return "BtnHomeComback";
        case TutorialOperation::BtnBack:
            return "BtnBack";
        case TutorialOperation::OnclickStart:
            return "OnclickStart";
        case TutorialOperation::TutorialUpgrade:
            return "TutorialUpgrade";
        case TutorialOperation::TutorialUpgradeCoin:
            return "TutorialUpgradeCoin";
        case TutorialOperation::TutorialEquip:
            return "TutorialEquip";
        case TutorialOperation::TutorialQuit:
            return "TutorialQuit";
        case TutorialOperation::TutorialViewSkill:
            return "TutorialViewSkill";
        case TutorialOperation::TutorialUpSkill:
            return "TutorialUpSkill";
        case TutorialOperation::TutorialOneTimeBack:
            return "TutorialOneTimeBack";
        case TutorialOperation::EnergyComeBack:
            return "EnergyComeBack";
        case TutorialOperation::PotionEnergyComeBack:
            return "PotionEnergyComeBack";
        case TutorialOperation::TutorialStart:
            return "TutorialStart";
    }
    return "";
}

class ITutorialScreen {
public:
    virtual ~ITutorialScreen() = default;
    // Runs one tutorial operation of this screen; arg is the button number of BtnBack, else 0.
    virtual void OnTutorialOperation(TutorialOperation op, int arg) = 0;
};
