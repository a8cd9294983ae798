// The hero screen's part of the first-run tutorial, at saved step 3 (the main menu's step opened the
// screen): once the screen has dropped in, the hand points at the level-up button, then at the first
// skill, at the skill's upgrade button and at the back button; the step table moves the saved step on
// to 4 at the upgrade, and the main menu goes on with the campaign when the screen has closed.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "game/profile/GameManager.h"
#include "game/screenapi/ITutorialHand.h"
#include "meta/ravudeui/SystemHeroController.h"
#include "ui/kit/ScreenParts.h"

namespace {
constexpr int kHeroStep = 3, kHeroSubStepOpened = 1;
constexpr int kHeroTipLevel = 14, kHeroTipLevelPicture = 0, kHeroTipSkill = 21, kHeroTipUpgrade = 15,
              kHeroTipBack = 12;
constexpr int kHeroMirroredHand = 1;

engine::GameObject* ObjectOfButton(const engine::Ref<engine::Button>& b) {
    return b ? b->gameObject() : nullptr;
}
}  // namespace

void SystemHeroController::PostShow() {
    GameManager& gm = GameManager::Get();
    if (gm.Tutorial != kHeroStep) return;
    // The screen is the step's own, however it was reached.
    gm.TutorialNoSave = kHeroSubStepOpened;
    TutorialUpLevel();
}

void SystemHeroController::TutorialUpLevel() {
    engine::GameObject* level = ObjectOfButton(btnUpLevel);
    if (!level || !tutorial_.Open(Anchor(), gameObject(), "hero screen")) return;
    tutorial_.hand()->HideHand();
    tutorial_.PlaceAt(level);
    tutorial_.Lift(level);
    // The picture tip covers the screen until its OK, which shows the hand.
    if (tutorial_.Tip(Anchor(), kHeroTipLevel, kHeroTipLevelPicture)) tutorial_.TipPartsInto();
}

void SystemHeroController::TutorialPoint(engine::GameObject* control, int tip) {
    tutorial_.PutBackAll();
    tutorial_.RemoveTip();
    if (!control || !tutorial_.open()) return;
    tutorial_.PlaceAt(control);
    tutorial_.Lift(control);
    if (tutorial_.Tip(Anchor(), tip, -1)) tutorial_.TipInto();
}

void SystemHeroController::TutorialViewSkill() {
    engine::Button* first = ravude::ui::At(skillButtons, 0);
    if (tutorial_.hand()) tutorial_.hand()->ShowHand();
    TutorialPoint(first ? first->gameObject() : nullptr, kHeroTipSkill);
}

void SystemHeroController::TutorialUpSkill() {
    TutorialPoint(ObjectOfButton(btnUpgradeSkill), kHeroTipUpgrade);
}

void SystemHeroController::TutorialQuit() {
    tutorial_.SetHandType(kHeroMirroredHand);
    if (tutorial_.hand()) tutorial_.hand()->ShowHand();
    TutorialPoint(ObjectOfButton(btnBack), kHeroTipBack);
}

void SystemHeroController::OnTutorialOperation(TutorialOperation op, int) {
    switch (op) {
        case TutorialOperation::TutorialViewSkill:
            return TutorialViewSkill();
        case TutorialOperation::TutorialUpSkill:
            return TutorialUpSkill();
        case TutorialOperation::TutorialQuit:
            return TutorialQuit();
        default:
            engine::Log::Error("hero screen: no tutorial step {}", TutorialOperationName(op));
    }
}
