#include "ui/widgets/PlayerNames.h"

#include <string_view>
#include <vector>

#include "engine/ui/Utf8.h"

namespace PlayerNames {

namespace {

constexpr std::u32string_view kForbidden = U"!@#$%^&*()+=[]{}|\\/:;\"'<>,.?~`";

}  // namespace

std::string Refusal(const std::string& name) {
    if (name.empty()) return "UIText/txt_dialog_noti_nothingText";
    const std::vector<char32_t> letters = engine::utf8::Decode(name);
    // The decoder drops malformed bytes: such a name is not the text it stands for.
    if (engine::utf8::Encode(letters) != name) return "UIText/txt_dialog_noti_textSpecial";
    if (letters.size() < kMinLetters || letters.size() > kMaxLetters)
        return "UIText/txt_dialog_noti_textError";
    for (char32_t c : letters)
        if (c < 0x20 || c == 0x7f || kForbidden.find(c) != std::u32string_view::npos)
            return "UIText/txt_dialog_noti_textSpecial";
    return {};
}

}  // namespace PlayerNames
