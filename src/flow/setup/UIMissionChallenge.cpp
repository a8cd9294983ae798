/*
 * Runs the mission scroll panel as a small open and close cycle. OpenUI and CloseUI lock the
 * mission button and start two slides; the slide flagged last then calls OpenBox or HideObject,
 * which unlock it. SetTickAndProgress fills the three slots from the owner while the scrolls move
 * in, using StageMissionTables for each slot's kind and condition.
 */
#include "flow/setup/UIMissionChallenge.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/profile/StageMissionTables.h"

namespace {

constexpr const char* kRed = "<color=#FF0B19>";
constexpr const char* kGreen = "<color=#13C100>";

void SetClickable(engine::GameObject* button, bool on) {
    if (auto* b = button ? button->GetComponent<engine::Button>() : nullptr) b->SetInteractable(on);
}

// Without a running engine the sound is simply skipped.
void PlayScroll(const char* variation) {
    if (engine::Engine* e = engine::Engine::CurrentOrNull())
        e->Module<engine::Audio>().PlayGroup("UISFX", variation);
}

}  // namespace

// Kinds fall into three colour rules, which differ at the boundary. With p equal to c, the first
// group is green (goal reached), kinds 6 and 12 are red (the count must stay below c) and kind 21
// is green (only exceeding c is red). For example, kind 0 with 3 of 5 gives a red 3 followed by
// "/5". A kind not listed gives an empty text.
std::string UIMissionChallenge::ProgressText(int kind, int p, int c) {
    const char* colour = nullptr;
    switch (kind) {
        case 0:
        case 1:
        case 3:
        case 4:
        case 10:
        case 11:
        case 13:
        case 15:
        case 18:
        case 20:
        case 22:
        case 23:
        case 24:
        case 25:
            colour = p < c ? kRed : kGreen;
            break;
        case 6:
        case 12:
            colour = p < c ? kGreen : kRed;
            break;
        case 21:
            colour = p > c ? kRed : kGreen;
            break;
        default:
            return {};
    }
    return std::string(colour) + std::to_string(p) + "</color>/" + std::to_string(c);
}

// Only the slide flagged last runs the closing step, so two slides yield one OpenBox or
// HideObject. A missing panel finishes at once; otherwise the button would stay locked.
void UIMissionChallenge::Slide(engine::RectTransform* panel, float x, float seconds, bool last,
                               bool opening) {
    auto done = [this, last, opening] {
        if (!last) return;
        opening ? OpenBox() : HideObject();
    };
    if (!panel) {
        done();
        return;
    }
    engine::Ref<engine::RectTransform> ref(panel);
    // The tween starts from the current x, so a slide begins wherever the scroll stands. It reads
    // y afresh at each step and changes only x, and the Ref guards against a panel destroyed
    // midway.
    engine::Tweens::Current()
        .To<float>([ref] { return ref ? ref->anchoredPosition().x : 0.f; },
                   [ref](float v) {
                       if (ref) ref->SetAnchoredPosition({v, ref->anchoredPosition().y});
                   },
                   x, seconds)
        .Easing(engine::Ease::Linear)
        .Unscaled()
        .Bind(panel)
        .WhenDone(done);
}

void UIMissionChallenge::OpenUI() {
    gameObject()->SetActive(true);
    if (auto* o = bgBlack.Get()) o->SetActive(true);
    PlayScroll("openPaperScroll");
    // Must precede the slides: with no challenge panel, Slide calls OpenBox immediately, and
    // locking afterwards would leave the button dead.
    SetClickable(btnMission.Get(), false);
    Slide(BgMission.Get(), kOpenMissionX, 0.25f, false, true);
    // The longer slide, 0.3 s against 0.25 s, carries the last flag, so the button unlocks once
    // both scrolls have arrived.
    Slide(BgChallenge.Get(), kOpenChallengeX, 0.3f, true, true);
    SetTickAndProgress();
}

void UIMissionChallenge::CloseUI() {
    if (auto* o = bgBlack.Get()) o->SetActive(false);
    PlayScroll("closePaperScroll");
    SetClickable(btnMission.Get(), false);
    Slide(BgMission.Get(), kClosedX, 0.25f, false, false);
    // Both slides take 0.25 s here; this one ends the cycle by hiding the whole object.
    Slide(BgChallenge.Get(), kClosedX, 0.25f, true, false);
}

void UIMissionChallenge::OpenBox() {
    SetClickable(btnMission.Get(), true);
}

void UIMissionChallenge::HideObject() {
    SetClickable(btnMission.Get(), true);
    gameObject()->SetActive(false);
}

// Progress is written before the tick checks, so a slot without a tick image still gets its text.
// Sprite 0 is the done picture, and both sprites must exist before either is used.
void UIMissionChallenge::SetTickAndProgress() {
    const IStageMissionOwner* c = _UIGamePlay.Get();
    for (int slot = 0; slot < 3; ++slot) {
        SetProgress(slot);
        engine::Image* tick = static_cast<size_t>(slot) < ImageTick.size()
                                  ? ImageTick[static_cast<size_t>(slot)].Get()
                                  : nullptr;
        if (!tick || SpriteTick.size() < 2 || !c) continue;
        tick->SetSprite(SpriteTick[c->MissionDone(slot) ? 0 : 1]);
        // The size follows the sprite just set, so this has to come after SetSprite.
        tick->SetNativeSize();
    }
}

// With no owner the stage becomes -1 and the text keeps what it had. The range checks protect the
// table lookups below, indexed by stage and then slot.
void UIMissionChallenge::SetProgress(int slot) {
    const IStageMissionOwner* c = _UIGamePlay.Get();
    engine::Text* text = slot >= 0 && static_cast<size_t>(slot) < textProgressMission.size()
                             ? textProgressMission[static_cast<size_t>(slot)].Get()
                             : nullptr;
    const int stage = c ? c->MissionStage() : -1;
    if (!text || !c || slot < 0 || slot > 2 || stage < 0 || stage >= StageMissionTables::kStageCount) return;
    const auto s = static_cast<size_t>(stage), k = static_cast<size_t>(slot);
    text->SetText(ProgressText(StageMissionTables::idMission[s][k], c->MissionProgress(slot),
                               StageMissionTables::conditionMission[s][k]));
}

void UIMissionChallenge::Fields(engine::FieldVisitor& f) {
    f("bgBlack", bgBlack);
    f("BgMission", BgMission);
    f("BgChallenge", BgChallenge);
    f("ImageTick", ImageTick);
    f("textProgressMission", textProgressMission);
    f("_UIGamePlay", _UIGamePlay);
    f("SpriteTick", SpriteTick);
    f("btnMission", btnMission);
}

ENGINE_COMPONENT(UIMissionChallenge);
