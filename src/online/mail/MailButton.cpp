/*
 * Draws one row of the mail list and passes its taps on through onPick. Whoever makes the row sets
 * _dataMail and onPick first and then calls Refresh, because Refresh leaves the row untouched
 * while no mail is set.
 */
#include "online/mail/MailButton.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/profile/MailSystem.h"
#include "ui/kit/ScreenParts.h"

namespace {
const engine::Color kYellow{1.0f, 0.9215686f, 0.0156863f, 1.0f};
const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

void MailButton::Fields(engine::FieldVisitor& f) {
    f("_txtTitle", _txtTitle);
    f("_txtTime", _txtTime);
    f("_bgButton", _bgButton);
    f("_icon", _icon);
    f("button", button);
}

void MailButton::Awake() {
    ravude::ui::OnTap(button, this, &MailButton::OnClickMailBtn);
}

void MailButton::Refresh() {
    if (!_dataMail) return;
    ravude::ui::SetText(_txtTitle.Get(), _dataMail->_title);
    ravude::ui::SetText(_txtTime.Get(), _dataMail->_time);
    ravude::ui::SetGrey(_icon.Get(), _dataMail->isRewarded != 0);
}

// The flag changes even when the row has no background panel, so active() can be relied on without
// one.
void MailButton::ActiveMail() {
    active_ = true;
    if (engine::Panel* bg = _bgButton.Get()) bg->SetColor(kYellow);
}

void MailButton::DeActiveMail() {
    active_ = false;
    if (engine::Panel* bg = _bgButton.Get()) bg->SetColor(kWhite);
}

void MailButton::OnClickMailBtn() {
    if (onPick) onPick(this);
}

ENGINE_COMPONENT(MailButton);
