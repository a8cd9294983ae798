#pragma once
// LoginMenuDialog: the title's restore dialog, a scene object of the title that its load button shows
// (while no cloud copy was restored on this device). Three panels:
//   choice      the player signs in with the social network or the games service (AccountSignIn); an
//               account signed in this run with that service goes straight on;
//   comparison  the cloud copy of the account is fetched (SaveServer). With no copy yet, the device's
//               profile is registered as the account's copy and fetched back, so both sides show alike.
//               This device's and the copy's team level, coins, gems and name stand side by side;
//   confirm     a second question with its warning; its load button restores the copy (CloudRestore: read
//               whole, then written), shows "Notification/loadDataServerSuccess" and starts the game as a
//               tap on the title does.
// Every request waits under the "Loading" overlay. A refused sign-in shows "Notification/loginFailed"; a
// transport error its own text; a refused or unreadable reply, or a copy that cannot be read whole,
// "Notification/networkProblems", and the profile stays as it was. Each panel hides with its close button;
// the dialog hides with its own and with Escape, keeping the fetched copy for the next opening.
#include <memory>
#include <optional>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "online/persistence/SaveServer.h"
#include "ui/kit/Screen.h"
#include "ui/startup/BusyOverlay.h"
#include "ui/startup/SignInRoute.h"

class LoginController;
class NotificeController;
namespace engine {
class Text;
}

class LoginMenuDialog : public ravude::ui::Screen {
public:
    LoginMenuDialog() : Screen({}, ravude::ui::ScreenEnd::Hide) {}

    engine::Ref<LoginController> _login;
    engine::Ref<engine::GameObject> _parent;  // where its notices go
    engine::Ref<engine::GameObject> _choiceDataServer, _notiSave, _confirmSave;
    engine::Ref<engine::Text> _levelLocal, _coinLocal, _diamondLocal, _nameLocal;
    engine::Ref<engine::Text> _levelServer, _coinServer, _diamondServer, _nameServer, _idServer;

    void ClickChoiceFacebookLoad();
    void ClickChoiceGoogleLoad();
    void ConfirmNotice();
    void Confirm();
    void CloseChoiceDialog();
    void CloseNoticeDialog();
    void CloseConfirmDialog();
    void OnclickClose() { Close(); }

    enum class Step { Idle, SigningIn, Fetching, Registering };
    Step CurrentStep() const { return step_; }
    // The fetched copy, kept until a later fetch replaces it.
    const std::optional<SaveServer::UserRecord>& Record() const { return record_; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void PreShow() override;
    bool CanBack() const override { return gameObject()->activeInHierarchy(); }
    void Update() override;

private:
    void Choose(int kind);
    void Fetch();
    void Fetched();
    void Registered();
    void ShowComparison();
    void Toast(const std::string& text);
    void ToastKey(const char* key);
    engine::GameObject* NoticeParent();

    Step step_ = Step::Idle;
    std::unique_ptr<ravude::ui::SignInSession> signIn_;
    std::shared_ptr<services::HttpRequest> request_;
    bool registered_ = false;  // this fetch follows the registration of the device's profile
    std::optional<SaveServer::UserRecord> record_;
    ravude::ui::BusyOverlay busy_;
    engine::Ref<NotificeController> notice_;
};
