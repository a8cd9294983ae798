/*
 * Shows one dialogue line at a time and turns button taps into the next line or the end of the
 * dialogue. OnclickOk asks TalkingStepOf what follows from idText and countHt, then either shows
 * that line or hands the ending to Run; OnclickSkip goes to Run directly. The two counters
 * together are the box's place in its chain.
 */
#include "ui/tutorial/TutorialTalking.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/modes/UIGamePlayTest.h"
#include "game/profile/GameManager.h"
#include "ui/tutorial/TutorialTexts.h"

using ravude::ui::TalkingStep;

void TutorialTalking::Fields(engine::FieldVisitor& f) {
    f("idText", idText);
    f("ImageCharacterLeft", ImageCharacterLeft);
    f("ImageCharacterRight", ImageCharacterRight);
    f("bgNameRight", bgNameRight);
    f("bgNameLeft", bgNameLeft);
    f("textNameCharacterLeft", textNameCharacterLeft);
    f("textNameCharacterRight", textNameCharacterRight);
    f("textTalking", textTalking);
    f("btnOk", btnOk);
    f("_UIGamePlay", _UIGamePlay);
    f("spriteCharacter", spriteCharacter);
    f("countHt", countHt);
}

// A line number without a key leaves the old text on screen, yet idText and the speaker still
// change. countHt is not reset here, because OnclickOk relies on it to go on counting along the
// chain.
void TutorialTalking::SettextTalking(int typeText, int idCharacter) {
    idText = typeText;
    const std::string key = ravude::ui::TalkingLineKey(typeText);
    if (auto* t = textTalking.Get(); t && !key.empty()) t->SetKey(key);
    checkCharacter(idCharacter);
}

// One side is shown and the other hidden, chosen by SpeakerOnRight. A speaker number outside
// spriteCharacter still shows its side, with the picture that side had before, and a speaker
// without a name key keeps the former name.
void TutorialTalking::checkCharacter(int idCha) {
    speaker_ = idCha;
    const bool right = ravude::ui::SpeakerOnRight(idCha);
    if (auto* o = bgNameRight.Get()) o->SetActive(right);
    if (auto* o = bgNameLeft.Get()) o->SetActive(!right);
    engine::Image* shown = right ? ImageCharacterRight.Get() : ImageCharacterLeft.Get();
    engine::Image* hidden = right ? ImageCharacterLeft.Get() : ImageCharacterRight.Get();
    if (hidden) hidden->gameObject()->SetActive(false);
    if (shown) {
        shown->gameObject()->SetActive(true);
        if (idCha >= 0 && static_cast<size_t>(idCha) < spriteCharacter.size()) {
            shown->SetSprite(spriteCharacter[static_cast<size_t>(idCha)]);
            shown->SetNativeSize();
        }
    }
    engine::Text* name = right ? textNameCharacterRight.Get() : textNameCharacterLeft.Get();
    if (const std::string key = ravude::ui::SpeakerNameKey(idCha); name && !key.empty()) name->SetKey(key);
}

void TutorialTalking::FinishText() {
    if (auto* o = btnOk.Get()) o->SetActive(true);
}

void TutorialTalking::OnclickOk() {
    const TalkingStep step = ravude::ui::TalkingStepOf(idText, countHt);
    ++countHt;
    if (step.kind == TalkingStep::Kind::NextLine)
        SettextTalking(step.line, step.speaker);
    else
        Run(static_cast<int>(step.kind));
}

void TutorialTalking::OnclickSkip() {
    Run(static_cast<int>(ravude::ui::TalkingSkipOf(idText).kind));
}

// Each ending still closes the box when there is no battle object or it has no UIGamePlayTest;
// only the call into the battle is left out.
void TutorialTalking::Run(int kind) {
    UIGamePlayTest* battle = _UIGamePlay ? _UIGamePlay->GetComponent<UIGamePlayTest>() : nullptr;
    switch (static_cast<TalkingStep::Kind>(kind)) {
        case TalkingStep::Kind::ResumeBattle:
            GameManager::Get().isStop = 0;
            if (battle) battle->ContinueBattleTut();
            Close();
            break;
        case TalkingStep::Kind::ToMenu:
            // Must be set before Close, since CloseMotion reads it to keep the box up.
            toMenu_ = true;
            Close();
            GameManager::Get().indexLoading = 0;
            gameObject()->engine().scenes().LoadScene("Loading");
            break;
        case TalkingStep::Kind::ReadyGo:
            if (battle) battle->RdGo();
            Close();
            break;
        case TalkingStep::Kind::DragonGoAway:
            if (battle) battle->TutorialDragonGoAway();
            Close();
            break;
        case TalkingStep::Kind::NextLine:
        case TalkingStep::Kind::Nothing:
            break;
    }
}

// Not calling closed is what holds the box on screen; on the other endings it is called at once,
// with no animation.
void TutorialTalking::CloseMotion(std::function<void()> closed) {
    if (toMenu_) return;  // it stays on screen until the scene change takes it away with the battle
    closed();
}

ENGINE_COMPONENT(TutorialTalking);
ENGINE_METHOD(TutorialTalking, OnclickOk);
ENGINE_METHOD(TutorialTalking, OnclickSkip);
ENGINE_METHOD(TutorialTalking, ClickBG);
