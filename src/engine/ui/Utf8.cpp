/*
 * Converts between UTF-8 bytes and code points, and measures text in UTF-16 units. The length and
 * drop helpers go through Decode, so they share its rules for malformed bytes.
 */
#include "engine/ui/Utf8.h"

namespace engine::utf8 {

std::vector<char32_t> Decode(std::string_view s) {
    std::vector<char32_t> out;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            n = 1;
            cp = c;
        } else if ((c >> 5) == 0x6) {
            n = 2;
            cp = c & 0x1F;
        } else if ((c >> 4) == 0xE) {
            n = 3;
            cp = c & 0x0F;
        } else if ((c >> 3) == 0x1E) {
            n = 4;
            cp = c & 0x07;
        } else {
            ++i;  // a stray continuation or invalid lead byte
            continue;
        }
        if (i + n > s.size()) break;
        bool ok = true;
        for (size_t k = 1; k < n; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are malformed too.
        static const char32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
        // The bytes C0 80 would decode to 0, below the two-byte minimum of 0x80, and are refused.
        if (!ok || cp < minimum[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            // Moves on by one byte, not n, so a good character after a bad lead is kept: C3 41
            // still yields the letter A.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += n;
    }
    return out;
}

// Expects a valid code point, as there is no check here. For example, 0xE9 takes the second branch
// and becomes C3 A9.
std::string Encode(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

std::string Encode(const std::vector<char32_t>& cps) {
    std::string out;
    for (char32_t c : cps) out += Encode(c);
    return out;
}

// Code points from 0x10000 up need a surrogate pair.
size_t Utf16Units(char32_t cp) {
    return cp >= 0x10000 ? 2 : 1;
}

size_t Utf16Length(std::string_view text) {
    size_t n = 0;
    for (char32_t c : Decode(text)) n += Utf16Units(c);
    return n;
}

// Re-encoding also removes malformed bytes elsewhere in the text. An emoji built of several code
// points loses only its last one.
std::string DropLast(std::string_view text) {
    std::vector<char32_t> cps = Decode(text);
    if (!cps.empty()) cps.pop_back();
    return Encode(cps);
}

}  // namespace engine::utf8
