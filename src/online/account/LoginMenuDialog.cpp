#include "online/account/LoginMenuDialog.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "online/account/BackendSession.h"
#include "online/account/CloudRestore.h"
#include "services/NumberFormat.h"
#include "services/Platform.h"
#include "services/SignIn.h"
#include "ui/startup/LoginController.h"

namespace {

void Show(engine::Ref<engine::GameObject>& panel, bool on) {
    if (engine::GameObject* p = panel.Get()) p->SetActive(on);
}

void Write(engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

void WriteFigures(const CloudRestore::Figures& f, engine::Ref<engine::Text>& level,
                  engine::Ref<engine::Text>& coin, engine::Ref<engine::Text>& gem,
                  engine::Ref<engine::Text>& name) {
    Write(level, "Lv:" + std::to_string(f.levelTeam));
    // Amounts as the rest of the game writes them ("12.500"), each beside its currency's picture.
    Write(coin, services::NumberFormat::Thousands(static_cast<int64_t>(f.totalCoin)));
    Write(gem, services::NumberFormat::Thousands(static_cast<int64_t>(f.totalGem)));
    Write(name, f.userName);
}

bool TransportFailed(const services::HttpRequest& reply) {
    return reply.GetOutcome() == services::HttpRequest::Outcome::TransportError;
}

}  // namespace

engine::GameObject* LoginMenuDialog::NoticeParent() {
    return _parent.Get() ? _parent.Get() : gameObject();
}

void LoginMenuDialog::Toast(const std::string& text) {
    GameManager::ShowNotification(text, NoticeParent());
}

void LoginMenuDialog::ToastKey(const char* key) {
    Toast(services::Platform::Get().localization().Get(key));
}

void LoginMenuDialog::PreShow() {
    Show(_choiceDataServer, true);
    Show(_notiSave, false);
    Show(_confirmSave, false);
}

void LoginMenuDialog::ClickChoiceFacebookLoad() {
    Choose(services::SignIn::SocialNetwork);
}
void LoginMenuDialog::ClickChoiceGoogleLoad() {
    Choose(services::SignIn::GamesService);
}

void LoginMenuDialog::Choose(int kind) {
    if (step_ != Step::Idle) return;  // one request at a time
    const GameManager& p = GameManager::Get();
    const std::string& serviceId = kind == services::SignIn::SocialNetwork ? p.userFBId : p.userGGId;
    const BackendSession& session = BackendSession::Get();
    // Signed in with this service already in this run: straight to the fetch.
    if (p.isLogin == kind && !serviceId.empty() && p.userId == serviceId && session.SignedIn() &&
        session.UserId() == p.userId) {
        Fetch();
        return;
    }
    signIn_ = ravude::ui::SignInRoute::Get().Begin(kind);
    step_ = Step::SigningIn;
    Update();
}

void LoginMenuDialog::Update() {
    switch (step_) {
        case Step::Idle:
            return;
        case Step::SigningIn: {
            using State = ravude::ui::SignInSession::State;
            const State state = signIn_->Poll();
            if (state == State::Waiting) {
                busy_.Show(gameObject());
                return;
            }
            busy_.Hide();
            step_ = Step::Idle;
            const std::string error = signIn_->Error();
            signIn_.reset();
            if (state == State::Refused) {
                engine::Log::Warning("Login Failed: {}", error);
                ToastKey("Notification/loginFailed");
            } else if (state == State::Failed || !BackendSession::Get().SignedIn()) {
                engine::Log::Warning("Login Failed: {}",
                                     state == State::Failed ? error : "no back end (offline)");
                ToastKey("Notification/networkProblems");
            } else {
                registered_ = false;
                Fetch();
            }
            return;
        }
        case Step::Fetching:
            if (!request_->Done()) return;
            busy_.Hide();
            step_ = Step::Idle;
            Fetched();
            return;
        case Step::Registering:
            if (!request_->Done()) return;
            busy_.Hide();
            step_ = Step::Idle;
            Registered();
            return;
    }
}

void LoginMenuDialog::Fetch() {
    const std::string& userId = GameManager::Get().userId;
    const std::string url = BackendSession::Url();
    if (userId.empty() || url.empty()) {
        ToastKey("Notification/networkProblems");
        return;
    }
    request_ = SaveServer::Fetch(services::Platform::Get().http(), url, userId);
    step_ = Step::Fetching;
    busy_.Show(gameObject());
}

void LoginMenuDialog::Fetched() {
    const std::shared_ptr<services::HttpRequest> reply = std::move(request_);
    SaveServer::Fetched fetched = SaveServer::ReadFetch(*reply);
    switch (fetched.outcome) {
        case SaveServer::FetchOutcome::Record:
            record_ = std::move(fetched.record);
            ShowComparison();
            return;
        case SaveServer::FetchOutcome::NoRecord:
            if (registered_) {  // registered, yet not found: the back end is not well
                engine::Log::Error("Login Failed: the registered copy was not found");
                ToastKey("Notification/networkProblems");
                return;
            }
            request_ = SaveServer::Register(services::Platform::Get().http(), BackendSession::Url(),
                                            GameManager::Get().userId);
            step_ = Step::Registering;
            busy_.Show(gameObject());
            return;
        case SaveServer::FetchOutcome::Failed:
            engine::Log::Error("Error: the cloud copy could not be fetched: {}", fetched.error);
            if (TransportFailed(*reply)) {
                Toast(reply->Error());
            } else {
                ToastKey("Notification/networkProblems");
            }
            return;
    }
}

void LoginMenuDialog::Registered() {
    const std::shared_ptr<services::HttpRequest> reply = std::move(request_);
    const SaveServer::Stored stored = SaveServer::ReadStore(*reply);
    // Refused: a copy exists already (another device registered it meanwhile), which the fetch now shows.
    if (stored.outcome != SaveServer::StoreOutcome::Failed) {
        registered_ = true;
        Fetch();
        return;
    }
    engine::Log::Error("Error: the profile could not be registered: {}", stored.error);
    if (TransportFailed(*reply)) {
        Toast(reply->Error());
    } else {
        ToastKey("Notification/networkProblems");
    }
}

void LoginMenuDialog::ShowComparison() {
    WriteFigures(CloudRestore::LocalFigures(), _levelLocal, _coinLocal, _diamondLocal, _nameLocal);
    CloudRestore::Figures cloud;
    if (services::Status readable = CloudRestore::RecordFigures(*record_, cloud); !readable) {
        // Shown with blank figures: such a copy cannot be restored either.
        engine::Log::Warning("the cloud copy's figures cannot be read: {}", readable.Message());
        cloud = {};
        cloud.userName = (*record_)["userName"];
    }
    WriteFigures(cloud, _levelServer, _coinServer, _diamondServer, _nameServer);
    Write(_idServer, "ID: " + (*record_)["userID"]);
    Show(_notiSave, true);
}

void LoginMenuDialog::ConfirmNotice() {
    Show(_confirmSave, true);
}

void LoginMenuDialog::Confirm() {
    if (step_ != Step::Idle) return;
    if (!record_) {
        ToastKey("Notification/networkProblems");
        return;
    }
    if (services::Status applied = CloudRestore::Apply(*record_); !applied) {
        engine::Log::Error("the cloud copy cannot be restored: {}", applied.Message());
        ToastKey("Notification/networkProblems");
        return;
    }
    if (services::PreferencesStore* store = services::Platform::Get().preferences())
        CloudRestore::Settle(*store, *record_);
    ToastKey("Notification/loadDataServerSuccess");
    Show(_notiSave, false);
    Show(_confirmSave, false);
    Close();
    if (LoginController* title = _login.Get()) title->OnClickStart();
}

void LoginMenuDialog::CloseChoiceDialog() {
    Show(_choiceDataServer, false);
}
void LoginMenuDialog::CloseNoticeDialog() {
    Show(_notiSave, false);
}
void LoginMenuDialog::CloseConfirmDialog() {
    Show(_confirmSave, false);
}

void LoginMenuDialog::Fields(engine::FieldVisitor& f) {
    f("_login", _login);
    f("_parent", _parent);
    f("_choiceDataServer", _choiceDataServer);
    f("_notiSave", _notiSave);
    f("_confirmSave", _confirmSave);
    f("_levelLocal", _levelLocal);
    f("_coinLocal", _coinLocal);
    f("_diamondLocal", _diamondLocal);
    f("_nameLocal", _nameLocal);
    f("_levelServer", _levelServer);
    f("_coinServer", _coinServer);
    f("_diamondServer", _diamondServer);
    f("_nameServer", _nameServer);
    f("_idServer", _idServer);
}

ENGINE_COMPONENT(LoginMenuDialog);
ENGINE_METHOD(LoginMenuDialog, ClickChoiceFacebookLoad);
ENGINE_METHOD(LoginMenuDialog, ClickChoiceGoogleLoad);
ENGINE_METHOD(LoginMenuDialog, ConfirmNotice);
ENGINE_METHOD(LoginMenuDialog, Confirm);
ENGINE_METHOD(LoginMenuDialog, CloseChoiceDialog);
ENGINE_METHOD(LoginMenuDialog, CloseNoticeDialog);
ENGINE_METHOD(LoginMenuDialog, CloseConfirmDialog);
ENGINE_METHOD(LoginMenuDialog, OnclickClose);
