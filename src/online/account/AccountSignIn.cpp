/*
 * Joins the platform's sign-in and the back end's session into one sign-in that its caller polls.
 * Begin settles at once whatever needs no reply and returns an already ended session for it;
 * otherwise it returns a waiting one that holds the request. Poll then finishes the session and
 * records the profile's sign-in.
 */
#include "online/account/AccountSignIn.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "online/account/BackendSession.h"
#include "services/Platform.h"
#include "services/SignIn.h"

void AccountSignIn::Install(engine::Engine& engine) {
    engine.Module<ravude::ui::SignInRoute>().Install(&AccountSignIn::Begin);
}

// Returns a session on every path, so the caller reads refusals and failures through Poll and
// Error, not through a null.
std::unique_ptr<ravude::ui::SignInSession> AccountSignIn::Begin(int kind) {
    using Ended = ravude::ui::EndedSignIn;
    services::Result<std::string> account = services::SignIn::Get().SignInWith(kind);
    if (!account) return std::make_unique<Ended>(State::Refused, account.Message());
    const std::string url = BackendSession::Url();
    if (url.empty()) {
        ravude::ui::RecordSignIn(kind, account.Value());
        return std::make_unique<Ended>(State::Done, "");
    }
    services::Platform& platform = services::Platform::Get();
    services::PreferencesStore* store = platform.preferences();
    if (!store) return std::make_unique<Ended>(State::Failed, "no device store for the back end's secret");
    auto started = BackendSession::Get().Start(platform.http(), url, account.Value(), *store);
    if (!started) return std::make_unique<Ended>(State::Failed, started.Message());
    auto session = std::make_unique<AccountSignIn>();
    session->kind_ = kind;
    session->reply_ = started.Value();
    return session;
}

ravude::ui::SignInSession::State AccountSignIn::Poll() {
    // The state is tested first because reply_ is reset once the outcome is known; later polls
    // just repeat that outcome.
    if (state_ != State::Waiting || !reply_->Done()) return state_;
    if (services::Status finished = BackendSession::Get().Finish(*reply_); !finished) {
        state_ = State::Failed;
        error_ = "the back end refused the sign-in: " + finished.Message();
    } else {
        // Recorded only after Finish succeeded, since UserId() is filled there.
        ravude::ui::RecordSignIn(kind_, BackendSession::Get().UserId());
        state_ = State::Done;
    }
    reply_.reset();
    return state_;
}
