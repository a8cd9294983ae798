#pragma once
// Screen: the one behaviour every screen and dialog of the game stands on. It owns what they all share:
// opening on a parent, the open and close tween of the board, the guard that makes a second close while
// one runs do nothing, Escape and back (through DialogEscape), and the end (destroy, or hide for a scene's
// own board that shows again). A screen keeps only its content and its handlers, filled in these hooks:
//
//   PreShow()   the content, once the opener has set its fields (the first frame of a made screen, each
//               enable of a board that hides)              -> the open tween starts
//   PostShow()  when the open tween has landed
//   Back()      Escape and the back button; Close() unless the screen answers otherwise
//   CanBack()   false while Escape must leave the screen alone (a banner, a hidden board)
//   PreClose()  the moment a close begins (its sound, buttons locked)    -> the close tween starts
//   OnClosed()  when the close tween has landed, just before the end
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/tween/Ease.h"
#include "ui/kit/DialogEscape.h"

namespace ravude::ui {

// How a screen's board comes and goes: a scale from `openFrom` to 1, and from 1 to `closeTo`, or a
// slide of its anchored height to `shownY` and back to `hiddenY`. Zero seconds: no tween that way.
struct ScreenMotion {
    enum Kind { Scale, SlideY };
    Kind kind = Scale;
    float openFrom = 0;
    float openSeconds = 0;
    engine::Ease openEase = engine::Ease::Linear;
    float closeTo = 0;
    float closeSeconds = 0;
    engine::Ease closeEase = engine::Ease::Linear;
    // On the real clock: the screen pauses the battle or shows over a paused one.
    bool unscaled = false;
    float shownY = 0, hiddenY = 0;  // SlideY only
};

// What a screen does when it has closed.
enum class ScreenEnd { Destroy, Hide };

class Screen : public engine::Behaviour, public IEscapeClosable {
public:
    // Makes the template under parent and returns its screen of type T (none when the template is missing
    // or has no such screen).
    template <class T>
    static T* OpenOn(engine::GameObject* parent, const std::string& templ = T::kTemplate) {
        engine::GameObject* made = MakeFromTemplate(templ, parent);
        return made ? made->GetComponent<T>() : nullptr;
    }

    // Closes the screen once: PreClose, the close tween, OnClosed, then the end. A close while one runs
    // does nothing.
    void Close();
    // Ends the screen now, without the close tween (it hands over to another screen).
    void CloseAtOnce();
    bool closing() const { return closing_; }
    // Shows a board that hides again while it is closing (picked again as it folds away); its OpenMotion
    // stops the close move.
    void ShowAgain();

    bool EscapeClosable() const final { return !closing_ && CanBack(); }
    void CloseByEscape() final { Back(); }

protected:
    explicit Screen(ScreenMotion motion = {}, ScreenEnd end = ScreenEnd::Destroy)
        : motion_(motion), end_(end) {}

    // The object the tween moves (the dialog's board); none: the screen opens and closes without one.
    virtual engine::GameObject* MotionBoard() const { return nullptr; }
    virtual void PreShow() {}
    virtual void PostShow() {}
    virtual void Back() { Close(); }
    virtual bool CanBack() const { return true; }
    virtual void PreClose() {}
    virtual void OnClosed() {}
    // Each enable and disable of the screen's object (a count that runs while it shows); the show is the
    // base's.
    virtual void Enabled() {}
    virtual void Disabled() {}
    // The board's moves: the motion's tweens, unless a screen moves its board its own way. Each calls its
    // callback once the move has landed.
    virtual void OpenMotion(std::function<void()> shown);
    virtual void CloseMotion(std::function<void()> closed);
    // Takes back a close that cannot go on (the way out it stood for failed): the screen stays as it is
    // and takes taps again.
    void KeepOpen();

    // The show: at the first frame of a made screen (once its opener has set the fields), at each enable of
    // a board that hides.
    void OnEnable() final;
    void OnDisable() final { Disabled(); }
    void Start() final;

private:
    static engine::GameObject* MakeFromTemplate(const std::string& templ, engine::GameObject* parent);
    void RunShow();
    void RunEnd();
    void StopMove();
    void LockInput(bool locked);

    ScreenMotion motion_;
    ScreenEnd end_;
    bool closing_ = false;
    bool ended_ = false;
    bool inputLocked_ = false;
    bool inputWasOn_ = true;
    int move_ = 0;  // the running tween of the motion
};

}  // namespace ravude::ui
