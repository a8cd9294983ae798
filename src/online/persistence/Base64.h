#pragma once
// Base64: the standard alphabet of RFC 4648 ("+" and "/"), padded with "=", no line breaks.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Base64 {
public:
    static std::string Encode(const std::vector<uint8_t>& bytes);
    static std::string Encode(std::string_view bytes);
    // None unless the text is well formed: a length that is a multiple of 4, alphabet characters only,
    // at most two "=" and only at the end, and no stray bits in the last character before the padding.
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};
