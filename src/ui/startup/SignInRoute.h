#pragma once
// The way the sign-in dialogs sign a player in. The platform's sign-in gives the account id; the online
// layer adds the back end's session for it, whose reply comes over several frames (a session of the kind
// below, polled once a frame). Until the online layer installs its route (offline, or screens tested on
// their own) a sign-in is the platform's alone and done at once.
// A sign-in writes the profile's sign-in fields only when it has succeeded whole (RecordSignIn).
#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"

namespace ravude::ui {

class SignInSession {
public:
    enum class State {
        Waiting,  // for the back end's reply
        Done,     // signed in: the profile holds the account
        Refused,  // the platform's sign-in was refused or cancelled; nothing changed
        Failed,   // the back end could not be reached or refused the account; nothing changed
    };
    virtual ~SignInSession() = default;
    virtual State Poll() = 0;
    // Why it was refused or failed, for the log.
    virtual const std::string& Error() const = 0;
};

class SignInRoute : public engine::EngineModule {
public:
    explicit SignInRoute(engine::Engine&) {}
    static SignInRoute& Get() { return engine::Engine::Current().Module<SignInRoute>(); }

    using Starter = std::function<std::unique_ptr<SignInSession>(int kind)>;
    void Install(Starter starter) { starter_ = std::move(starter); }
    // A sign-in with the kind (services::SignIn::SocialNetwork or GamesService).
    std::unique_ptr<SignInSession> Begin(int kind);

private:
    Starter starter_;
};

// The profile's sign-in fields after a sign-in of the kind under the account id: the kind, the account id,
// and that service's own id (the other service's stays).
void RecordSignIn(int kind, const std::string& account);

// A session that has ended already: the platform's sign-in alone, or a refusal.
class EndedSignIn : public SignInSession {
public:
    EndedSignIn(State state, std::string error) : state_(state), error_(std::move(error)) {}
    State Poll() override { return state_; }
    const std::string& Error() const override { return error_; }

private:
    State state_;
    std::string error_;
};

}  // namespace ravude::ui
