/*
 * Turns a stored class name into its C++ type on demand, remembering the last answer, and falls
 * back to a directly set type while the text is empty.
 */
#include "framework/statemachine/StateTypeReference.h"

#include "engine/Reflection.h"

namespace BrackwynGames::StateMachine {

const std::type_info* StateTypeReference::Type() const {
    if (text_.empty()) return direct_;
    // Text() lets callers edit the name unnoticed, so the cache is checked against it.
    if (cachedFor_ != text_) {
        const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(text_);
        cached_ = info && info->isComponent ? info->type : nullptr;
        cachedFor_ = text_;
    }
    return cached_;
}

void StateTypeReference::Set(const std::type_info* type) {
    direct_ = type;
    text_.clear();
    if (type)
        if (const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(*type)) text_ = info->name;
    cachedFor_.clear();
    cached_ = nullptr;
}

}  // namespace BrackwynGames::StateMachine
