#pragma once
// AccountSignIn: the sign-in route of the running game (SignInRoute). The platform's sign-in gives the
// account id (a named test account when the game was started with `--account NAME`), then the back end's
// session for it
// (BackendSession), whose reply is polled once a frame. Only once both have succeeded are the profile's
// sign-in fields written, under the id the back end answered with; a refusal or a failure changes
// nothing. Without a back end (offline) the platform's sign-in alone signs the player in.
#include <memory>
#include <string>

#include "services/HttpRequest.h"
#include "ui/startup/SignInRoute.h"

namespace engine {
class Engine;
}

class AccountSignIn : public ravude::ui::SignInSession {
public:
    // Makes the sign-in dialogs of this engine sign in through the back end.
    static void Install(engine::Engine& engine);
    static std::unique_ptr<ravude::ui::SignInSession> Begin(int kind);

    State Poll() override;
    const std::string& Error() const override { return error_; }

private:
    int kind_ = 0;
    std::shared_ptr<services::HttpRequest> reply_;
    State state_ = State::Waiting;
    std::string error_;
};
