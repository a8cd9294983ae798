#include "ui/kit/Screen.h"

#include <functional>

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/util/ResourceTemplate.h"

namespace ravude::ui {

namespace {

// Moves the board from where it stands to `to` the motion's way, then calls done (at once when there is
// nothing to move). The tween's id, or 0.
int Move(engine::GameObject* board, const ScreenMotion& m, float to, float seconds, engine::Ease ease,
         std::function<void()> done) {
    auto* rt = board && m.kind == ScreenMotion::SlideY
                   ? dynamic_cast<engine::RectTransform*>(board->transform())
                   : nullptr;
    if (!board || seconds <= 0 || (m.kind == ScreenMotion::SlideY && !rt)) {
        if (done) done();
        return 0;
    }
    engine::Tweens& tweens = board->engine().Module<engine::Tweens>();
    engine::Tween tween = m.kind == ScreenMotion::Scale
                              ? tweens.ScaleTo(board->transform(), to, seconds)
                              : tweens.To<float>([rt] { return rt->anchoredPosition().y; },
                                                 [rt](float y) {
                                                     rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
                                                 },
                                                 to, seconds);
    tween.Easing(ease).Bind(board);
    if (m.unscaled) tween.Unscaled();
    if (done) tween.WhenDone(std::move(done));
    return tween.id();
}

}  // namespace

engine::GameObject* Screen::MakeFromTemplate(const std::string& templ, engine::GameObject* parent) {
    return BrackwynGames::Util::InstantiateTemplate(templ, parent);
}

void Screen::OnEnable() {
    Enabled();
    if (end_ == ScreenEnd::Hide) RunShow();
}

void Screen::Start() {
    if (end_ == ScreenEnd::Destroy) RunShow();
}

void Screen::RunShow() {
    PreShow();
    // Closed before its first frame (a tap in the frame it was made): the close goes on, nothing opens.
    if (closing_) return;
    LockInput(false);
    engine::Ref<Screen> self(this);
    OpenMotion([self] {
        if (Screen* s = self.Get()) s->PostShow();
    });
}

void Screen::OpenMotion(std::function<void()> shown) {
    engine::GameObject* board = MotionBoard();
    // A scale starts from its open size; a slide from where the board stands (out of sight after a close).
    if (board && motion_.openSeconds > 0 && motion_.kind == ScreenMotion::Scale)
        board->transform()->SetLocalScale({motion_.openFrom, motion_.openFrom, 1});
    const float to = motion_.kind == ScreenMotion::Scale ? 1.0f : motion_.shownY;
    StopMove();
    move_ = Move(board, motion_, to, motion_.openSeconds, motion_.openEase, std::move(shown));
}

void Screen::CloseMotion(std::function<void()> closed) {
    const float to = motion_.kind == ScreenMotion::Scale ? motion_.closeTo : motion_.hiddenY;
    StopMove();
    move_ = Move(MotionBoard(), motion_, to, motion_.closeSeconds, motion_.closeEase, std::move(closed));
}

void Screen::StopMove() {
    if (move_) gameObject()->engine().Module<engine::Tweens>().Kill(move_);
    move_ = 0;
}

void Screen::Close() {
    if (closing_) return;
    closing_ = true;
    LockInput(true);
    PreClose();
    engine::Ref<Screen> self(this);
    CloseMotion([self] {
        // A close taken back (ShowAgain) leaves its late callback nothing to end.
        if (Screen* s = self.Get(); s && s->closing_) s->RunEnd();
    });
}

void Screen::ShowAgain() {
    if (!closing_ || ended_) return;
    closing_ = false;
    RunShow();
}

void Screen::KeepOpen() {
    if (!closing_ || ended_) return;
    closing_ = false;
    StopMove();
    LockInput(false);
}

void Screen::CloseAtOnce() {
    closing_ = true;
    LockInput(true);
    RunEnd();
}

// A closing screen takes no more taps: its buttons would act again on what the first one ended.
void Screen::LockInput(bool locked) {
    auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!group) {
        if (!locked) return;
        group = gameObject()->AddComponent<engine::CanvasGroup>();
    }
    if (locked) {
        inputWasOn_ = group->interactable();
        group->SetInteractable(false);
    } else if (inputLocked_) {
        group->SetInteractable(inputWasOn_);
    }
    inputLocked_ = locked;
}

void Screen::RunEnd() {
    if (ended_) return;  // a close at once while the close tween runs
    ended_ = true;
    OnClosed();
    if (end_ == ScreenEnd::Hide) {
        gameObject()->SetActive(false);
        closing_ = false;
        ended_ = false;
    } else {
        engine::Destroy(gameObject());
    }
}

}  // namespace ravude::ui
