/*
 * Creates notices from templates, fills in their text and buttons, and runs their opening and
 * closing. An opener gets a fresh object through its slot and sets the number or text at once; the
 * number table is applied later, just before the notice shows. A dialog then waits for a button,
 * while a banner goes from slide-in to a timed stay to closing by itself. Two flags steer this:
 * one records that a button layout was chosen, the other skips the closing animation. Timed
 * callbacks hold a Ref to the notice, since it may be removed before they fire.
 */
#include "ui/notices/NotificeController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/util/ResourceTemplate.h"
#include "ui/notices/NoticeTable.h"

namespace {

using ravude::ui::NoticeButtons;

constexpr engine::Vector2 kDialogAt{0, 0};
constexpr engine::Vector2 kBannerAt{0, 300};

// Makes a notice from its template under parent: local position zero, scale one, size delta zero and
// the given anchored position. The slot's previous notice, when it still stands, goes first.
NotificeController* MakeNotice(engine::Ref<NotificeController>& slot, engine::GameObject* parent,
                               const char* resourcePath, engine::Vector2 anchored) {
    if (NotificeController* previous = slot.Get()) engine::Destroy(previous->gameObject());
    // Cleared before anything can fail, so an unsuccessful open leaves the slot empty instead of
    // referring to the removed notice.
    slot.Reset(nullptr);
    engine::GameObject* object = BrackwynGames::Util::InstantiateTemplate(resourcePath, parent);
    if (!object) return nullptr;
    engine::Transform* t = object->transform();
    if (auto* rt = dynamic_cast<engine::RectTransform*>(t)) {
        rt->SetSizeDelta({0, 0});
        rt->SetAnchoredPosition(anchored);
    }
    NotificeController* notice = object->GetComponent<NotificeController>();
    // Without the component the object could not be filled in or closed through this class, so it
    // is destroyed instead of being left under the parent.
    if (!notice) {
        engine::Log::Warning("notice template '{}' has no NotificeController", resourcePath);
        engine::Destroy(object);
        return nullptr;
    }
    slot.Reset(notice);
    return notice;
}

void PlayUi(engine::Engine& e, const char* sound) {
    e.Module<engine::Audio>().PlayGroup("UISFX", sound);
}

}  // namespace

NotificeController* NotificeController::Open(engine::Ref<NotificeController>& slot,
                                             engine::GameObject* parent, int number, Kind kind) {
    NotificeController* notice = kind == Kind::Dialog ? MakeNotice(slot, parent, kDialogTemplate, kDialogAt)
                                                      : MakeNotice(slot, parent, kBannerTemplate, kBannerAt);
    // Only the number is stored here; PreShow later turns it into text and buttons.
    if (notice) notice->typeNotifice = number;
    return notice;
}

NotificeController* NotificeController::OpenText(engine::Ref<NotificeController>& slot,
                                                 engine::GameObject* parent, const std::string& text,
                                                 int typeNoti, int btnType) {
    NotificeController* notice = typeNoti == 0 ? MakeNotice(slot, parent, kBannerTemplate, kBannerAt)
                                               : MakeNotice(slot, parent, kDialogTemplate, kDialogAt);
    if (!notice) return nullptr;
    // -1 lies outside the number table, so the later table step leaves the ready text alone.
    notice->typeNotifice = -1;
    // Must be set before SetTextForNoti, which reads it to decide whether btnType applies. With
    // the default 0 the button choice would be ignored.
    notice->typeNotificeDialog = typeNoti;
    notice->SetTextForNoti(text, btnType);
    return notice;
}

void NotificeController::SetTextNotifice(const std::string& text) {
    if (engine::Text* t = textNotifice.Get()) t->SetText(text);
}

void NotificeController::SetTextForNoti(const std::string& textNoti, int btnNoti) {
    SetTextNotifice(textNoti);
    if (typeNotificeDialog != 0) SetbtnNotifice(btnNoti);
}

void NotificeController::SetbtnNotifice(int typeT) {
    // Tells SettextNotifice that a layout exists, so it does not fall back to OK alone. Groups are
    // only hidden here, never shown again: calls with both 0 and 1 on one notice would leave
    // neither group visible.
    layoutSet_ = true;
    if (typeT != 0) {
        if (engine::GameObject* ok = typeOK.Get()) ok->SetActive(false);
    } else if (engine::GameObject* yesNo = typeNOYES.Get()) {
        yesNo->SetActive(false);
    }
}

void NotificeController::SettextNotifice() {
    const auto entry = ravude::ui::noticeEntry(typeNotifice);
    if (!entry) {
        // A ready-text dialog whose opener chose no buttons gets OK alone; a banner is left as its
        // template has it.
        if (!layoutSet_ && !IsBanner()) SetbtnNotifice(0);
        return;
    }
    if (engine::Text* t = textNotifice.Get()) t->SetKey(std::string(entry->textKey));
    // Number 10 forces OK. Number 18 is Unchanged, so it gets OK only when the opener set no
    // layout; after SetbtnNotifice(1) its Yes and No remain.
    if (entry->buttons == NoticeButtons::OkOnly ||
        (entry->buttons == NoticeButtons::Unchanged && !layoutSet_))
        SetbtnNotifice(0);
    if (entry->buttons == NoticeButtons::YesNoOnly) SetbtnNotifice(1);
}

void NotificeController::PreShow() {
    PlayUi(gameObject()->engine(), "openDialog");
    // A banner of type -1 skips the table and keeps its opener's text even if typeNotifice holds a
    // valid number.
    if (!IsBanner() || type == 2) SettextNotifice();
}

void NotificeController::OpenMotion(std::function<void()> shown) {
    if (IsBanner())
        SlideIn();
    else
        Screen::OpenMotion(std::move(shown));
}

// OK wins if it is visible, which requires its parents to be active too; otherwise this counts as
// No and closes without the tween.
void NotificeController::Back() {
    engine::GameObject* ok = typeOK.Get();
    if (ok && ok->activeInHierarchy())
        OnclickOK();
    else
        OnclickNo();
}

void NotificeController::SlideIn() {
    engine::GameObject* board = Board.Get();
    auto* rt = board ? dynamic_cast<engine::RectTransform*>(board->transform()) : nullptr;
    // With no board to slide, the banner still starts its stay timer; otherwise it would never
    // close by itself.
    if (!rt) {
        BannerExit();
        return;
    }
    // Placed at the start position now, so the board is not seen at its resting place before the
    // tween begins. Only x moves; y is read again at each step.
    rt->SetAnchoredPosition({-80, rt->anchoredPosition().y});
    engine::Ref<NotificeController> self(this);
    gameObject()
        ->engine()
        .Module<engine::Tweens>()
        .Between(-80.0f, 0.0f, kSlide,
                 [rt](float x) {
                     rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
                 })
        .Easing(engine::Ease::OutBack)
        .Bind(board)
        .WhenDone([self] {
            if (NotificeController* n = self.Get()) n->BannerExit();
        });
}

// The timer is bound to the notice, and the callback checks the Ref again before closing, so a
// notice replaced through its slot in the meantime is not touched.
void NotificeController::BannerExit() {
    engine::Ref<NotificeController> self(this);
    gameObject()
        ->engine()
        .Module<engine::Tweens>()
        .After(kBannerStay,
               [self] {
                   if (NotificeController* n = self.Get()) n->Close();
               })
        .Bind(gameObject());
}

// Each path must call closed or hand it on exactly once, since that is how the base screen learns
// that the motion has ended. Yes and No finish at once, a dialog uses the base motion, and a
// banner finishes with its slide.
void NotificeController::CloseMotion(std::function<void()> closed) {
    if (quick_) {
        closed();
        return;
    }
    if (!IsBanner()) {
        Screen::CloseMotion(std::move(closed));
        return;
    }
    // A banner slides on out to the right while it fades.
    engine::GameObject* board = Board.Get();
    auto* rt = board ? dynamic_cast<engine::RectTransform*>(board->transform()) : nullptr;
    if (!rt) {
        closed();
        return;
    }
    engine::Tweens& tw = gameObject()->engine().Module<engine::Tweens>();
    if (auto* image = board->GetInterface<engine::Graphic>()) {
        // The alpha fades from its present value to 0.6, not to 0. It runs beside the slide for
        // the same time, and only the slide reports the end.
        tw.Between(image->color().a, 0.6f, kSlide, [image](float a) { image->SetAlpha(a); })
            .Easing(engine::Ease::Linear)
            .Bind(board);
    }
    tw.Between(rt->anchoredPosition().x, 80.0f, kSlide,
               [rt](float x) {
                   rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
               })
        .Easing(engine::Ease::OutBack)
        .Bind(board)
        .WhenDone(std::move(closed));
}

void NotificeController::OnclickOK() {
    PlayUi(gameObject()->engine(), "closeDialog");
    Close();
}

void NotificeController::OnclickNo() {
    PlayUi(gameObject()->engine(), "closeDialog");
    // Set before Close, because CloseMotion reads it to skip the animation.
    quick_ = true;
    Close();
}

void NotificeController::OnclickYes() {
    // The confirmed action runs before the notice closes. With no target, or one that does not
    // implement INoticeConfirm, Yes just closes.
    if (engine::GameObject* target = _Object.Get()) {
        if (auto* confirm = target->GetInterface<INoticeConfirm>()) confirm->OnclickOk();
    }
    quick_ = true;
    Close();
}

// layoutSet_ and quick_ are left out because they are run-time state: each new notice starts with
// both false.
void NotificeController::Fields(engine::FieldVisitor& f) {
    f("noticeType", type);  // a component's "type" key in a template names its class
    f("typeNotifice", typeNotifice);
    f("typeNotificeDialog", typeNotificeDialog);
    f("typeOK", typeOK);
    f("typeNOYES", typeNOYES);
    f("Board", Board);
    f("btnYes", btnYes);
    f("btnNo", btnNo);
    f("_Object", _Object);
    f("textNotifice", textNotifice);
}

ENGINE_COMPONENT(NotificeController);
ENGINE_METHOD(NotificeController, OnclickOK);
ENGINE_METHOD(NotificeController, OnclickYes);
ENGINE_METHOD(NotificeController, OnclickNo);
