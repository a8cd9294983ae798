#pragma once
// One attribute key of a unit, found in its group once and then read without a lookup by name: for the
// stats a behaviour reads every frame. It reads exactly what the group's GetAttributeValue would: the
// attribute's current final value, 0 for a key the group does not hold or before the group is
// initialised (then it looks again at the next read). Given another group, or a group that died and
// left its address to a new one, it looks the key up again.
#include <string_view>

#include "framework/attributes/Attribute.h"
#include "framework/attributes/AttributeGroup.h"

namespace Framework::Attributes {

class AttributeReader {
public:
    explicit AttributeReader(std::string_view key) : key_(key) {}

    // The held attribute of that group under the key, or none.
    BrackwynGames::Attributes::Attribute* Of(const AttributeGroup* group) {
        if (!group) return nullptr;
        if (group != group_ || group->GetInstanceID() != groupId_) {
            group_ = group;
            groupId_ = group->GetInstanceID();
            attribute_ = nullptr;
        }
        if (!attribute_) attribute_ = group->GetAttribute(key_);
        return attribute_;
    }
    bool Holds(const AttributeGroup* group) { return Of(group) != nullptr; }
    float Value(const AttributeGroup* group) {
        BrackwynGames::Attributes::Attribute* a = Of(group);
        return a ? a->Value() : 0.0f;
    }

private:
    std::string_view key_;
    const AttributeGroup* group_ = nullptr;
    int groupId_ = 0;
    BrackwynGames::Attributes::Attribute* attribute_ = nullptr;
};

}  // namespace Framework::Attributes
