#include <fmt/format.h>

#include <string>
#include <string_view>

#include "Crypto.h"
#include "Database.h"
#include "EndpointContext.h"
#include "Router.h"
#include "Sessions.h"
#include "backend/BackendServer.h"
#include "endpoints/BotIds.h"
#include "endpoints/Endpoints.h"

namespace backend {

bool BackendServer::IsAccountName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

namespace {

Response SignIn(EndpointContext& context, const Request& request) {
    const std::string kind = request.Param("kind").value_or("");
    const std::string account = request.Param("account").value_or("");
    const std::string secret = request.Param("secret").value_or("");
    if (kind != "device" && kind != "test") return Response::Text(400, "kind must be device or test");
    if (!BackendServer::IsAccountName(account))
        return Response::Text(400, "account must be 1 to 64 letters, digits, _ - or .");
    if (kind == "device" && (secret.size() < 32 || secret.size() > 128))
        return Response::Text(400, "a device signs in with a secret of 32 to 128 characters");
    if (kind == "test" && !context.accounts.testAccounts)
        return Response::Text(403, "this back end takes no test accounts");

    Transaction transaction = context.database.Begin();
    Statement known = transaction.Prepare("SELECT kind, secret_hash FROM accounts WHERE user_id = ?");
    known.BindText(1, account);
    if (known.Step()) {
        // A device account answers only to its own secret, and one kind never signs in as the other.
        if (known.ColumnText(0) != kind ||
            (kind == "device" && !SameSecret(known.ColumnText(1), Sha256Hex(secret))))
            return Response::Text(403, "the account does not answer to this sign-in");
    } else {
        if (InBotNameSpace(account))
            return Response::Text(403,
                                  fmt::format("account names beginning with {} are kept for the game's own"
                                              " seeded players; choose another",
                                              kBotIdPrefix));
        transaction
            .Prepare("INSERT INTO accounts (user_id, kind, secret_hash, created_at) VALUES (?, ?, ?, ?)")
            .BindText(1, account)
            .BindText(2, kind)
            .BindText(3, kind == "device" ? Sha256Hex(secret) : std::string())
            .BindInt(4, context.now())
            .Run();
    }
    std::int64_t expiresAt = 0;
    const std::string token = OpenSession(context, transaction, account, expiresAt);
    transaction.Commit();
    return Response::Json(200, fmt::format("{{\"token\":\"{}\",\"userID\":\"{}\",\"expiresAt\":{}}}", token,
                                           account, expiresAt));
}

Response SignOut(EndpointContext& context, const Request& request) {
    const std::optional<std::string> token = BearerToken(request);
    if (!token) return Response::Text(401, "sign in first");
    Transaction transaction = context.database.Begin();
    transaction.Prepare("DELETE FROM sessions WHERE token_hash = ?").BindText(1, Sha256Hex(*token)).Run();
    transaction.Commit();
    return Response::Text(200, "1");
}

}  // namespace

// POST /Account.php, SignIn (kind, account, secret): a session for a device account (made on its first
// sign-in, then only for the same secret) or, where the back end allows them, a named test account; no
// new account is made under a name the seeded bots use (see BotIds.h);
// replies {"token","userID","expiresAt"}. SignOut: ends the request's session.
void RegisterAccountEndpoints(Router& router, EndpointContext& context) {
    router.Post("/Account.php", "SignIn",
                [&context](const Request& request) { return SignIn(context, request); });
    router.Post("/Account.php", "SignOut",
                [&context](const Request& request) { return SignOut(context, request); });
}

}  // namespace backend
