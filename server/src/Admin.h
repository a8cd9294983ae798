#pragma once

#include <optional>

#include "Request.h"
#include "Response.h"

namespace backend {

struct EndpointContext;

// The operators' calls (making gift codes, seeding bots) carry the operators' key in the header
// "X-Admin-Key". The server keeps only the key's hash, given at start from the operator's configuration.

inline constexpr const char* kAdminHeader = "X-Admin-Key";
// The shortest key the server takes.
inline constexpr std::size_t kAdminKeyMin = 16;

// Nothing when the request carries the operators' key; else its refusal: 403 when the server has no key
// (admin calls are off), 401 without the header or with another key.
std::optional<Response> RequireAdmin(const EndpointContext& context, const Request& request);

}  // namespace backend
