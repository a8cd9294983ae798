#include "ui/startup/LoginDialogs.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/audio/Audio.h"
#include "game/profile/GameManager.h"
#include "services/Platform.h"
#include "services/SignIn.h"
#include "ui/notices/NotificeController.h"
#include "ui/startup/LoginController.h"

namespace ravude::ui {

bool SignInPlayer(int kind) {
    services::Result<std::string> account = services::SignIn::Get().SignInWith(kind);
    if (!account) {
        engine::Log::Warning("sign-in refused: {}", account.Message());
        return false;
    }
    GameManager& p = GameManager::Get();
    p.userId = account.Value();
    p.isLogin = kind;
    return true;
}

}  // namespace ravude::ui

namespace {

void Banner(engine::Ref<NotificeController>& slot, engine::GameObject* parent, const char* key) {
    NotificeController::OpenText(slot, parent, services::Platform::Get().localization().Get(key), 0, 0);
}

}  // namespace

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
    engine::GameObject* parent = NoticeParent();
    if (!ravude::ui::SignInPlayer(kind)) {
        Banner(notice_, parent, "Notification/loginFailed");
        return;
    }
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

void LoginMenuDialog::Confirm() {
    if (!ravude::ui::SignInPlayer(services::SignIn::SocialNetwork)) {
        Banner(notice_, _parent.Get() ? _parent.Get() : gameObject(), "Notification/loginFailed");
        return;
    }
    Close();
    if (LoginController* title = _login.Get()) title->OnClickStart();
}

void LoginMenuDialog::Fields(engine::FieldVisitor& f) {
    f("_login", _login);
    f("_parent", _parent);
}

ENGINE_COMPONENT(LoginDialog);
ENGINE_METHOD(LoginDialog, OnclickLoginSocial);
ENGINE_METHOD(LoginDialog, OnclickLoginService);
ENGINE_METHOD(LoginDialog, OnclickClose);
ENGINE_COMPONENT(LoginMenuDialog);
ENGINE_METHOD(LoginMenuDialog, Confirm);
ENGINE_METHOD(LoginMenuDialog, OnclickClose);
