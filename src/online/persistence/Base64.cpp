/*
 * Turns bytes into Base64 text and back. Both Encode overloads share EncodeBytes, and Decode looks
 * its characters up in a table built from the same alphabet at compile time, so the two directions
 * cannot drift apart.
 */
#include "online/persistence/Base64.h"

#include <array>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// A byte that is no alphabet character maps to -1, which Decode takes as a fault; "=" is one of
// them.
constexpr std::array<int8_t, 256> MakeReverse() {
    std::array<int8_t, 256> table{};
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}
constexpr std::array<int8_t, 256> kReverse = MakeReverse();

template <class Bytes>
std::string EncodeBytes(const Bytes& bytes) {
    // Rounds up to whole blocks of three bytes: 5 bytes give (5 + 2) / 3 * 4 = 8 characters.
    std::string out((bytes.size() + 2) / 3 * 4, '=');
    char* p = out.data();
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The cast to uint8_t keeps a negative char from filling the upper bits with ones.
        uint32_t block = (uint32_t{static_cast<uint8_t>(bytes[i])} << 16) |
                         (uint32_t{static_cast<uint8_t>(bytes[i + 1])} << 8) |
                         static_cast<uint8_t>(bytes[i + 2]);
        p[0] = kAlphabet[(block >> 18) & 63];
        p[1] = kAlphabet[(block >> 12) & 63];
        p[2] = kAlphabet[(block >> 6) & 63];
        p[3] = kAlphabet[block & 63];
        p += 4;
    }
    // The last block of one or two bytes keeps its padding ('=') from the fill.
    const size_t rest = bytes.size() - i;
    if (rest == 1) {
        uint32_t block = uint32_t{static_cast<uint8_t>(bytes[i])} << 16;
        p[0] = kAlphabet[(block >> 18) & 63];
        p[1] = kAlphabet[(block >> 12) & 63];
    } else if (rest == 2) {
        uint32_t block = (uint32_t{static_cast<uint8_t>(bytes[i])} << 16) |
                         (uint32_t{static_cast<uint8_t>(bytes[i + 1])} << 8);
        p[0] = kAlphabet[(block >> 18) & 63];
        p[1] = kAlphabet[(block >> 12) & 63];
        p[2] = kAlphabet[(block >> 6) & 63];
    }
    return out;
}

}  // namespace

std::string Base64::Encode(const std::vector<uint8_t>& bytes) {
    return EncodeBytes(bytes);
}

std::string Base64::Encode(std::string_view bytes) {
    return EncodeBytes(bytes);
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
    // An empty text passes and gives an empty list, not a failure.
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    if (!text.empty() && text.back() == '=')
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    const size_t dataChars = text.size() - padding;
    uint32_t block = 0;
    int bits = 0;
    for (size_t i = 0; i < dataChars; ++i) {
        const int8_t v = kReverse[static_cast<uint8_t>(text[i])];
        if (v < 0) return std::nullopt;  // also a "=" before the end
        block = (block << 6) | static_cast<uint32_t>(v);
        bits += 6;
        // A byte goes out as soon as 8 bits are there. In "QQ==" two characters of value 16 give
        // 12 bits: byte 65 goes out and four zero bits are left. "QR==" would leave 0001 and is
        // refused below.
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>((block >> bits) & 0xFF));
        }
    }
    // The bits left over after the last whole byte must be zero, so every byte block has one text.
    if (bits > 0 && (block & ((1u << bits) - 1)) != 0) return std::nullopt;
    return out;
}
