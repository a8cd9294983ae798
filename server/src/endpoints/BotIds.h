#pragma once
// The ids of the players the operators seed into the ranked ladders: "Bot_" and a name. The name space is
// the seeders' alone: no sign-in makes a new account in it.
#include <string_view>

namespace backend {

inline constexpr std::string_view kBotIdPrefix = "Bot_";

inline bool InBotNameSpace(std::string_view id) {
    return id.substr(0, kBotIdPrefix.size()) == kBotIdPrefix;
}

}  // namespace backend
