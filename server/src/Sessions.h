#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Request.h"
#include "Response.h"

namespace backend {

struct EndpointContext;
class Transaction;

// Every call past health, bundles and configuration names its session in "Authorization: Bearer TOKEN";
// the token is kept only as its hash, with its owner and the end of its life.

// A new session for the user: the token to hand to the client (never stored as it is).
std::string OpenSession(EndpointContext& context, Transaction& transaction, const std::string& userId,
                        std::int64_t& expiresAt);

// The user id of the request's live session, or the refusal: 401 without a token, with one the back end
// does not know, or with one whose life has ended.
struct Caller {
    std::optional<std::string> userId;
    Response refusal;
};
Caller SessionOwner(EndpointContext& context, const Request& request);

// Nothing when the request's session belongs to userId; else its refusal (401 as above, 403 for another
// player's record).
std::optional<Response> RequireOwner(EndpointContext& context, const Request& request,
                                     std::string_view userId);

// The token of "Authorization: Bearer TOKEN", when the header has that form.
std::optional<std::string> BearerToken(const Request& request);

}  // namespace backend
