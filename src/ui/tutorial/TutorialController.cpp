/*
 * Swings the tutorial's pointing hands and applies a step when one is tapped. The position in the
 * tutorial lives in the profile's two counters, and the step table says what a tap does there; the
 * object itself holds only the hand choice, the guided screen, the parts it shows and its removal
 * state. On a tap the counters move first, then the guided screen is called, then the overlay is
 * removed if the row says so.
 */
#include "ui/tutorial/TutorialController.h"

#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/profile/GameManager.h"
#include "game/screenapi/ITutorialScreen.h"
#include "services/Analytics.h"
#include "ui/tutorial/TutorialSteps.h"

void TutorialController::Fields(engine::FieldVisitor& f) {
    // The key differs from the field's name because "type" in a template names the component's
    // class.
    f("handType", type);
    f("HandTutorial", HandTutorial);
    f("HandTutorial2", HandTutorial2);
    f("_Object", _Object);
    f("BgMO", BgMO);
    f("Image", Image);
}

void TutorialController::Awake() {
    HideOtherHand();
}

void TutorialController::Start() {
    // The hands mirror each other, one heading for x -100 and the other for 100. The hidden one
    // gets its tween too, so ShowHand can switch hands later without starting one.
    Swing(HandTutorial.Get(), -kSwing);
    Swing(HandTutorial2.Get(), kSwing);
    HideOtherHand();  // the opener may have chosen the variant since
}

void TutorialController::HideOtherHand() {
    if (type == 0) {
        if (auto* o = HandTutorial2.Get()) o->SetActive(false);
    } else if (auto* o = HandTutorial.Get()) {
        o->SetActive(false);
    }
}

void TutorialController::Swing(engine::GameObject* hand, float x) {
    auto* rt = hand ? dynamic_cast<engine::RectTransform*>(hand->transform()) : nullptr;
    // The tween below captures rt as a raw pointer and is bound to the hand that owns this
    // transform.
    if (!rt) return;
    // The overlay often stands over a paused battle, so the hand swings on unscaled time.
    engine::Tweens::Current()
        .To<float>([rt] { return rt->anchoredPosition().x; },
                   [rt](float v) {
                       // Reads y afresh at each step, so a vertical move made meanwhile is kept.
                       rt->SetAnchoredPosition({v, rt->anchoredPosition().y});
                   },
                   x, kSwingSeconds)
        .Easing(engine::Ease::Linear)
        .Forever(engine::LoopMode::PingPong)
        .Unscaled()
        .Bind(hand);
}

void TutorialController::SetGuided(engine::GameObject* screen) {
    _Object = screen;
}

void TutorialController::ShowHand() {
    // Chooses by the current type, so a change made after Start takes effect here.
    if (auto* o = HandTutorial.Get()) o->SetActive(type == 0);
    if (auto* o = HandTutorial2.Get()) o->SetActive(type != 0);
}

void TutorialController::HideHand() {
    if (auto* o = HandTutorial.Get()) o->SetActive(false);
    if (auto* o = HandTutorial2.Get()) o->SetActive(false);
}

void TutorialController::SetImageShown(bool shown) {
    if (auto* i = Image.Get()) i->gameObject()->SetActive(shown);
}

void TutorialController::SetBackgroundShown(bool shown) {
    if (auto* o = BgMO.Get()) o->SetActive(shown);
}

void TutorialController::OnclickHandTutorial() {
    // A second tap in the frame the overlay goes must not run the next row as well.
    if (removing_) return;
    GameManager& gm = GameManager::Get();
    // When no row fits the pair, the counters and the overlay stay as they are and only the
    // progress event goes out.
    if (const ravude::ui::TutorialStepRow* row =
            ravude::ui::FindTutorialStep(gm.Tutorial, gm.TutorialNoSave)) {
        // Both counters move before the operation below, so code that the screen runs already
        // reads the new step.
        gm.Tutorial = ravude::ui::StepAfter(*row, gm.Tutorial);
        gm.TutorialNoSave = ravude::ui::SubStepAfter(*row, gm.TutorialNoSave);
        if (row->operation) {
            if (ITutorialScreen* screen = ravude::ui::FindTutorialScreen(_Object.Get(), row->screen))
                screen->OnTutorialOperation(*row->operation, row->arg);
            else
                engine::Log::Error("TutorialController: the guided object has no {} for {}", row->screen,
                                   TutorialOperationName(*row->operation));
        }
        if (!row->keepOverlay) {
            // Set before the hook runs, so a tap raised from inside it returns at the guard.
            removing_ = true;
            // The member is emptied before the call, so the hook runs at most once.
            if (auto beforeRemove = std::exchange(beforeRemove_, nullptr)) beforeRemove();
            engine::Destroy(gameObject());
        }
    }
    // Reports the step reached after the tap, not the one that was tapped.
    LogTutProgressEvent(gm.Tutorial);
}

void TutorialController::LogTutProgressEvent(int progress) {
    GameManager::LogAnalyticsEvent(kProgressEvent, kContentId, std::to_string(progress));
}

void TutorialController::LogCompletedTutorialEvent(const std::string& contentId, int success) {
    GameManager::LogAnalyticsEvent(kCompletedEvent, {{kContentId, contentId}, {"fb_success", success}});
}

bool TutorialController::isCompleteTut() {
    return GameManager::Get().isCompleteTut;
}
void TutorialController::SetCompleteTut(bool complete) {
    GameManager::Get().isCompleteTut = complete;
}

ENGINE_COMPONENT(TutorialController);
ENGINE_METHOD(TutorialController, OnclickHandTutorial);
