/*
 * Opens sessions and checks which user a request's bearer token belongs to. OpenSession stores a
 * token's hash, and SessionOwner hashes the presented token the same way to find the row.
 * RequireOwner builds on that to compare the owner with the expected user.
 */
#include "Sessions.h"

#include "Crypto.h"
#include "Database.h"
#include "EndpointContext.h"

namespace backend {

std::optional<std::string> BearerToken(const Request& request) {
    const std::optional<std::string> header = request.Header("Authorization");
    static constexpr std::string_view kScheme = "Bearer ";
    // The match is case-sensitive, and a header holding just the 7 characters of the scheme is
    // refused, so a returned token is never empty.
    if (!header || header->size() <= kScheme.size() || header->compare(0, kScheme.size(), kScheme) != 0)
        return std::nullopt;
    return header->substr(kScheme.size());
}

// Works inside the caller's transaction and doesn't commit: the token is good only once the caller
// has committed, together with whatever else it wrote.
std::string OpenSession(EndpointContext& context, Transaction& transaction, const std::string& userId,
                        std::int64_t& expiresAt) {
    const std::int64_t now = context.now();
    // The user's ended sessions go as a new one starts, so the table holds only live ones and a few.
    transaction.Prepare("DELETE FROM sessions WHERE user_id = ? AND expires_at <= ?")
        .BindText(1, userId)
        .BindInt(2, now)
        .Run();
    const std::string token = RandomToken();
    // With now 1000 and a life of 3600 seconds this gives 4600: the session is accepted at 4599
    // and refused at 4600.
    expiresAt = now + context.accounts.sessionSeconds;
    transaction.Prepare("INSERT INTO sessions (token_hash, user_id, expires_at) VALUES (?, ?, ?)")
        .BindText(1, Sha256Hex(token))
        .BindText(2, userId)
        .BindInt(3, expiresAt)
        .Run();
    return token;
}

Caller SessionOwner(EndpointContext& context, const Request& request) {
    const std::optional<std::string> token = BearerToken(request);
    if (!token) return {std::nullopt, Response::Text(401, "sign in first")};
    Transaction transaction = context.database.Begin();
    // Declared after the transaction, so it is destroyed first; a statement must not outlive its
    // transaction. Nothing is written here, so no return path commits.
    Statement query = transaction.Prepare("SELECT user_id, expires_at FROM sessions WHERE token_hash = ?");
    query.BindText(1, Sha256Hex(*token));
    if (!query.Step()) return {std::nullopt, Response::Text(401, "the session is not known; sign in again")};
    if (query.ColumnInt(1) <= context.now())
        return {std::nullopt, Response::Text(401, "the session has ended; sign in again")};
    // On success refusal is a default Response with status 200, so callers must test userId to
    // tell the cases apart.
    return {query.ColumnText(0), {}};
}

std::optional<Response> RequireOwner(EndpointContext& context, const Request& request,
                                     std::string_view userId) {
    Caller caller = SessionOwner(context, request);
    if (!caller.userId) return caller.refusal;
    if (*caller.userId != userId) return Response::Text(403, "this record belongs to another player");
    return std::nullopt;
}

}  // namespace backend
