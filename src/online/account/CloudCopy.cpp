/*
 * Runs the cloud copy's conversation with the back end as a state machine: sign in, fetch,
 * register when there is no copy, then overwrite the copy or restore from it. step_ names the one
 * operation in flight, Poll advances it, and each reply handler may start the next request. A
 * fetched copy stays in record_, which both Overwrite and Restore require. The view is told of
 * comparisons, missing names, stored copies and problems.
 */
#include "online/account/CloudCopy.h"

#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "online/account/BackendSession.h"
#include "online/persistence/CloudUpload.h"
#include "online/profile/ProfileRules.h"
#include "services/Analytics.h"
#include "services/NumberFormat.h"
#include "services/Platform.h"
#include "services/PreferencesStore.h"
#include "services/SignIn.h"

namespace {

bool TransportFailed(const services::HttpRequest& reply) {
    return reply.GetOutcome() == services::HttpRequest::Outcome::TransportError;
}

}  // namespace

CloudRestore::Figures CloudCopy::CopyFigures(const SaveServer::UserRecord& record) {
    CloudRestore::Figures cloud;
    // Figures read before a failure are thrown away, so a damaged record shows defaults with its
    // own user name and not a mix of real and missing values.
    if (services::Status readable = CloudRestore::RecordFigures(record, cloud); !readable) {
        engine::Log::Warning("the cloud copy's figures cannot be read: {}", readable.Message());
        cloud = {};
        cloud.userName = record["userName"];
    }
    return cloud;
}

// Null texts are skipped, so a layout may leave out some of the four.
void CloudCopy::ShowFigures(const CloudRestore::Figures& f, engine::Text* level, engine::Text* coin,
                            engine::Text* gem, engine::Text* name) {
    if (level) level->SetText("Lv:" + std::to_string(f.levelTeam));
    if (coin) coin->SetText(services::NumberFormat::Thousands(static_cast<int64_t>(f.totalCoin)));
    if (gem) gem->SetText(services::NumberFormat::Thousands(static_cast<int64_t>(f.totalGem)));
    if (name) name->SetText(f.userName);
}

void CloudFigureTexts::ShowSides(const SaveServer::UserRecord& record) {
    CloudCopy::ShowFigures(CloudRestore::LocalFigures(), _levelLocal.Get(), _coinLocal.Get(),
                           _diamondLocal.Get(), _nameLocal.Get());
    CloudCopy::ShowFigures(CloudCopy::CopyFigures(record), _levelServer.Get(), _coinServer.Get(),
                           _diamondServer.Get(), _nameServer.Get());
}

void CloudFigureTexts::VisitSides(engine::FieldVisitor& f) {
    f("_levelLocal", _levelLocal);
    f("_coinLocal", _coinLocal);
    f("_diamondLocal", _diamondLocal);
    f("_nameLocal", _nameLocal);
    f("_levelServer", _levelServer);
    f("_coinServer", _coinServer);
    f("_diamondServer", _diamondServer);
    f("_nameServer", _nameServer);
}

void CloudCopy::ToastKey(const char* key) {
    view_.CloudToast(services::Platform::Get().localization().Get(key));
}

// Starts the wait for a request. The busy sign shown here is hidden by Poll once the request is
// done, so a step set without polling would leave it up.
void CloudCopy::Wait(Step step, std::shared_ptr<services::HttpRequest> request) {
    request_ = std::move(request);
    step_ = step;
    busy_.Show(view_.CloudParent());
}

void CloudCopy::Failed(const services::HttpRequest& reply, const std::string& what,
                       const std::string& error) {
    engine::Log::Error("Error: {}: {}", what, error);
    // Only a transport error shows its own message to the player. Other failures, a cancelled
    // request among them, show the general network notice, and their detail goes to the log.
    if (TransportFailed(reply)) {
        view_.CloudToast(reply.Error());
    } else {
        ToastKey("Notification/networkProblems");
    }
}

void CloudCopy::Choose(int kind) {
    if (step_ != Step::Idle) return;  // one request at a time
    kind_ = kind;
    const GameManager& p = GameManager::Get();
    const std::string& serviceId = kind == services::SignIn::SocialNetwork ? p.userFBId : p.userGGId;
    // The shortcut needs the profile and the live session to agree on the account. A login
    // remembered in the profile is not enough, because the session's token lasts only for the run.
    const BackendSession& session = BackendSession::Get();
    // Signed in with this service already in this run: straight to the fetch.
    if (p.isLogin == kind && !serviceId.empty() && p.userId == serviceId && session.SignedIn() &&
        session.UserId() == p.userId) {
        registered_ = false;
        Fetch();
        return;
    }
    signIn_ = ravude::ui::SignInRoute::Get().Begin(kind);
    step_ = Step::SigningIn;
    // Polled at once, since a sign-in may have ended already inside Begin; its result is then
    // handled in this same call. If it is still waiting, this first poll shows the busy sign.
    Poll();
}

void CloudCopy::Poll() {
    switch (step_) {
        case Step::Idle:
            return;
        case Step::SigningIn: {
            using State = ravude::ui::SignInSession::State;
            const State state = signIn_->Poll();
            if (state == State::Waiting) {
                busy_.Show(view_.CloudParent());
                return;
            }
            busy_.Hide();
            step_ = Step::Idle;
            // Copied before the reset, because Error() returns a reference into the session that
            // signIn_ owns.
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
                // Each new round may register once; Fetched reads this flag to tell a first miss
                // from a repeated one.
                registered_ = false;
                Fetch();
            }
            return;
        }
        case Step::Fetching:
        case Step::Registering:
        case Step::Uploading: {
            if (!request_->Done()) return;
            busy_.Hide();
            // The step is remembered and set to Idle before the handler runs, because Register
            // refuses to start otherwise. The tests below use the remembered step: when Fetched
            // starts a registration, step_ is already Registering, yet Registered must not run
            // until that new request is done.
            const Step done = step_;
            step_ = Step::Idle;
            if (done == Step::Fetching) Fetched();
            if (done == Step::Registering) Registered();
            if (done == Step::Uploading) Uploaded();
            return;
        }
    }
}

// Also the second half of a registration: Registered comes back here to load the copy it has just
// made. With no user id or no back end address it only shows a notice and step_ stays Idle.
void CloudCopy::Fetch() {
    const std::string& userId = GameManager::Get().userId;
    const std::string url = BackendSession::Url();
    if (userId.empty() || url.empty()) {
        ToastKey("Notification/networkProblems");
        return;
    }
    Wait(Step::Fetching, SaveServer::Fetch(services::Platform::Get().http(), url, userId));
}

void CloudCopy::Fetched() {
    // Taken out of request_ first, since Register below puts a new request there. The local
    // pointer keeps this reply alive for Failed.
    const std::shared_ptr<services::HttpRequest> reply = std::move(request_);
    SaveServer::Fetched fetched = SaveServer::ReadFetch(*reply);
    switch (fetched.outcome) {
        case SaveServer::FetchOutcome::Record:
            record_ = std::move(fetched.record);
            view_.CloudCompare(*record_);
            return;
        case SaveServer::FetchOutcome::NoRecord:
            // Without this stop, a back end that accepts registrations but never returns the copy
            // would send the code round between Fetch and Register for ever.
            if (registered_) {  // registered, yet not found: the back end is not well
                engine::Log::Error("Login Failed: the registered copy was not found");
                ToastKey("Notification/networkProblems");
                return;
            }
            // The flow pauses here with step_ at Idle, so Register can be called once a name has
            // been given.
            if (flow_ == Flow::Profile && ProfileRules::NeedsName(GameManager::Get().userName)) {
                view_.CloudNeedsName();
                return;
            }
            Register();
            return;
        case SaveServer::FetchOutcome::Failed:
            Failed(*reply, "the cloud copy could not be fetched", fetched.error);
            return;
    }
}

void CloudCopy::Register() {
    if (step_ != Step::Idle) return;
    const std::string url = BackendSession::Url();
    const std::string& userId = GameManager::Get().userId;
    if (url.empty() || userId.empty() || !BackendSession::Get().SignedIn()) {
        ToastKey("Notification/networkProblems");
        return;
    }
    Wait(Step::Registering, SaveServer::Register(services::Platform::Get().http(), url, userId));
}

void CloudCopy::Registered() {
    const std::shared_ptr<services::HttpRequest> reply = std::move(request_);
    const SaveServer::Stored stored = SaveServer::ReadStore(*reply);
    if (stored.outcome == SaveServer::StoreOutcome::Failed) {
        Failed(*reply, "the profile could not be registered", stored.error);
        return;
    }
    // Refused: a copy exists already (another device registered it meanwhile), which the fetch now shows.
    if (stored.outcome == SaveServer::StoreOutcome::Stored && flow_ == Flow::Profile) {
        services::Analytics& analytics = services::Platform::Get().analytics();
        analytics.SetUserProperty("sign_up_method",
                                  kind_ == services::SignIn::GamesService ? "Google" : "Facebook");
        analytics.SetUserId(GameManager::Get().userId);
    }
    // Set before the fetch, so a miss in that fetch is reported as an error and not answered with
    // another registration.
    registered_ = true;
    Fetch();
}

void CloudCopy::Overwrite() {
    if (step_ != Step::Idle) return;
    const std::string url = BackendSession::Url();
    const std::string& userId = GameManager::Get().userId;
    const BackendSession& session = BackendSession::Get();
    // Only over a copy this run fetched and compared, and only as that account's owner: a guest, or a
    // profile whose account changed since the fetch, overwrites nothing.
    if (!record_ || url.empty() || !CloudUpload::SignedIn() || !session.SignedIn() ||
        session.UserId() != userId || (*record_)["userID"] != userId) {
        ToastKey("Notification/networkProblems");
        return;
    }
    // The revision of the compared copy goes along with the upload, which lets the back end refuse
    // when its copy has moved on. If revision 7 was compared and another device has since stored
    // 8, the reply is Refused and Uploaded fetches again.
    Wait(Step::Uploading,
         SaveServer::Upload(services::Platform::Get().http(), url, userId, record_->revision));
}

void CloudCopy::Uploaded() {
    const std::shared_ptr<services::HttpRequest> reply = std::move(request_);
    const SaveServer::Stored stored = SaveServer::ReadStore(*reply);
    switch (stored.outcome) {
        case SaveServer::StoreOutcome::Stored: {
            GameManager& p = GameManager::Get();
            // The bound id is put in place before Link, so the revision is noted under the id the
            // profile now has. An empty bound id leaves userId as it is.
            if (const std::string bound = ProfileRules::BoundId(p); !bound.empty()) p.userId = bound;
            if (services::PreferencesStore* store = services::Platform::Get().preferences()) {
                CloudUpload::Link(*store, p.userId, stored.revision);
                store->Save();
            }
            // From here Overwrite and Restore do nothing but report a problem until another fetch
            // fills record_.
            record_.reset();  // the copy is the device's profile now
            engine::Log::Info("Cap nhat thanh cong: the cloud copy is at revision {}", stored.revision);
            view_.CloudStored();
            return;
        }
        case SaveServer::StoreOutcome::Refused:
            // Another device stored a newer copy since the fetch: compare again before anything is written.
            engine::Log::Warning("the cloud holds a newer copy than the one compared; fetched again");
            ToastKey("Notification/networkProblems");
            // Cleared so that the fetch starts a fresh round: if the copy has vanished meanwhile,
            // it may be registered again.
            registered_ = false;
            Fetch();
            return;
        case SaveServer::StoreOutcome::Failed:
            Failed(*reply, "the cloud copy could not be overwritten", stored.error);
            return;
    }
}

services::Status CloudCopy::Restore(CloudRestore::Parts parts) {
    // A running step is refused too, because its reply could replace or drop record_.
    if (step_ != Step::Idle || !record_) return services::Status::Failure("no cloud copy was fetched");
    // Apply comes first and its failure ends the method, so userId changes and Settle runs only
    // for a copy that was applied. Without a preferences store Settle is skipped and the restore
    // still counts as a success.
    if (services::Status applied = CloudRestore::Apply(*record_, parts); !applied) return applied;
    GameManager::Get().userId = (*record_)["userID"];
    if (services::PreferencesStore* store = services::Platform::Get().preferences())
        CloudRestore::Settle(*store, *record_);
    return services::Status::Success();
}
