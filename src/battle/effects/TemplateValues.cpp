/*
 * Capture builds a blank object of the given object's runtime class through the type registry and
 * copies the fields into it; Restore copies them the other way.
 */
#include "battle/effects/TemplateValues.h"

#include <typeinfo>

#include "engine/FieldCopy.h"
#include "engine/Log.h"
#include "engine/Reflection.h"

namespace Framework::Damage {

// Defined here because the header only forward-declares engine::Object, and unique_ptr needs the
// full type to delete the snapshot.
TemplateValues::TemplateValues() = default;
TemplateValues::~TemplateValues() = default;

void TemplateValues::Capture(engine::Object& self) {
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(typeid(self));
    if (!info || !info->create) {
        engine::Log::Warning("TemplateValues: '{}' is not registered; its values cannot be restored",
                             typeid(self).name());
        return;
    }
    _snapshot = info->create();
    engine::CopyFields(self, *_snapshot, {});
}

void TemplateValues::Restore(engine::Object& self) const {
    if (_snapshot) engine::CopyFields(*_snapshot, self, {});
}

}  // namespace Framework::Damage
