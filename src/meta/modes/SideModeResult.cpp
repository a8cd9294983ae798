/*
 * Runs the end of a side-mode battle as a chain of timed steps over the state that SetUp stores.
 * SetUp has to come before the screen shows, because PreShow picks the titles and the fireworks by
 * isWin. PreShow drops the banner and leads through AnimComplete to AfterAnim, which opens the
 * board. The buttons go through Leave to CloseMotion, which writes the loading targets into the
 * profile and loads the next scene.
 */
#include "meta/modes/SideModeResult.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "meta/results/Fireworks.h"
#include "ui/kit/ScreenParts.h"

namespace {
constexpr float kDropFrom = 200, kDropSeconds = 0.5f;
constexpr float kWinPause = 1.0f, kLosePause = 0.5f;
constexpr float kBannerAway = 1500, kBannerAwaySeconds = 0.5f, kBoardSeconds = 0.25f;
}  // namespace

SideModeResult::SideModeResult(int clockLimit, int replayIndex, float boardY)
    : Screen({.openFrom = 0, .openSeconds = kBoardSeconds}),
      clockLimit_(clockLimit),
      replayIndex_(replayIndex),
      boardY_(boardY) {}

void SideModeResult::Fields(engine::FieldVisitor& f) {
    f("isWin", isWin);
    f("_time", _time);
    f("textTime", textTime);
    f("effects", effects);
    f("Board", Board);
    f("skeletonWin", skeletonWin);
    f("title", title);
    f("btnHome", btnHome);
    f("btnReplay", btnReplay);
}

// Counts the time used, not the time left: a limit of 90 with 25 left is 65 used, so "01:05". More
// time left than the limit counts as 0 used, and the minutes wrap after an hour.
std::string SideModeResult::TimeText(int limit, int left) {
    int used = limit - left;
    if (used < 0) used = 0;
    return fmt::format("{:02}:{:02}", (used / 60) % 60, used - 60 * (used / 60));
}

void SideModeResult::SetUp(const ModeOutcome& outcome) {
    if (credited_) return;
    // Set before Credit runs, so a second SetUp returns above and the rewards are paid once.
    credited_ = true;
    isWin = outcome.win;
    _time = outcome.timeLeft;
    Credit(outcome);
    ravude::ui::SetText(textTime.Get(), TimeText(clockLimit_, _time));
}

void SideModeResult::PreShow() {
    ravude::ui::OnTap(btnHome, this, &SideModeResult::OnclickHome);
    ravude::ui::OnTap(btnReplay, this, &SideModeResult::OnclickReplay);
    ravude::ui::SetActive(btnReplay.Get(), replayIndex_ > 0);
    ravude::ui::SetActive(Board.Get(), false);
    // A win shows the even indexes (0, 2), a defeat the odd ones (1, 3).
    for (size_t i = 0; i < title.size(); ++i) ravude::ui::SetActive(title[i].Get(), (i % 2 == 0) == isWin);
    ravude::ui::SetText(textTime.Get(), TimeText(clockLimit_, _time));
    if (engine::GameObject* banner = skeletonWin.Get()) {
        if (auto* rect = banner->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({0, kDropFrom});
        engine::Tweens::Current()
            .LocalMoveYTo(banner->transform(), 0, kDropSeconds)
            .Easing(engine::Ease::OutBounce)
            .Bind(banner);
    }
    if (isWin) StartCoroutine(results::Fireworks(gameObject(), effects, kFireworks));
    // Waits as long as the banner drops, but stands outside the banner's branch, so the board
    // still comes when skeletonWin is not set.
    engine::Tweens::Current().After(kDropSeconds, [this] { AnimComplete(); }).Bind(gameObject());
}

void SideModeResult::AnimComplete() {
    AfterAnim(isWin ? kWinPause : kLosePause);
}

// With the 0.5 s drop before it, the board starts to open 1.5 s in on a win and 1.0 s in on a
// defeat.
void SideModeResult::AfterAnim(float seconds) {
    engine::Tweens::Current()
        .After(seconds,
               [this] {
                   if (engine::GameObject* banner = skeletonWin.Get())
                       engine::Tweens::Current()
                           .LocalMoveYTo(banner->transform(), kBannerAway, kBannerAwaySeconds)
                           .Easing(engine::Ease::Linear)
                           .Bind(banner);
                   engine::GameObject* board = Board.Get();
                   if (!board) return;
                   board->SetActive(true);
                   // The callback that OpenMotion only stored is handed on here, once the board is
                   // active.
                   Screen::OpenMotion(std::move(boardShown_));
                   engine::Tweens::Current()
                       .LocalMoveYTo(board->transform(), boardY_, kBoardSeconds)
                       .Bind(board);
               })
        .Bind(gameObject());
}

void SideModeResult::OnclickHome() {
    Leave(0);
}

void SideModeResult::OnclickReplay() {
    if (replayIndex_ > 0) Leave(replayIndex_);
}

void SideModeResult::Leave(int indexMain) {
    // Stored before Close, because CloseMotion reads it to choose where the menu goes.
    leaveTo_ = indexMain;
    Close();
}

// The closed callback is not called on either path. A failed load sets indexMain back to 0, so the
// replay request does not linger in the profile, and keeps the screen open.
void SideModeResult::CloseMotion(std::function<void()>) {
    GameManager& p = GameManager::Get();
    p.indexLoading = 0;
    p.indexMain = leaveTo_ > 0 ? leaveTo_ : 0;
    if (gameObject()->engine().scenes().LoadScene("Loading")) return;
    engine::Log::Error("side-mode result: the scene \"Loading\" did not load");
    p.indexMain = 0;
    KeepOpen();
}
