/*
 * Obtains and holds the token that identifies the player to the back end. Start prepares the
 * account's proof and posts it, and the caller hands the completed reply to Finish, which fills
 * the token, user id and expiry together. AuthHeaders then builds its header from that token until
 * SignOut clears all three.
 */
#include "online/account/BackendSession.h"

#include <sys/random.h>

#include <cerrno>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/automation/LaunchSettings.h"
#include "online/persistence/PlainKeySpace.h"
#include "services/HttpClient.h"
#include "services/Platform.h"
#include "services/PreferencesStore.h"

std::string BackendSession::Url() {
    const std::string& platformUrl = services::Platform::Get().backendUrl();
    return platformUrl.empty() ? engine::LaunchSettings::Get().backendUrl : platformUrl;
}

std::string BackendSession::RandomHex(std::size_t count) {
    std::vector<unsigned char> bytes(count);
    std::size_t got = 0;
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop
    // continues from got until the buffer is full. Any other error gives an empty string, never a
    // shortened one.
    while (got < count) {
        const ssize_t n = getrandom(bytes.data() + got, count - got, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return {};
        got += static_cast<std::size_t>(n);
    }
    static const char* digits = "0123456789abcdef";
    std::string out;
    // The high half of the byte comes first: 0xA7 becomes "a7".
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

services::Result<std::shared_ptr<services::HttpRequest>> BackendSession::Start(
    services::HttpClient& http, const std::string& backendUrl, const std::string& account,
    services::PreferencesStore& store) {
    if (backendUrl.empty()) return services::Status::Failure("no back end to sign in to (offline)");
    services::HttpFields fields = {{"SignIn", ""}, {"account", account}};
    // rfind with position 0 can match only at the very start, so "my_test_1" does not count as a
    // test account.
    if (account.rfind(kTestPrefix, 0) == 0) {
        fields.emplace_back("kind", "test");
    } else {
        const std::string key = PlainKeySpace::Key(kSecretKey);
        std::string secret = store.GetString(key);
        // A secret is made only when none is stored; later sign-ins send the same one. It is saved
        // before the request goes out, so a failed save stops the sign-in before the back end has
        // seen a secret this device could not keep.
        if (secret.empty()) {
            secret = NewSecret();
            if (secret.empty()) return services::Status::Failure("the system's random source failed");
            store.SetString(key, secret);
            if (services::Status saved = store.Save(); !saved) return saved;
        }
        fields.emplace_back("kind", "device");
        fields.emplace_back("secret", secret);
    }
    return http.PostForm(backendUrl + "/Account.php", fields);
}

services::Status BackendSession::Finish(const services::HttpRequest& reply) {
    if (reply.GetOutcome() == services::HttpRequest::Outcome::TransportError ||
        reply.GetOutcome() == services::HttpRequest::Outcome::Cancelled)
        return services::Status::Failure(reply.Error());
    if (!reply.Ok()) return services::Status::Failure(reply.Error() + ": " + reply.Body());
    // With exceptions turned off, malformed JSON yields a discarded value, which fails the
    // is_object test below like any other wrong reply.
    const nlohmann::json session = nlohmann::json::parse(reply.Body(), nullptr, false);
    if (!session.is_object() || !session.contains("token") || !session["token"].is_string() ||
        !session.contains("userID") || !session["userID"].is_string() || !session.contains("expiresAt") ||
        !session["expiresAt"].is_number_integer())
        return services::Status::Failure("the back end's sign-in reply is not a session");
    // Assigned only after all three fields passed their type checks, so a bad reply cannot leave a
    // mix of old and new session.
    token_ = session["token"];
    userId_ = session["userID"];
    expiresAt_ = session["expiresAt"];
    return services::Status::Success();
}

services::HttpHeaders BackendSession::AuthHeaders() const {
    if (token_.empty()) return {};
    return {{"Authorization", "Bearer " + token_}};
}

void BackendSession::SignOut() {
    token_.clear();
    userId_.clear();
    expiresAt_ = 0;
}
