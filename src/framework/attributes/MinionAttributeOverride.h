#pragma once
// A minion that starts as a copy of its master's base values, with the listed keys at fixed values.
#include <vector>

#include "framework/attributes/AttributeData.h"
#include "framework/attributes/BaseMinionAttributeSetter.h"

namespace Framework::Attributes {

class MinionAttributeOverride : public BaseMinionAttributeSetter {
public:
    using BaseMinionAttributeSetter::SetAttributes;
    void SetAttributes(AttributeGroup* minion, AttributeGroup* master) override;

    std::vector<AttributeData>& OverrideAttributes() { return _overrideAttributes; }
    // A setter made in code may have no list at all; it then does nothing.
    void SetHasOverrideAttributes(bool present) { _hasOverrideAttributes = present; }

    void Fields(engine::FieldVisitor& f) override { f("_overrideAttributes", _overrideAttributes); }

private:
    std::vector<AttributeData> _overrideAttributes;
    bool _hasOverrideAttributes = true;
};

}  // namespace Framework::Attributes
