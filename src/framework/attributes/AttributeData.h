#pragma once
// One stored attribute of a unit template: its name as a keyword path and the attribute itself.
#include <string>
#include <string_view>

#include "engine/Reflection.h"
#include "framework/attributes/Attribute.h"
#include "framework/util/Keyword.h"

namespace Framework::Attributes {

class AttributeData {
public:
    AttributeData() = default;
    // A new attribute with that base value (clamped to the new limits 0 and the largest float).
    AttributeData(const std::string& name, float baseValue) : _name(name) {
        _attribute.SetBaseValue(baseValue);
    }

    // The attribute key: the keyword's last segment ("hp").
    std::string Name() const { return _name.Key(); }
    // The same key as a view of the stored text, valid while this entry and its name stay as they are.
    std::string_view NameView() const {
        std::string_view path = _name.fullPath();
        return path.substr(path.rfind('/') + 1);
    }
    const BrackwynGames::Inspector::Keyword& Keyword() const { return _name; }
    BrackwynGames::Attributes::Attribute& Attribute() { return _attribute; }
    const BrackwynGames::Attributes::Attribute& Attribute() const { return _attribute; }

    void Fields(engine::FieldVisitor& f) {
        f("_name", _name);
        f("_attribute", _attribute);
    }

private:
    BrackwynGames::Inspector::Keyword _name;
    BrackwynGames::Attributes::Attribute _attribute;
};

}  // namespace Framework::Attributes
