#pragma once
// The names a player may choose, as the name dialogs check them: 4 to 16 characters, none of the
// characters that read as markup, paths, quotes or separators, and no control character.
#include <string>

namespace PlayerNames {

inline constexpr size_t kMinLetters = 4, kMaxLetters = 16;

// Why the name is refused, as its notice key; empty when it is taken.
std::string Refusal(const std::string& name);

}  // namespace PlayerNames
