/*
 * Runs a paper scroll through an endless round of random tips. Each step starts the next: ShowTip
 * rolls the scroll open, Opened shows the text and waits, HideTip rolls it shut, and Closed waits
 * before calling ShowTip again. Start sets the rolled-up state and starts the round, so calling
 * ShowTip from elsewhere would set a second round going beside it.
 */
#include "ui/widgets/TipsMainController.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "game/profile/GameManager.h"

namespace {

void PlayUi(const char* sound) {
    engine::Engine::Current().Module<engine::Audio>().PlayGroup("UISFX", sound);
}

}  // namespace

void TipsMainController::Start() {
    if (textTip) textTip->gameObject()->SetActive(false);
    // Width 0 is the rolled-up state. Roll animates the width alone, so the height set here stays.
    if (bgScrollTip) bgScrollTip->SetSizeDelta({0, height});
    // The profile's value is read only here: at 10 or below no round starts and the scroll stays
    // shut, from 11 on it does.
    if (GameManager::Get().Tutorial <= 10) return;
    engine::Ref<TipsMainController> self(this);
    engine::Tweens::Current()
        .After(kFirstTip,
               [self] {
                   if (self) self->ShowTip();
               })
        .Bind(gameObject());
}

void TipsMainController::Mascots(const char* first, const char* second) {
    // An animation already playing goes on.
    if (SkeletonAssassin) SkeletonAssassin->SetAnimation(first, true, false);
    if (SkeletonAssassin2) SkeletonAssassin2->SetAnimation(second, true, false);
}

void TipsMainController::ShowTip() {
    Mascots("idle2", "idle2_2");
    const int n = engine::Random::Range(1, kTipCount + 1);
    // The text is chosen while its object is still hidden; Opened shows it once the scroll has its
    // full width.
    if (textTip) textTip->SetKey("Tips/Tip_" + std::to_string(n));
    PlayUi("openPaperScroll");
    Roll(openWidth, &TipsMainController::Opened);
}

void TipsMainController::Opened() {
    if (textTip) textTip->gameObject()->SetActive(true);
    PlayUi("closePaperScroll");
    engine::Ref<TipsMainController> self(this);
    engine::Tweens::Current()
        .After(kShown,
               [self] {
                   if (self) self->HideTip();
               })
        .Bind(gameObject());
}

void TipsMainController::HideTip() {
    // Hidden before the roll, so the text does not hang over a narrowing scroll.
    if (textTip) textTip->gameObject()->SetActive(false);
    Roll(0, &TipsMainController::Closed);
}

void TipsMainController::Closed() {
    Mascots("idle1", "idle1_2");
    engine::Ref<TipsMainController> self(this);
    engine::Tweens::Current()
        .After(kNextTip,
               [self] {
                   if (self) self->ShowTip();
               })
        .Bind(gameObject());
}

// Animates the scroll to `width` and then calls `then`, the next step of the round. Without a
// scroll the step is called at once, and the waits in Opened and Closed still pace the round.
void TipsMainController::Roll(float width, void (TipsMainController::*then)()) {
    engine::Ref<TipsMainController> self(this);
    engine::RectTransform* bg = bgScrollTip.Get();
    if (!bg) {
        (this->*then)();
        return;
    }
    engine::Tweens::Current()
        .To<float>([bg] { return bg->sizeDelta().x; },
                   [bg](float w) {
                       bg->SetSizeDelta({w, bg->sizeDelta().y});
                   },
                   width, kRoll)
        .Easing(engine::Ease::OutSine)
        .Bind(bg->gameObject())
        .WhenDone([self, then] {
            // The tween is bound to the scroll's object, not to this one, so the controller is
            // checked before its step is called.
            if (self) (self.Get()->*then)();
        });
}

ENGINE_COMPONENT(TipsMainController);
