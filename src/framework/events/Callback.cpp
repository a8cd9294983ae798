/*
 * Builds a handler type's display name by joining its argument names with commas; with no
 * arguments it is plain "Callback", without brackets.
 */
#include "framework/events/Callback.h"

namespace BrackwynGames::EventSystem::detail {

std::string HandlerTypeName(std::initializer_list<std::string> argumentNames) {
    std::string text = "Callback";
    if (argumentNames.size() == 0) return text;
    text += "<";
    bool first = true;
    for (const std::string& n : argumentNames) {
        if (!first) text += ", ";
        text += n;
        first = false;
    }
    return text + ">";
}

}  // namespace BrackwynGames::EventSystem::detail
