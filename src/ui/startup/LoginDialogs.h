#pragma once
// The two account dialogs, both signing in through the platform's sign-in (services::SignIn):
// - LoginDialog ("_UI/Dialog/DialogLogin"), asked for by the main menu's online gates: after a sign-in it
//   stores the account and kind in the profile, tells the menu that asked (which opens that mode's gate
//   again), shows "Notification/loginSuccessful" and removes itself.
// - LoginMenuDialog, the title's account dialog (a scene object the load button shows): its confirm signs
//   in the same way and then starts the game as a tap on the title does.
// A refused sign-in shows "Notification/loginFailed" and leaves the profile and the dialog as they were.
// Both close with their close button and with Escape.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/kit/Owner.h"
#include "ui/kit/Screen.h"

class LoginController;
class NotificeController;

// What the sign-in dialog tells the menu gate that asked for it.
class ISignInOwner {
public:
    virtual ~ISignInOwner() = default;
    // Signed in: the gate opens its lobby again.
    virtual void OnSignedIn() = 0;
};

namespace ravude::ui {
// Signs in with the kind and keeps the account in the profile; false (nothing changed) when refused.
bool SignInPlayer(int kind);
}  // namespace ravude::ui

class LoginDialog : public ravude::ui::Screen {
public:
    static constexpr const char* kTemplate = "_UI/Dialog/DialogLogin";

    engine::Ref<engine::GameObject> _parent;  // where its notices go
    int typeLogin = 0;                        // 1: asked for by a main-menu gate
    ravude::ui::Owner<ISignInOwner> _main;

    void OnclickLoginSocial();
    void OnclickLoginService();
    void OnclickClose() { Close(); }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void PreClose() override;

private:
    void Login(int kind);
    engine::GameObject* NoticeParent();
    bool signedIn_ = false;  // closing after a sign-in, which has no close sound
    engine::Ref<NotificeController> notice_;
};

// A scene object of the title: it hides when it closes, and the load button shows it again.
class LoginMenuDialog : public ravude::ui::Screen {
public:
    LoginMenuDialog() : Screen({}, ravude::ui::ScreenEnd::Hide) {}

    engine::Ref<LoginController> _login;
    engine::Ref<engine::GameObject> _parent;  // where its notices go

    // Signs in, then starts the game as the title's tap does.
    void Confirm();
    void OnclickClose() { Close(); }

    void Fields(engine::FieldVisitor& f) override;

protected:
    bool CanBack() const override { return gameObject()->activeInHierarchy(); }

private:
    engine::Ref<NotificeController> notice_;
};
