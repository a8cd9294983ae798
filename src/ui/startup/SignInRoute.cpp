/*
 * Turns a sign-in kind into a session for the caller to poll, using the installed starter or else
 * the platform directly.
 */
#include "ui/startup/SignInRoute.h"

#include "game/profile/GameManager.h"
#include "services/SignIn.h"

namespace ravude::ui {

void RecordSignIn(int kind, const std::string& account) {
    GameManager& p = GameManager::Get();
    p.isLogin = kind;
    p.userId = account;
    if (kind == services::SignIn::SocialNetwork) p.userFBId = account;
    if (kind == services::SignIn::GamesService) p.userGGId = account;
}

std::unique_ptr<SignInSession> SignInRoute::Begin(int kind) {
    // An installed starter replaces everything below, including RecordSignIn, so writing the
    // profile is then left to the starter's route.
    if (starter_) return starter_(kind);
    services::Result<std::string> account = services::SignIn::Get().SignInWith(kind);
    if (!account) return std::make_unique<EndedSignIn>(SignInSession::State::Refused, account.Message());
    RecordSignIn(kind, account.Value());
    return std::make_unique<EndedSignIn>(SignInSession::State::Done, "");
}

}  // namespace ravude::ui
