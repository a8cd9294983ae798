#pragma once
// A serialized reference to a state class: the class's registered name in the content ("ActorIdleState"),
// resolved to the C++ type through the type registry. Code may also set a type directly.
#include <string>
#include <typeinfo>

namespace BrackwynGames::StateMachine {

class StateTypeReference {
public:
    StateTypeReference() = default;
    explicit StateTypeReference(std::string typeName) : text_(std::move(typeName)) {}
    explicit StateTypeReference(const std::type_info* type) { Set(type); }

    // The stored text, for field visitors (templates and assets hold the bare name).
    std::string& Text() { return text_; }
    const std::string& Text() const { return text_; }
    bool IsEmpty() const { return text_.empty() && !direct_; }

    // The referenced class; none when empty or when the name is not a registered type.
    const std::type_info* Type() const;
    // True when the text names no registered type (a content error worth reporting).
    bool IsUnresolved() const { return !IsEmpty() && !Type(); }
    void Set(const std::type_info* type);

private:
    std::string text_;
    const std::type_info* direct_ = nullptr;  // a type set from code; used while the text is empty
    mutable std::string cachedFor_;
    mutable const std::type_info* cached_ = nullptr;
};

}  // namespace BrackwynGames::StateMachine
