#pragma once

#include <string>
#include <string_view>

namespace backend {

// A fresh secret of 32 random bytes from the system's generator, as 64 hex digits. Throws
// std::runtime_error when the generator fails (the back end hands out no token it cannot make safely).
std::string RandomToken();

// The SHA-256 of the bytes as 64 hex digits: how a token or a device secret is kept, so a copy of the
// database gives no one a working one.
std::string Sha256Hex(std::string_view bytes);

// Compares two texts in time that does not depend on where they differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace backend
