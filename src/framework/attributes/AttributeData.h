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
    AttributeData(const std::string& name, float baseValue) {
        SetPath(name);
        _attribute.SetBaseValue(baseValue);
    }

    // The attribute key: the keyword's last segment ("hp").
    std::string Name() const { return _key; }
    // The same key as a view of the stored text, valid while this entry and its name stay as they are.
    std::string_view NameView() const { return _key; }
    BrackwynGames::Inspector::Keyword Keyword() const { return _category + _key; }
    BrackwynGames::Attributes::Attribute& Attribute() { return _attribute; }
    const BrackwynGames::Attributes::Attribute& Attribute() const { return _attribute; }

    // Stored as a keyword: "_name": { "_key": "Stats/hp" }.
    void Fields(engine::FieldVisitor& f) {
        f.Record("_name", engine::RecordAccess{[this](engine::FieldVisitor& v) {
                     std::string path = _category + _key;
                     v("_key", path);
                     SetPath(path);
                 }});
        f("_attribute", _attribute);
    }

private:
    // The path is kept cut after its last '/': each half fits in a string's own buffer where the whole
    // path ("Stats/attack speed") often would not, and a crowd's spawn and teardown pay for every block.
    void SetPath(std::string_view path) {
        const size_t cut = path.rfind('/') + 1;  // 0 without a '/'
        _category.assign(path.substr(0, cut));
        _key.assign(path.substr(cut));
    }

    std::string _category;  // with its '/', empty when the path has none
    std::string _key;
    BrackwynGames::Attributes::Attribute _attribute;
};

}  // namespace Framework::Attributes
