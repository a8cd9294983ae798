// The main menu's tutorial steps: at each saved step the menu leads to one button. The button is lifted
// above the dim hand overlay, so it is the one thing the player can tap; its tap runs the button's own
// action and then the hand's row of the step table, which puts the button back.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "game/profile/GameManager.h"
#include "game/screenapi/ITutorialHand.h"
#include "game/screenapi/ITutorialTip.h"
#include "ui/menu/MainController.h"

namespace {

// Saved tutorial steps the menu teaches.
constexpr int kMenuStepFirstStage = 1, kMenuStepInventory = 2, kMenuStepHero = 3, kMenuStepCups = 4,
              kMenuStepEnergy = 5, kMenuStepSecondStage = 6, kMenuStepTalent = 7, kMenuStepSummon = 20,
              kMenuStepDrawing = 21, kMenuStepStone = 22, kMenuStepLastTips = 23, kMenuStepDone = 24;
// Hub buttons by number.
constexpr int kMenuHeroButton = 0, kMenuTalentButton = 1, kMenuInventoryButton = 3, kMenuSummonButton = 6;
constexpr int kMirroredHand = 1;
// Tips (and their pictures) of the menu's steps.
constexpr int kMenuTipAdventure = 2, kMenuTipInventory = 6, kMenuTipHero = 13, kMenuTipTalent = 16,
              kMenuTipSummon = 44, kMenuTipPicture = 0, kMenuTipClosing = 34, kMenuTipClosingPicture = 2;

}  // namespace

engine::GameObject* MainController::MainButton(int id) const {
    if (id < 0 || static_cast<size_t>(id) >= btnMain.size()) return nullptr;
    return btnMain[static_cast<size_t>(id)].Get();
}

void MainController::ProgressTutorial() {
    GameManager& p = GameManager::Get();
    tutorial_.Remove();
    // A step shown again starts from the menu's own tap, whatever a closed screen left of its taps.
    switch (p.Tutorial) {
        case kMenuStepFirstStage:
        case kMenuStepCups:
        case kMenuStepEnergy:
        case kMenuStepSecondStage:
            p.TutorialNoSave = 0;
            TutorialAdventure();
            break;
        case kMenuStepInventory:
            p.TutorialNoSave = 0;
            TutorialIventory();
            break;
        case kMenuStepHero:
            p.TutorialNoSave = 0;
            TutorialHero();
            break;
        case kMenuStepTalent:
            p.TutorialNoSave = 0;
            TutorialTalent();
            break;
        case kMenuStepDrawing:
            // The free draw this step stands for had not been made when the summon screen went (it is
            // made in the frame after the tap, and moves the step on): the summon step again.
            p.Tutorial = kMenuStepSummon;
            [[fallthrough]];
        case kMenuStepSummon:
            p.TutorialNoSave = 0;
            TutorialSummon();
            break;
        case kMenuStepStone:
            // The summon screen closed on the draw's reveal: the hero is the player's already, and the
            // closing tips follow.
        case kMenuStepLastTips:
            Tuttext(kMenuTipClosing, kMenuTipClosingPicture);
            p.Tutorial = kMenuStepDone;
            break;
        default:
            break;
    }
}

void MainController::ContinueTutorial() {
    StartCoroutine(ContinueLater());
}

engine::Routine MainController::ContinueLater() {
    // The closing tap may also run a row of the step table after the screen's own action.
    co_await engine::NextFrame{};
    ProgressTutorial();
}

bool MainController::TutorialOverlay(engine::GameObject* button, int tip, int picture, bool handShown) {
    if (!button) {
        engine::Log::Error("main menu: the tutorial's button is not bound");
        return false;
    }
    engine::GameObject* parent = pointCanvasTut ? pointCanvasTut.Get() : pointMid.Get();
    if (!tutorial_.Open(parent, gameObject(), "main menu")) return false;
    // The hub's buttons stand along the left edge: the mirrored hand points at them from inside.
    if (button != btnAdventure.Get()) tutorial_.SetHandType(kMirroredHand);
    if (!handShown) tutorial_.hand()->HideHand();
    tutorial_.PlaceAt(button);
    tutorial_.Lift(button);
    if (!tutorial_.Tip(pointMid.Get(), tip, picture)) return true;
    if (picture < 0)
        tutorial_.TipInto();
    else
        tutorial_.TipPartsInto();
    return true;
}

void MainController::TutorialAdventure() {
    TutorialOverlay(btnAdventure.Get(), kMenuTipAdventure, -1, true);
}

void MainController::TutorialIventory() {
    TutorialOverlay(MainButton(kMenuInventoryButton), kMenuTipInventory, kMenuTipPicture, false);
}

void MainController::TutorialHero() {
    TutorialOverlay(MainButton(kMenuHeroButton), kMenuTipHero, kMenuTipPicture, false);
}

void MainController::TutorialTalent() {
    TutorialOverlay(MainButton(kMenuTalentButton), kMenuTipTalent, kMenuTipPicture, false);
}

void MainController::TutorialSummon() {
    TutorialOverlay(MainButton(kMenuSummonButton), kMenuTipSummon, kMenuTipPicture, false);
}

void MainController::Tuttext(int idtext, int idImage) {
    if (ITutorialTip* tip = tutorial_.Tip(pointMid.Get(), idtext, idImage)) tip->SetMainMenu(gameObject());
}

void MainController::BtnBack(int id) {
    tutorial_.PutBack(MainButton(id));
}

void MainController::OnTutorialOperation(TutorialOperation op, int arg) {
    switch (op) {
        case TutorialOperation::BtnBack:
            return BtnBack(arg);
        case TutorialOperation::OnclickStart:
            return OnclickStart();
        default:
            engine::Log::Error("main menu: no tutorial step {}", TutorialOperationName(op));
    }
}
