/*
 * Fills the tip box and carries out what OK means for the current tip. SettextAndImage sets the
 * texts and chooses between the picture and condition panels; OnclickOk then asks TipChainOf for
 * the next step, which may be another tip, a call into the stage window, a scene change or the
 * completion. idText picks the chain and countHt the place in it, so both must stay in step while
 * a chain runs.
 */
#include "ui/tutorial/TutorialText.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "game/screenapi/ITutorialHand.h"
#include "game/screenapi/ITutorialScreen.h"
#include "ui/menu/MainController.h"
#include "ui/tutorial/TutorialController.h"
#include "ui/tutorial/TutorialSteps.h"
#include "ui/tutorial/TutorialTexts.h"

using ravude::ui::TipChainStep;

void TutorialText::Fields(engine::FieldVisitor& f) {
    f("textHT", textHT);
    f("textTutorial", textTutorial);
    f("pictureHT", pictureHT);
    f("pictureTutorial", pictureTutorial);
    f("ImageSweatDream", ImageSweatDream);
    f("ImageBGCondition", ImageBGCondition);
    f("HideText", HideText);
    f("Condition", Condition);
    f("_Object", _Object);
    f("_windowStage", _windowStage);
    f("_main", _main);
    f("SpriteSweatDream", SpriteSweatDream);
    f("btnOk", btnOk);
    f("btnBg", btnBg);
    f("idText", idText);
    f("countHt", countHt);
}

void TutorialText::SettextI2(engine::Text* text, int numberTut) {
    if (text) text->SetKey(ravude::ui::TipKey(numberTut));
}

// Headline and body go to both panels, whichever one is visible. An empty key leaves the widget's
// text as it was, so a tip with no headline keeps the previous one.
void TutorialText::SettextAndImage(int id, int idSweat) {
    idText = id;
    GameManager::LogAnalyticsEvent(kProgressEvent, TutorialController::kContentId,
                                   "indexTut_" + std::to_string(id));
    const ravude::ui::TipTexts texts = ravude::ui::TipTextsOf(id);
    for (engine::Text* t : {textHT.Get(), pictureHT.Get()})
        if (t && !texts.headline.empty()) t->SetKey(texts.headline);
    for (engine::Text* t : {textTutorial.Get(), pictureTutorial.Get()})
        if (t && !texts.body.empty()) t->SetKey(texts.body);
    // A tip without a picture hides the picture panel and leaves the condition panel in whatever
    // state it had.
    if (idSweat == -1) {
        if (auto* o = HideText.Get()) o->SetActive(false);
        return;
    }
    if (auto* o = Condition.Get()) o->SetActive(false);
    if (auto* o = HideText.Get()) o->SetActive(true);
    if (auto* image = ImageSweatDream.Get()) {
        image->gameObject()->SetActive(true);
        // A picture number beyond the list keeps the sprite already set, but the image is shown
        // all the same.
        if (idSweat >= 0 && static_cast<size_t>(idSweat) < SpriteSweatDream.size()) {
            image->SetSprite(SpriteSweatDream[static_cast<size_t>(idSweat)]);
            image->SetNativeSize();
        }
    }
}

// The picture is hidden first for every outcome; when a further tip follows, SettextAndImage shows
// it again.
void TutorialText::OnclickOk() {
    if (auto* image = ImageSweatDream.Get()) image->gameObject()->SetActive(false);
    const TipChainStep step = ravude::ui::TipChainOf(idText, countHt);
    // This branch returns before the count goes up, so OK on a single tip can be repeated with the
    // same result. The hand is optional: without an overlay, only the panels swap.
    if (step.kind == TipChainStep::Kind::ShowCondition) {
        if (auto* o = Condition.Get()) o->SetActive(true);
        if (auto* o = HideText.Get()) o->SetActive(false);
        if (ITutorialHand* hand = _Object ? _Object->GetInterface<ITutorialHand>() : nullptr)
            hand->ShowHand();
        return;
    }
    ++countHt;
    switch (step.kind) {
        case TipChainStep::Kind::ShowTip:
            SettextAndImage(step.tip, step.picture);
            break;
        case TipChainStep::Kind::EnergyThenTip:
            // The stage window acts before tip 41 is shown over it. A missing window does not stop
            // the chain, as CallStageWindow then just returns.
            CallStageWindow(static_cast<int>(TutorialOperation::EnergyComeBack));
            SettextAndImage(step.tip, step.picture);
            break;
        case TipChainStep::Kind::PotionAndStart:
            CallStageWindow(static_cast<int>(TutorialOperation::PotionEnergyComeBack));
            CallStageWindow(static_cast<int>(TutorialOperation::TutorialStart));
            break;
        case TipChainStep::Kind::ToMenu:
            GameManager::Get().indexLoading = 0;
            gameObject()->engine().scenes().LoadScene("Loading");
            break;
        case TipChainStep::Kind::Complete:
            Complete();
            break;
        case TipChainStep::Kind::ShowCondition:
        case TipChainStep::Kind::Nothing:
            break;
    }
}

// The reward, the completion flag and the log entry all depend on the main menu being set; without
// it the box is only removed.
void TutorialText::Complete() {
    if (MainController* main = _main.Get()) {
        main->OnclickDailyReward();
        GameManager::Get().countDailyReward = 1;
        TutorialController::SetCompleteTut(true);
        GameManager::LogCompleteTut();
    }
    DestroyAll();
}

// Having no window is an accepted case and passes silently, while a window that lacks the named
// component is logged as an error.
void TutorialText::CallStageWindow(int op) {
    engine::GameObject* window = _windowStage.Get();
    if (!window) return;
    if (ITutorialScreen* screen = ravude::ui::FindTutorialScreen(window, "WindowStageController")) {
        screen->OnTutorialOperation(static_cast<TutorialOperation>(op), 0);
        return;
    }
    engine::Log::Error("TutorialText: the stage window has no WindowStageController for {}",
                       TutorialOperationName(static_cast<TutorialOperation>(op)));
}

// The two panels are listed beside the box because an opener may have moved them into the hand
// overlay, where destroying the box alone would miss them.
void TutorialText::DestroyAll() {
    // The parts leave their parents at once: the screen that removes a tip usually places the next step
    // by sibling index in the same frame, and a part waiting for the end of the frame would still count.
    for (engine::GameObject* o : {HideText.Get(), Condition.Get(), gameObject()}) {
        // Skips parts that are gone or already on their way out, so a second call in the same
        // frame does nothing to them.
        if (!o || o->IsDestroyRequested()) continue;
        o->SetActive(false);
        o->transform()->SetParent(nullptr, false);
        engine::Destroy(o);
    }
}

// Passing null, or an object without a MainController, clears the link, and Complete then does no
// more than remove the box.
void TutorialText::SetMainMenu(engine::GameObject* menu) {
    _main = menu ? menu->GetComponent<MainController>() : nullptr;
}

// With its raycast target off, the condition background stays visible but lets taps through to
// what lies behind it.
void TutorialText::HideImageBGCondition() {
    if (auto* image = ImageBGCondition.Get()) image->SetRaycastTarget(false);
}

ENGINE_COMPONENT(TutorialText);
ENGINE_METHOD(TutorialText, OnclickOk);
ENGINE_METHOD(TutorialText, ClickBG);
