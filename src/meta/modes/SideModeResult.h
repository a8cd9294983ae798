#pragma once
// SideModeResult: what the side modes' result screens share (tower, boss event, dead city, gold dungeon;
// the arena and world boss may stand on it too). The battle makes the screen from its template and hands
// it the outcome once (IModeResult::SetUp), which credits the mode's rewards at once, before anything is
// shown; leaving changes nothing more. The banner drops in ("Victory", or "Defeat"), fireworks play on a
// win, and after the banner the board with the details and the buttons scales in. Home goes to the main
// menu; Replay too, and the menu then presses the mode's button (GameManager::indexMain). Both go through
// the loading gate, which saves the profile.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "flow/results/IModeResult.h"
#include "ui/kit/Screen.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class SideModeResult : public ravude::ui::Screen, public IModeResult {
public:
    static constexpr int kFireworks = 10;

    bool isWin = false;
    int _time = 0;  // whole seconds left on the battle clock
    engine::Ref<engine::Text> textTime;
    std::string effects;                                 // the firework template
    engine::Ref<engine::GameObject> Board, skeletonWin;  // the board, the banner that drops in
    // The outcome's titles in pairs: a victory title, then its defeat twin (the banner's, the board's).
    std::vector<engine::Ref<engine::GameObject>> title;
    engine::Ref<engine::Button> btnHome, btnReplay;

    void SetUp(const ModeOutcome& outcome) override;
    void OnclickHome();
    void OnclickReplay();

    // The time used on a clock of `limit` seconds with `left` left: "mm:ss".
    static std::string TimeText(int limit, int left);
    bool Credited() const { return credited_; }
    int ClockLimit() const { return clockLimit_; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    // clockLimit: the mode's battle clock; replayIndex: the menu's lobby number (0: no Replay); boardY:
    // where the board lands.
    SideModeResult(int clockLimit, int replayIndex, float boardY);

    // The mode's credit and its details on the board, once, when the outcome is handed over.
    virtual void Credit(const ModeOutcome& outcome) = 0;

    engine::GameObject* MotionBoard() const override { return Board.Get(); }
    void PreShow() override;
    // The board opens after the banner (AfterAnim), not when the screen is made.
    void OpenMotion(std::function<void()> shown) override { boardShown_ = std::move(shown); }
    bool CanBack() const override { return false; }
    // The close is the way out a button took: the new scene ends the screen; one that fails keeps it.
    void CloseMotion(std::function<void()> closed) override;

private:
    void AnimComplete();
    void AfterAnim(float seconds);
    void Leave(int indexMain);

    int clockLimit_;
    int replayIndex_;
    float boardY_;
    bool credited_ = false;
    int leaveTo_ = -1;  // the indexMain of the button that led out, -1 none
    std::function<void()> boardShown_;
};
