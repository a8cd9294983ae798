#pragma once
// DialogSocial: the main menu's social dialog (template "SelectMap/DialogSocial"): gems for sharing the
// game (once a day), for each friend invited (1 a friend not rewarded today), for the fan page and the
// group (once ever, as the link opens), and the gift-code entry, which the back end checks and pays once
// per player (SocialRules). A guest's code opens the sign-in dialog and sends nothing; while a check is on
// its way another press waits for it; a check that fails shows its notice and keeps the code typed.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "services/HttpRequest.h"
#include "services/SocialPlatform.h"
#include "ui/kit/Screen.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

class NotificeController;

class DialogSocial : public ravude::ui::Screen {
public:
    static constexpr const char* kTemplate = "SelectMap/DialogSocial";
    static constexpr float kSeconds = 0.5f;

    DialogSocial()
        : Screen({.openFrom = 0,
                  .openSeconds = kSeconds,
                  .openEase = engine::Ease::OutBack,
                  .closeTo = 0,
                  .closeSeconds = kSeconds,
                  .closeEase = engine::Ease::InBack}) {}

    engine::Ref<engine::Text> _txtCollectFanpage, _txtCollectGroup;
    engine::Ref<engine::GameObject> _board, _txtTomorrow;
    std::vector<engine::Ref<engine::GameObject>> dialogPage, dialogGroup;
    engine::Ref<engine::InputField> _inputCode;

    void CloseDialog() { Close(); }
    void ShareApp();
    void InviteFriends();
    void CollectFanpage();
    void CollectGroup();
    void OpenFanpage();
    void OpenGroup();
    void CheckShare();
    void SubmitCode();

    void HandleResultShare(const services::SocialPlatform::Result& result);
    void HandleResultInvite(const services::SocialPlatform::Result& result);
    bool Checking() const { return check_ != nullptr; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::GameObject* MotionBoard() const override { return _board.Get(); }
    void PreShow() override;
    void Update() override;

private:
    void ShowCollected(engine::Text* caption, const std::vector<engine::Ref<engine::GameObject>>& views,
                       bool taken);
    void Toast(const std::string& text);

    std::shared_ptr<services::HttpRequest> check_;
    engine::Ref<NotificeController> noti_;
};
