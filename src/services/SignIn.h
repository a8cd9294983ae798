#pragma once
// SignIn: the platform's sign-in with the social network or the games service. This build has no such
// platform to ask, so the stand-in signs the player in with this device's own account: an id made once
// from the engine's random source and kept in the preferences store, so the player keeps one account over
// runs. The kinds are the profile's sign-in kinds (2 social network, 3 games service).
#include <string>

#include "engine/Engine.h"
#include "services/Result.h"

namespace services {

class SignIn : public engine::EngineModule {
public:
    enum Kind { SocialNetwork = 2, GamesService = 3 };
    static constexpr const char* kAccountKey = "signInAccount";
    // The game started with `--account NAME` signs every kind in to the named test account "test_NAME",
    // the stand-in of a platform account that two data folders (two devices) share.
    static constexpr const char* kTestAccountPrefix = "test_";

    explicit SignIn(engine::Engine& engine) : engine_(engine) {}
    static SignIn& Get() { return engine::Engine::Current().Module<SignIn>(); }

    // The account id of a sign-in of that kind (the test account when one was named); a failure for another
    // kind, when the player turned the sign-in down (SetDeclining), or when the preferences store cannot keep
    // a new id.
    Result<std::string> SignInWith(int kind);

    // The player turns every following sign-in down (the platform's cancel), until switched off again.
    void SetDeclining(bool on) { declining_ = on; }

private:
    engine::Engine& engine_;
    bool declining_ = false;
};

}  // namespace services
