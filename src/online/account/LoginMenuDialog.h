#pragma once
// LoginMenuDialog: the title's restore dialog, a scene object of the title that its load button shows
// (while no cloud copy was restored on this device). Three panels:
//   choice      the player signs in with the social network or the games service;
//   comparison  the cloud copy of the account, fetched (or the device's profile registered as the copy and
//               fetched back), beside this device's team level, coins, gems and name;
//   confirm     a second question with its warning; its load button restores the whole copy, sets the
//               title's restore flag (the plain "isLogin"), shows "Notification/loadDataServerSuccess" and
//               starts the game as a tap on the title does.
// The sign-in, the requests and the restore are CloudCopy's (shared with the profile screen). A copy that
// cannot be read whole shows "Notification/networkProblems" and the profile stays as it was. Each panel
// hides with its close button; the dialog hides with its own and with Escape, keeping the fetched copy for
// the next opening.
#include <optional>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "online/account/CloudCopy.h"
#include "online/persistence/SaveServer.h"
#include "ui/kit/Screen.h"

class LoginController;
namespace engine {
class Text;
}

class LoginMenuDialog : public ravude::ui::Screen, public ICloudCopyView, public CloudFigureTexts {
public:
    LoginMenuDialog() : Screen({}, ravude::ui::ScreenEnd::Hide) {}

    engine::Ref<LoginController> _login;
    engine::Ref<engine::GameObject> _parent;  // where its notices go
    engine::Ref<engine::GameObject> _choiceDataServer, _notiSave, _confirmSave;
    engine::Ref<engine::Text> _idServer;

    void ClickChoiceFacebookLoad();
    void ClickChoiceGoogleLoad();
    void ConfirmNotice();
    void Confirm();
    void CloseChoiceDialog();
    void CloseNoticeDialog();
    void CloseConfirmDialog();
    void OnclickClose() { Close(); }

    using Step = CloudCopy::Step;
    Step CurrentStep() const { return cloud_.CurrentStep(); }
    // The fetched copy, kept until a later fetch replaces it.
    const std::optional<SaveServer::UserRecord>& Record() const { return cloud_.Record(); }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void PreShow() override;
    bool CanBack() const override { return gameObject()->activeInHierarchy(); }
    void Update() override { cloud_.Poll(); }

    engine::GameObject* CloudParent() override { return gameObject(); }
    void CloudToast(const std::string& text) override;
    void CloudCompare(const SaveServer::UserRecord& record) override;

private:
    void ToastKey(const char* key);

    CloudCopy cloud_{*this, CloudCopy::Flow::Title};
};
