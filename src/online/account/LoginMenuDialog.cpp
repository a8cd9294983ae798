/*
 * Drives the title's three restore panels on top of CloudCopy. A network button starts
 * cloud_.Choose, the polled reply comes back through CloudCompare, which opens the comparison, and
 * Confirm restores the record that cloud_ still holds. Panels are only shown and hidden here;
 * closing one does not cancel a request or drop the fetched copy.
 */
#include "online/account/LoginMenuDialog.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "services/Platform.h"
#include "services/PreferencesStore.h"
#include "services/SignIn.h"
#include "ui/startup/LoginController.h"

namespace {

void Show(engine::Ref<engine::GameObject>& panel, bool on) {
    if (engine::GameObject* p = panel.Get()) p->SetActive(on);
}

}  // namespace

void LoginMenuDialog::CloudToast(const std::string& text) {
    // Without a _parent the notice hangs on the dialog itself.
    GameManager::ShowNotification(text, _parent.Get() ? _parent.Get() : gameObject());
}

void LoginMenuDialog::ToastKey(const char* key) {
    CloudToast(services::Platform::Get().localization().Get(key));
}

void LoginMenuDialog::PreShow() {
    // Each opening starts at the choice, even when a copy from an earlier opening is still held.
    Show(_choiceDataServer, true);
    Show(_notiSave, false);
    Show(_confirmSave, false);
}

void LoginMenuDialog::ClickChoiceFacebookLoad() {
    cloud_.Choose(services::SignIn::SocialNetwork);
}
void LoginMenuDialog::ClickChoiceGoogleLoad() {
    cloud_.Choose(services::SignIn::GamesService);
}

void LoginMenuDialog::CloudCompare(const SaveServer::UserRecord& record) {
    ShowSides(record);
    if (engine::Text* id = _idServer.Get()) id->SetText("ID: " + record["userID"]);
    Show(_notiSave, true);
}

void LoginMenuDialog::ConfirmNotice() {
    Show(_confirmSave, true);
}

void LoginMenuDialog::Confirm() {
    // A running request could replace the fetched record, so nothing is restored until it ends.
    if (cloud_.Busy()) return;
    if (services::Status restored = cloud_.Restore(CloudRestore::Parts::Whole); !restored) {
        engine::Log::Error("the cloud copy cannot be restored: {}", restored.Message());
        ToastKey("Notification/networkProblems");
        return;
    }
    // The flag is written only after a successful restore, so a failed one leaves it as it was.
    if (services::PreferencesStore* store = services::Platform::Get().preferences()) {
        store->SetInt(LoginController::kIsLoginKey, 1);
        store->Save();
    }
    ToastKey("Notification/loadDataServerSuccess");
    Show(_notiSave, false);
    Show(_confirmSave, false);
    Close();
    // The start comes last, when the profile holds the copy and the dialog is closing.
    if (LoginController* title = _login.Get()) title->OnClickStart();
}

void LoginMenuDialog::CloseChoiceDialog() {
    Show(_choiceDataServer, false);
}
void LoginMenuDialog::CloseNoticeDialog() {
    Show(_notiSave, false);
}
void LoginMenuDialog::CloseConfirmDialog() {
    Show(_confirmSave, false);
}

void LoginMenuDialog::Fields(engine::FieldVisitor& f) {
    f("_login", _login);
    f("_parent", _parent);
    f("_choiceDataServer", _choiceDataServer);
    f("_notiSave", _notiSave);
    f("_confirmSave", _confirmSave);
    // Adds the eight comparison texts inherited from CloudFigureTexts.
    VisitSides(f);
    f("_idServer", _idServer);
}

ENGINE_COMPONENT(LoginMenuDialog);
ENGINE_METHOD(LoginMenuDialog, ClickChoiceFacebookLoad);
ENGINE_METHOD(LoginMenuDialog, ClickChoiceGoogleLoad);
ENGINE_METHOD(LoginMenuDialog, ConfirmNotice);
ENGINE_METHOD(LoginMenuDialog, Confirm);
ENGINE_METHOD(LoginMenuDialog, CloseChoiceDialog);
ENGINE_METHOD(LoginMenuDialog, CloseNoticeDialog);
ENGINE_METHOD(LoginMenuDialog, CloseConfirmDialog);
ENGINE_METHOD(LoginMenuDialog, OnclickClose);
