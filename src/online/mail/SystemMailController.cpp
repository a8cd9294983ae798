/*
 * Runs the mail box: it lists the mails, shows one of them, and pays or deletes it. Device mails
 * are paid at once, while server mails (type -1) go through a claim request whose reply Update
 * picks up on a later frame. fetch_ and claim_ hold the requests on their way, null meaning none;
 * Update resets each before acting on its reply, so that a follow-up claim can start. RefreshMail
 * rebuilds all rows and selects the first mail, whereas ShowDataMail redraws only the mail it is
 * given.
 */
#include "online/mail/SystemMailController.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/util/ResourcePath.h"
#include "framework/util/ResourceTemplate.h"
#include "game/profile/GameManager.h"
#include "game/profile/MailBox.h"
#include "meta/mail/MailRules.h"
#include "online/account/BackendSession.h"
#include "online/mail/MailButton.h"
#include "online/mail/MailItemReward.h"
#include "online/mail/ServerMail.h"
#include "services/Platform.h"
#include "ui/kit/ScreenParts.h"
#include "ui/notices/NotificeController.h"

namespace {

constexpr const char* kNetworkProblems = "Notification/networkProblems";

// The account whose server mails this run has fetched, and the box they went into (a new game context
// fetches again).
const MailBox* g_fetchedBox = nullptr;
// Both are set only after a list was read well, so a failed fetch is tried again at a later
// opening. The box pointer is only compared, never followed.
std::string g_fetchedUser;

}  // namespace

void SystemMailController::Fields(engine::FieldVisitor& f) {
    f("_txtTitle", _txtTitle);
    f("_content", _content);
    f("_txtGetReward", _txtGetReward);
    f("_rewardsRow", _rewardsRow);
    f("_itemReward", _itemReward);
    f("_txtEmpty", _txtEmpty);
    f("_received", _received);
    f("_parentMail", _parentMail);
    f("_scrollMail", _scrollMail);
    f("_btnGetReward", _btnGetReward);
    f("_btnGetAllReward", _btnGetAllReward);
    f("btnBack", btnBack);
    f("_mailButton", _mailButton);
}

void SystemMailController::Awake() {
    ravude::ui::OnTap(_btnGetReward, this, &SystemMailController::GetRewardOrDelete);
    ravude::ui::OnTap(_btnGetAllReward, this, &SystemMailController::GetAllReward);
    ravude::ui::OnTap(btnBack, this, &SystemMailController::CloseMail);
}

// The mails on hand are shown at once and the fetch runs behind them; its reply rebuilds the list.
void SystemMailController::PreShow() {
    RefreshMail();
    const BackendSession& session = BackendSession::Get();
    if (session.SignedIn() && !BackendSession::Url().empty() &&
        (g_fetchedBox != &MailBox::Get() || g_fetchedUser != session.UserId()))
        StartFetch();
}

void SystemMailController::StartFetch() {
    fetch_ = ServerMail::Fetch(services::Platform::Get().http(), BackendSession::Url(),
                               BackendSession::Get().UserId());
    ShowWaiting(true);
}

void SystemMailController::Update() {
    if (fetch_ && fetch_->Done()) {
        const ServerMail::Listed listed = ServerMail::ReadList(*fetch_);
        fetch_.reset();
        // Both requests share the waiting sign, so it stays on while the other one is still under
        // way.
        ShowWaiting(claim_ != nullptr);
        if (listed.outcome == ServerMail::Outcome::Ok) {
            // The list of this run, replaced whole: every server mail is listed once.
            MailBox& box = MailBox::Get();
            box.listMailServer.clear();
            for (const MailSystem& m : listed.mails)
                box.listMailServer.push_back(std::make_shared<MailSystem>(m));
            g_fetchedBox = &box;
            g_fetchedUser = BackendSession::Get().UserId();
            if (listed.dropped > 0)
                engine::Log::Warning("mail: {} server mails with unreadable rewards", listed.dropped);
            RefreshMail();
        } else {
            engine::Log::Error("Error {}", listed.error);
            ShowNetworkProblem();
        }
    }
    if (claim_ && claim_->Done()) {
        const ServerMail::Outcome outcome = ServerMail::ReadClaim(*claim_);
        claim_.reset();
        ShowWaiting(fetch_ != nullptr);
        // Moving it out empties claiming_, so the mail no longer counts as being claimed, while
        // the local pointer keeps it alive even if the list has been replaced meanwhile.
        std::shared_ptr<MailSystem> mail = std::move(claiming_);
        if (outcome == ServerMail::Outcome::Ok) {
            mail_rules::Pay(GameManager::Get(), *mail, gameObject());
        } else if (outcome == ServerMail::Outcome::Refused) {
            // The back end holds it claimed already (another device, an earlier run): nothing to pay.
            mail->isRewarded = 1;
        } else {
            engine::Log::Error("Error mail claim {}", mail->id);
            ShowNetworkProblem();
        }
        // The player may have picked another mail while waiting, and that one must stay on show.
        if (mail == _currentData) ShowDataMail(_currentData, nullptr);
        // Goes on after a refused or failed claim too, so one mail does not hold up the others.
        if (claimingAll_) ClaimNextOfAll();
    }
}

void SystemMailController::ShowWaiting(bool on) {
    ravude::ui::ShowWaiting(waiting_, gameObject(), on);
}

void SystemMailController::ShowNetworkProblem() {
    NotificeController::OpenText(noti_, gameObject(), ravude::ui::Localized(kNetworkProblems), 0, 0);
}

// Rows are destroyed and made anew from mail_rules::Rows, so a pointer to an old row must not be
// kept across this call. The first mail is then shown, whichever was open before; with no mails
// the current one is cleared and the empty text takes the place of the mail panel.
void SystemMailController::RefreshMail() {
    for (auto& row : _listMailButton)
        if (row) engine::Destroy(row->gameObject());
    _listMailButton.clear();
    const std::vector<std::shared_ptr<MailSystem>> rows = mail_rules::Rows(MailBox::Get());
    engine::GameObject* parent = _scrollMail.Get();
    if (parent && _mailButton)
        for (const auto& mail : rows) {
            engine::GameObject* made =
                gameObject()->engine().Instantiate(_mailButton->gameObject(), parent->transform());
            auto* row = made ? made->GetComponent<MailButton>() : nullptr;
            if (!row) continue;
            row->_dataMail = mail;
            row->onPick = [this](MailButton* picked) { ShowDataMail(picked->_dataMail, picked); };
            row->Refresh();
            _listMailButton.emplace_back(row);
        }
    ravude::ui::SetActive(_parentMail.Get(), !rows.empty());
    ravude::ui::SetActive(_txtEmpty.Get(), rows.empty());
    if (rows.empty()) {
        _currentData = nullptr;
        return;
    }
    ShowDataMail(rows.front(), _listMailButton.empty() ? nullptr : _listMailButton.front().Get());
}

void SystemMailController::ShowDataMail(const std::shared_ptr<MailSystem>& data, MailButton* row) {
    if (!data) return;
    _currentData = data;
    ravude::ui::SetText(_content.Get(), data->_content);
    ravude::ui::SetText(_txtTitle.Get(), data->_title);
    ShowRewards(*data);
    ravude::ui::SetActive(_received.Get(), data->isRewarded != 0);
    // Given a row, that one turns yellow and the others go back to white; a null row leaves the
    // highlight where it is.
    if (row)
        for (auto& r : _listMailButton)
            if (r) r.Get() == row ? r->ActiveMail() : r->DeActiveMail();
    ShowButtonLabel();
}

void SystemMailController::ShowRewards(const MailSystem& mail) {
    for (const auto& cell : rewardCells_)
        if (MailItemReward* c = cell.Get()) engine::Destroy(c->gameObject());
    rewardCells_.clear();
    engine::GameObject* row = _rewardsRow.Get();
    if (!row) return;
    // Stops at the shorter list, so three ids with two counts give two cells.
    for (size_t i = 0; i < mail.idReward.size() && i < mail.countReward.size(); ++i) {
        engine::GameObject* made = BrackwynGames::Util::InstantiateTemplate(_itemReward, row);
        auto* cell = made ? made->GetComponent<MailItemReward>() : nullptr;
        // A template without the cell component would leave a stray object in the row, so it is
        // removed again.
        if (!cell) {
            if (made) engine::Destroy(made);
            continue;
        }
        made->transform()->SetLocalScale({1, 1, 1});
        cell->SetReward(mail.idReward[i], mail.countReward[i], mail.isRewarded != 0);
        rewardCells_.push_back(cell);
    }
}

void SystemMailController::ShowButtonLabel() {
    if (!_currentData) return;
    ravude::ui::SetKey(_txtGetReward.Get(),
                       _currentData->isRewarded != 0 ? "UIText/txt_Mail_Delete" : "UIText/txt_Mail_Claim");
}

void SystemMailController::GetRewardOrDelete() {
    // Held in a local pointer because RefreshMail changes _currentData.
    std::shared_ptr<MailSystem> mail = _currentData;
    if (!mail || (claiming_ && claiming_ == mail)) return;
    if (mail->isRewarded != 0) {
        mail_rules::Delete(MailBox::Get(), mail);
        RefreshMail();
        return;
    }
    if (mail->type == -1) return StartClaim(mail);
    if (mail_rules::Pay(GameManager::Get(), *mail, gameObject()) == mail_rules::Paid::NoRoom)
        ravude::ui::SetText(_content.Get(), ravude::ui::Localized("UIText/txt_dialog_noti_fullBagChest"));
    ShowDataMail(mail, nullptr);
}

void SystemMailController::StartClaim(const std::shared_ptr<MailSystem>& mail) {
    // One claim at a time; a tap while one is on its way does nothing.
    if (claim_ || !mail || mail->isRewarded != 0) return;
    if (!BackendSession::Get().SignedIn() || BackendSession::Url().empty()) {
        ShowNetworkProblem();
        return;
    }
    // ClaimNextOfAll looks at claim_ after this call to learn whether a request went out, so a
    // path that sends nothing must not set it.
    claiming_ = mail;
    claim_ = ServerMail::Claim(services::Platform::Get().http(), BackendSession::Url(),
                               BackendSession::Get().UserId(), mail->id);
    ShowWaiting(true);
}

// Device mails are paid inside the loop; server mails are queued, since their claims go out one
// after another. Another tap does nothing until the run has ended.
void SystemMailController::GetAllReward() {
    if (claimingAll_ || claim_) return;
    claimAll_.clear();
    for (const auto& mail : mail_rules::Rows(MailBox::Get())) {
        if (mail->isRewarded != 0) continue;
        if (mail->type == -1)
            claimAll_.push_back(mail);
        else
            mail_rules::Pay(GameManager::Get(), *mail, gameObject());
    }
    // Set before the first claim, because Update goes on with the queue only while it is true.
    // With no server mail queued, the call below clears it again straight away.
    claimingAll_ = true;
    ClaimNextOfAll();
}

// Sends at most one claim per call. With three mails queued, the first call sends one and leaves
// two; Update calls again after each reply, and the call after the third finds the queue empty,
// ends the run and rebuilds the list.
void SystemMailController::ClaimNextOfAll() {
    while (!claimAll_.empty() && !claim_) {
        std::shared_ptr<MailSystem> next = claimAll_.front();
        claimAll_.pop_front();
        StartClaim(next);
        if (!claim_) {
            // No session: the rest would fail the same way.
            claimAll_.clear();
        }
    }
    if (claim_) return;
    claimingAll_ = false;
    RefreshMail();
}

void SystemMailController::OnClosed() {
    if (IMainMenu* menu = menu_.Get()) menu->RefreshDots();
}

ENGINE_COMPONENT(SystemMailController);
