#pragma once
// LoginDialog ("_UI/Dialog/DialogLogin"), asked for by the main menu's online gates, the comment board and
// the social dialog. It signs in through the sign-in route (SignInRoute: the platform's sign-in, then the
// back end's session, whose reply it waits for under the "Loading" overlay); once signed in, the profile
// holds the account and kind, the menu that asked hears of it (and opens that mode's gate again),
// "Notification/loginSuccessful" shows and the dialog removes itself. A refused sign-in shows
// "Notification/loginFailed", a back end that cannot be reached or refuses "Notification/networkProblems";
// both leave the profile and the dialog as they were. It closes with its close button and with Escape.
// The title's restore dialog (LoginMenuDialog) is the online layer's.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/kit/Owner.h"
#include "ui/kit/Screen.h"
#include "ui/startup/BusyOverlay.h"
#include "ui/startup/SignInRoute.h"

class NotificeController;

// What the sign-in dialog tells the menu gate that asked for it.
class ISignInOwner {
public:
    virtual ~ISignInOwner() = default;
    // Signed in: the gate opens its lobby again.
    virtual void OnSignedIn() = 0;
};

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
    // Waiting for the back end's reply to a sign-in.
    bool Waiting() const { return static_cast<bool>(session_); }

protected:
    void PreClose() override;
    void Update() override;

private:
    void Login(int kind);
    void Settle();
    engine::GameObject* NoticeParent();
    bool signedIn_ = false;  // closing after a sign-in, which has no close sound
    std::unique_ptr<ravude::ui::SignInSession> session_;
    ravude::ui::BusyOverlay busy_;
    engine::Ref<NotificeController> notice_;
};
