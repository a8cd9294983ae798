/*
 * Hashes the key a request carries and compares it with the stored hash; an empty result means go
 * on, a response is the refusal to send.
 */
#include "Admin.h"

#include "Crypto.h"
#include "EndpointContext.h"

namespace backend {

std::optional<Response> RequireAdmin(const EndpointContext& context, const Request& request) {
    if (context.adminKeyHash.empty()) return Response::Text(403, "admin calls are off on this back end");
    const std::optional<std::string> key = request.Header(kAdminHeader);
    if (!key || key->empty()) return Response::Text(401, "an admin call needs the operators' key");
    // Both sides are 64 hex digits, so the length test in SameSecret says nothing about the key's
    // length.
    if (!SameSecret(Sha256Hex(*key), context.adminKeyHash))
        return Response::Text(401, "the operators' key is not this back end's");
    return std::nullopt;
}

}  // namespace backend
