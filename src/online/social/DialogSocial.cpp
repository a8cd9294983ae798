/*
 * Runs the social rewards of one dialog and keeps its views in step with the profile. Sharing and
 * inviting hand a callback to SocialPlatform, and its result must pass social_rules::CheckResult
 * before the profile is changed or a reward given. A gift code travels as a request held in
 * check_: SubmitCode starts it and Update polls it until it is done, so a non-null check_ means a
 * check is under way. The rules that change the profile sit in social_rules, while views, notices
 * and logs are handled here.
 */
#include "online/social/DialogSocial.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "online/account/BackendSession.h"
#include "online/social/SocialRules.h"
#include "services/HttpClient.h"
#include "services/NumberFormat.h"
#include "services/Platform.h"
#include "ui/kit/ScreenParts.h"
#include "ui/menu/MenuGates.h"
#include "ui/notices/NotificeController.h"
#include "ui/rewards/NotificeRewardGeneral.h"
#include "ui/settings/GameLinks.h"
#include "ui/startup/LoginDialogs.h"

void DialogSocial::Fields(engine::FieldVisitor& f) {
    f("_txtCollectFanpage", _txtCollectFanpage);
    f("_txtCollectGroup", _txtCollectGroup);
    f("_board", _board);
    f("_txtTomorrow", _txtTomorrow);
    f("dialogPage", dialogPage);
    f("dialogGroup", dialogGroup);
    f("_inputCode", _inputCode);
}

void DialogSocial::PreShow() {
    ravude::ui::PlayGroup("UISFX", "openPaperScroll");
    const GameManager& p = GameManager::Get();
    ShowCollected(_txtCollectFanpage.Get(), dialogPage, p._collectFanpage != 0);
    ShowCollected(_txtCollectGroup.Get(), dialogGroup, p._collectGroup != 0);
    CheckShare();
}

// The views are told apart by position: 0 shows while the gems can still be collected, 1 once they
// are taken. They are set to opposite states, so the two never show together.
void DialogSocial::ShowCollected(engine::Text* caption,
                                 const std::vector<engine::Ref<engine::GameObject>>& views, bool taken) {
    ravude::ui::SetKey(caption, taken ? "UIText/txt_Collected" : "UIText/txt_Collect");
    ravude::ui::SetActive(ravude::ui::At(views, 0), !taken);
    ravude::ui::SetActive(ravude::ui::At(views, 1), taken);
}

// Runs on showing and again after a share that passed the check, so the label appears as soon as
// shareCollected leaves 0.
void DialogSocial::CheckShare() {
    ravude::ui::SetActive(_txtTomorrow.Get(), GameManager::Get().shareCollected != 0);
}

void DialogSocial::Toast(const std::string& text) {
    NotificeController::OpenText(noti_, gameObject(), text, 0, 0);
}

void DialogSocial::ShareApp() {
    const std::string store = ravude::ui::GameLinks::Load(gameObject()->engine()).storePage;
    // The answer may come after the dialog is gone. The callback therefore holds a Ref and does
    // nothing when it yields no dialog, where a captured this could dangle.
    engine::Ref<DialogSocial> self(this);
    services::SocialPlatform::Get().ShareLink(store, [self](const services::SocialPlatform::Result& result) {
        if (DialogSocial* dialog = self.Get()) dialog->HandleResultShare(result);
    });
}

void DialogSocial::HandleResultShare(const services::SocialPlatform::Result& result) {
    const social_rules::ResultCheck check = social_rules::CheckResult(result);
    engine::Log::Info("{}", check.log);
    if (!check.clean) return;
    GameManager& p = GameManager::Get();
    // Share returns 0 when shareCollected is already set, so a repeated share gives no gems but
    // still refreshes the label.
    if (const int gems = social_rules::Share(p); gems > 0) p.GetYourReward(1, gems, gameObject());
    CheckShare();
}

void DialogSocial::InviteFriends() {
    engine::Ref<DialogSocial> self(this);
    services::SocialPlatform::Get().InviteFriends(ravude::ui::Localized("UIText/txt_InviteFacebook"),
                                                  [self](const services::SocialPlatform::Result& result) {
                                                      if (DialogSocial* dialog = self.Get())
                                                          dialog->HandleResultInvite(result);
                                                  });
}

void DialogSocial::HandleResultInvite(const services::SocialPlatform::Result& result) {
    const social_rules::ResultCheck check = social_rules::CheckResult(result);
    engine::Log::Info("{}", check.log);
    if (!check.clean) return;
    GameManager& p = GameManager::Get();
    // No value means the reply held no readable list or the profile's friend list is full, and the
    // player is told nothing. An empty list is a different case: the notice appears with a count
    // of 0 and no reward follows. Three new ids give a notice with 3 and a reward of 3.
    const auto fresh = social_rules::Invite(p, result.raw);
    if (!fresh) return;
    const int count = static_cast<int>(fresh->size());
    Toast(services::NumberFormat::Format(ravude::ui::Localized("UIText/txt_InviteFacebookSuccess"), count));
    if (count > 0) p.GetYourReward(1, count, gameObject());
}

void DialogSocial::CollectFanpage() {
    GameManager& p = GameManager::Get();
    // Tested before the link opens, so a press after collecting neither opens the page nor logs
    // the gems again. Further down, social_rules::CollectFanpage adds the gems and sets the flag,
    // and the view is then switched directly to match.
    if (p._collectFanpage == 1) return;
    ravude::ui::OpenLink(ravude::ui::GameLinks::Load(gameObject()->engine()).socialPage, noti_, gameObject());
    social_rules::CollectFanpage(p);
    ShowCollected(_txtCollectFanpage.Get(), dialogPage, true);
    GameManager::LogEarnCurrency("CollectFanpage", "Gem", social_rules::kFanpageGems);
}

void DialogSocial::CollectGroup() {
    GameManager& p = GameManager::Get();
    // Same order of steps as CollectFanpage, but with its own flag, views and gems, so either
    // reward can be collected without the other.
    if (p._collectGroup == 1) return;
    ravude::ui::OpenLink(ravude::ui::GameLinks::Load(gameObject()->engine()).socialGroup, noti_,
                         gameObject());
    social_rules::CollectGroup(p);
    ShowCollected(_txtCollectGroup.Get(), dialogGroup, true);
    GameManager::LogEarnCurrency("CollectGroup", "Gem", social_rules::kGroupGems);
}

// Opens the page without touching the flag or the gems, so it works the same before and after
// collecting.
void DialogSocial::OpenFanpage() {
    ravude::ui::OpenLink(ravude::ui::GameLinks::Load(gameObject()->engine()).socialPage, noti_, gameObject());
}

void DialogSocial::OpenGroup() {
    ravude::ui::OpenLink(ravude::ui::GameLinks::Load(gameObject()->engine()).socialGroup, noti_,
                         gameObject());
}

void DialogSocial::SubmitCode() {
    // One check at a time: replacing check_ here would lose the reply to the code already sent.
    if (check_) return;
    const GameManager& p = GameManager::Get();
    // The request carries the player's userId, so a guest is asked to sign in first. Nothing is
    // sent and the typed code stays in the field.
    if (!ravude::ui::IsSignedIn(p)) {
        if (LoginDialog* login = Screen::OpenOn<LoginDialog>(gameObject())) {
            login->_parent = gameObject();
            login->typeLogin = 0;
        }
        Toast(ravude::ui::Localized("Notification/required_Signin"));
        return;
    }
    const std::string code = _inputCode ? _inputCode->text() : std::string();
    const std::string base = BackendSession::Url();
    // With no back-end address there is nowhere to send the code, so the player sees the same
    // notice as for a server that gives no answer.
    if (base.empty()) {
        Toast(ravude::ui::Localized(social_rules::kNoticeNoAnswer));
        return;
    }
    check_ = social_rules::CheckCode(services::Platform::Get().http(), base, code, p.userId);
}

void DialogSocial::Update() {
    if (!check_ || !check_->Done()) return;
    // The member is emptied before the reply is read, so each return below leaves the dialog ready
    // for another code. The local pointer keeps the request alive while its body is used.
    const std::shared_ptr<services::HttpRequest> reply = std::move(check_);
    check_.reset();
    if (reply->Ok()) engine::Log::Info("{}", reply->Body());
    const social_rules::CodeReply read = social_rules::ReadCode(*reply);
    // Three kinds show their notice, log at their own level and return, which keeps the typed code
    // for another try. Only Rewards goes on to clear the field and open the popup.
    switch (read.kind) {
        case social_rules::CodeReply::Kind::Failed:
            Toast(ravude::ui::Localized(read.notice));
            engine::Log::Error("{}", read.log);
            return;
        case social_rules::CodeReply::Kind::Refused:
            Toast(ravude::ui::Localized(read.notice));
            engine::Log::Info("{}", read.log);
            return;
        case social_rules::CodeReply::Kind::Unreadable:
            Toast(ravude::ui::Localized(read.notice));
            engine::Log::Warning("{}", read.log);
            return;
        case social_rules::CodeReply::Kind::Rewards:
            break;
    }
    if (_inputCode) _inputCode->SetText("");
    if (NotificeRewardGeneral* popup = NotificeRewardGeneral::Open(gameObject()))
        popup->SetBonusMulti(read.id, read.count);
}

ENGINE_COMPONENT(DialogSocial);
ENGINE_METHOD(DialogSocial, CloseDialog);
ENGINE_METHOD(DialogSocial, ShareApp);
ENGINE_METHOD(DialogSocial, InviteFriends);
ENGINE_METHOD(DialogSocial, CollectFanpage);
ENGINE_METHOD(DialogSocial, CollectGroup);
ENGINE_METHOD(DialogSocial, OpenFanpage);
ENGINE_METHOD(DialogSocial, OpenGroup);
ENGINE_METHOD(DialogSocial, SubmitCode);
