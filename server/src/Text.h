#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace backend {

// True when the bytes are well-formed UTF-8 without NUL characters (no overlong forms, no surrogates, no
// code point past U+10FFFF): the only text the back end stores.
bool IsUtf8(std::string_view text);

// The number of characters (code points) of well-formed UTF-8 text.
std::size_t CharacterCount(std::string_view text);

// A query string or an url-encoded form's part decoded: %XX escapes and '+' as a space. A broken escape
// is kept as it came.
std::string UrlDecode(std::string_view text, bool plusIsSpace);

}  // namespace backend
