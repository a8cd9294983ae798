/*
 * Carries a sign-in from the button to its result. Login begins a session and settles it at once;
 * while the session is waiting, Update polls it again on each call. Settle drops the session when
 * it ends, and then either shows a failure notice and leaves the dialog open for another try, or
 * closes it and tells the owner.
 */
#include "ui/startup/LoginDialogs.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/audio/Audio.h"
#include "services/Platform.h"
#include "services/SignIn.h"
#include "ui/notices/NotificeController.h"

namespace {

void Banner(engine::Ref<NotificeController>& slot, engine::GameObject* parent, const char* key) {
    NotificeController::OpenText(slot, parent, services::Platform::Get().localization().Get(key), 0, 0);
}

}  // namespace

// Prefers the parent that was set, then the dialog's own parent, so that a notice can outlast the
// dialog. The dialog itself serves only when it has no parent.
engine::GameObject* LoginDialog::NoticeParent() {
    if (_parent) return _parent.Get();
    engine::Transform* up = transform()->parent();
    return up ? up->gameObject() : gameObject();
}

void LoginDialog::OnclickLoginSocial() {
    Login(services::SignIn::SocialNetwork);
}
void LoginDialog::OnclickLoginService() {
    Login(services::SignIn::GamesService);
}

void LoginDialog::Login(int kind) {
    // signedIn_ also stops taps that arrive after Close, while the object still exists.
    if (session_ || signedIn_) return;  // one sign-in at a time
    session_ = ravude::ui::SignInRoute::Get().Begin(kind);
    // A session that has already ended, such as EndedSignIn, is finished within this call.
    Settle();
}

void LoginDialog::Update() {
    if (session_) Settle();
}

void LoginDialog::Settle() {
    using State = ravude::ui::SignInSession::State;
    const State state = session_->Poll();
    if (state == State::Waiting) {
        busy_.Show(gameObject());
        return;
    }
    busy_.Hide();
    // Copied, because Error returns a reference into the session that the next line destroys.
    const std::string error = session_->Error();
    session_.reset();
    engine::GameObject* parent = NoticeParent();
    if (state == State::Refused || state == State::Failed) {
        engine::Log::Warning("sign-in failed: {}", error);
        Banner(notice_, parent,
               state == State::Refused ? "Notification/loginFailed" : "Notification/networkProblems");
        return;
    }
    // PreClose reads this flag to leave out the closing sound, so it is set before Close.
    signedIn_ = true;
    Close();  // the object goes at the end of the frame
    Banner(notice_, parent, "Notification/loginSuccessful");
    // The gate that asked opens its own lobby again (not always the chaos gate's).
    if (typeLogin == 1)
        if (ISignInOwner* main = _main.Get()) main->OnSignedIn();
}

void LoginDialog::PreClose() {
    if (!signedIn_) gameObject()->engine().Module<engine::Audio>().PlayGroup("UISFX", "closeDialog");
}

void LoginDialog::Fields(engine::FieldVisitor& f) {
    f("_parent", _parent);
    f("typeLogin", typeLogin);
}

ENGINE_COMPONENT(LoginDialog);
ENGINE_METHOD(LoginDialog, OnclickLoginSocial);
ENGINE_METHOD(LoginDialog, OnclickLoginService);
ENGINE_METHOD(LoginDialog, OnclickClose);
