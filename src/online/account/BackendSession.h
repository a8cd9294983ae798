#pragma once
// BackendSession: this run's session with the game's back end. Every call past health, bundles and
// configuration carries its token ("Authorization: Bearer TOKEN"), and the back end acts only on the
// records of the token's owner. Signing in asks the back end for a token for the player's account:
//   - a device account, whose id the platform sign-in gave (SignIn), proven by a secret this device made
//     once from the system's random source and keeps in the plain key space ("backendSecret"); the back
//     end keeps only its hash;
//   - a named test account ("test_NAME"), which a back end takes only when it allows them (the game's
//     own, on 127.0.0.1): the stand-in of a platform account that both of a player's devices share.
// The token lives in memory only, for the run; a player signs in again in the next.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "services/HttpRequest.h"
#include "services/Result.h"

namespace services {
class HttpClient;
class PreferencesStore;
}  // namespace services

class BackendSession : public engine::EngineModule {
public:
    static constexpr const char* kSecretKey = "backendSecret";
    static constexpr const char* kTestPrefix = "test_";

    explicit BackendSession(engine::Engine&) {}
    static BackendSession& Get() { return engine::Engine::Current().Module<BackendSession>(); }
    // The back end's address: the platform's when set, else the one the game was started with; empty
    // when the game plays offline.
    static std::string Url();

    // Starts the sign-in of an account at the back end's address; a test account when its id begins with
    // "test_". None, with the reason, when the device's secret cannot be made or kept.
    services::Result<std::shared_ptr<services::HttpRequest>> Start(services::HttpClient& http,
                                                                   const std::string& backendUrl,
                                                                   const std::string& account,
                                                                   services::PreferencesStore& store);
    // Takes a finished sign-in's reply: the session is this account's from now on. A failure naming the
    // back end's reason (or the transport's) leaves the session as it was.
    services::Status Finish(const services::HttpRequest& reply);

    bool SignedIn() const { return !token_.empty(); }
    const std::string& UserId() const { return userId_; }
    std::int64_t ExpiresAt() const { return expiresAt_; }
    // The header every call of the session carries; empty when signed out.
    services::HttpHeaders AuthHeaders() const;
    void SignOut();

    // 64 hex digits from the system's random source; empty when it fails.
    static std::string NewSecret() { return RandomHex(32); }
    // Twice `bytes` hex digits from the system's random source; empty when it fails.
    static std::string RandomHex(std::size_t bytes);

private:
    std::string token_, userId_;
    std::int64_t expiresAt_ = 0;
};
