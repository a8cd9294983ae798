#pragma once
// SystemMailController: the mail box (template "SelectMap/systemMail"): the device mails and the server
// mails of this run in one list (unclaimed on top), the mail shown beside it with its rewards, a claim or
// delete button and a claim-all button. Server mails are fetched from the save server the first time the
// box opens with a signed-in session in a run; a server mail pays only once the back end has marked it
// claimed, and a tap while its claim is on its way does nothing. A failed request shows the network
// notice and leaves the mail as it was.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "services/HttpRequest.h"
#include "ui/kit/Owner.h"
#include "ui/kit/Screen.h"
#include "ui/menu/IMainMenu.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class MailButton;
class MailItemReward;
class NotificeController;
struct MailSystem;

class SystemMailController : public ravude::ui::Screen, public IMenuScreen {
public:
    static constexpr const char* kTemplate = "SelectMap/systemMail";

    engine::Ref<engine::Text> _txtTitle, _content, _txtGetReward, _txtEmpty;
    engine::Ref<engine::GameObject> _rewardsRow;  // the shown mail's reward cells
    std::string _itemReward;                      // the reward cell's template
    engine::Ref<engine::GameObject> _received, _parentMail, _scrollMail;
    engine::Ref<engine::Button> _btnGetReward, _btnGetAllReward, btnBack;
    engine::Ref<MailButton> _mailButton;  // the row template

    void RefreshMail();
    // The main menu that opened it: told to count its dots again on closing.
    void SetMenu(const ravude::ui::Owner<IMainMenu>& menu, engine::GameObject*) override { menu_ = menu; }
    void ShowDataMail(const std::shared_ptr<MailSystem>& data, MailButton* row);
    void GetRewardOrDelete();
    void GetAllReward();
    void CloseMail() { Close(); }

    // Whether a server claim or the fetch is on its way.
    bool Busy() const { return claim_ != nullptr || fetch_ != nullptr; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void PreShow() override;
    void Update() override;
    void OnClosed() override;

private:
    ravude::ui::Owner<IMainMenu> menu_;
    void StartFetch();
    void StartClaim(const std::shared_ptr<MailSystem>& mail);
    void ClaimNextOfAll();
    void ShowWaiting(bool on);
    void ShowNetworkProblem();
    void ShowButtonLabel();

    std::shared_ptr<MailSystem> _currentData;
    std::vector<engine::Ref<MailButton>> _listMailButton;
    std::vector<engine::Ref<MailItemReward>> rewardCells_;
    void ShowRewards(const MailSystem& mail);
    std::shared_ptr<services::HttpRequest> fetch_, claim_;
    std::shared_ptr<MailSystem> claiming_;
    std::deque<std::shared_ptr<MailSystem>> claimAll_;  // server mails the claim-all still has to claim
    bool claimingAll_ = false;
    engine::Ref<engine::GameObject> waiting_;
    engine::Ref<NotificeController> noti_;
};
