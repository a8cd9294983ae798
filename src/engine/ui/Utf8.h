#pragma once
// UTF-8 text helpers of the widgets. Lengths are counted in UTF-16 units, as the platform's strings
// count them: a letter of the basic plane (accented ones too) is one unit, an emoji beyond it two.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

// The code points of the text; malformed bytes are skipped.
std::vector<char32_t> Decode(std::string_view text);
std::string Encode(char32_t cp);
std::string Encode(const std::vector<char32_t>& cps);
size_t Utf16Units(char32_t cp);
size_t Utf16Length(std::string_view text);
// The text without its last code point.
std::string DropLast(std::string_view text);

}  // namespace engine::utf8
