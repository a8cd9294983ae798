#pragma once
// NotificeController: the one notice behind both presentations, the dialog "SelectMap/Notifice" (scales
// in, waits for a button) and the banner "SelectMap/NotificeToast" (slides in, stays 1.5 s, slides out by
// itself). An opener creates a template by resource path, places it under its anchor and writes the notice
// number into typeNotifice in the frame of creation; the number's text and button layout are applied when
// the notice starts. A number outside 0..36 (openers use -1) keeps the text its opener set.
//
//   engine::Ref<NotificeController> notice;   // the opener's own slot
//   NotificeController::Open(notice, pointMid, 18, NotificeController::Kind::Dialog);
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/screenapi/INotificeController.h"
#include "ui/kit/Screen.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// What a confirmation's Yes acts on: the screen object an opener stores in `_Object` implements it (the
// inventory screen's sell confirmations).
class INoticeConfirm {
public:
    virtual ~INoticeConfirm() = default;
    virtual void OnclickOk() = 0;
};

class NotificeController : public ravude::ui::Screen, public INotificeController {
public:
    static constexpr const char* kDialogTemplate = "SelectMap/Notifice";
    static constexpr const char* kBannerTemplate = "SelectMap/NotificeToast";
    static constexpr float kBannerStay = 1.5f;  // seconds between sliding in and sliding out
    static constexpr float kSlide = 0.15f;

    // A dialog scales in, and out after OK; a banner slides its own way.
    NotificeController()
        : Screen({.openSeconds = 0.25f, .closeSeconds = 0.5f, .closeEase = engine::Ease::InBack}) {}

    enum class Kind { Dialog, Banner };

    // Presentation, set in the template: -1 a banner whose text the opener sets, 2 a banner showing the
    // numbered text, any other value a dialog that scales in and shows the numbered text.
    int type = -1;
    int typeNotifice = -1;
    int typeNotificeDialog = 0;
    engine::Ref<engine::GameObject> typeOK;
    engine::Ref<engine::GameObject> typeNOYES;
    engine::Ref<engine::GameObject> Board;
    engine::Ref<engine::Button> btnYes;
    engine::Ref<engine::Button> btnNo;
    engine::Ref<engine::GameObject> _Object;
    engine::Ref<engine::Text> textNotifice;

    // Opens a numbered notice under parent, first removing the one `slot` holds; the slot then holds the
    // new one. Null (logged) when the template cannot be made.
    static NotificeController* Open(engine::Ref<NotificeController>& slot, engine::GameObject* parent,
                                    int number, Kind kind);
    // The game-wide free-text notice: typeNoti 0 a banner at (0, 300), 1 a dialog whose buttons follow
    // btnType (non-zero Yes and No, zero OK).
    static NotificeController* OpenText(engine::Ref<NotificeController>& slot, engine::GameObject* parent,
                                        const std::string& text, int typeNoti, int btnType);

    // Sets the message; on a dialog opened for a ready text also the button layout.
    void SetTextForNoti(const std::string& textNoti, int btnNoti);
    // Non-zero hides the OK group (Yes and No remain); zero hides the Yes/No group. A dialog whose number
    // leaves the layout to its opener and whose opener chose none shows OK alone: both groups would lie
    // on top of one another.
    void SetbtnNotifice(int typeT);
    // Applies the number table: the number's localized text and its button layout.
    void SettextNotifice();

    void OnclickOK();
    void OnclickYes();
    void OnclickNo();

    bool IsBanner() const { return type == -1 || type == 2; }

    // INotificeController
    void SetTypeNotifice(int number) override { typeNotifice = number; }
    void SetTextNotifice(const std::string& text) override;

    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::GameObject* MotionBoard() const override { return Board.Get(); }
    void PreShow() override;
    // Escape: a dialog closes as its OK would, or as No when only Yes and No show; a banner goes by itself.
    bool CanBack() const override { return !IsBanner(); }
    void Back() override;
    void OpenMotion(std::function<void()> shown) override;
    void CloseMotion(std::function<void()> closed) override;

private:
    void SlideIn();
    void BannerExit();

    bool layoutSet_ = false;  // the opener chose the buttons (SetbtnNotifice)
    bool quick_ = false;      // Yes and No remove the dialog without its close tween
};
