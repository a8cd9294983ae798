#pragma once
// The configured values of a pooled battle object, kept from the moment its copy was made so that each
// later use can start from them again: a pooled status or projectile behaves on every spawn as a fresh
// copy of its template, whatever its last use changed.
#include <memory>

namespace engine {
class Object;
}

namespace Framework::Damage {

class TemplateValues {
public:
    TemplateValues();
    ~TemplateValues();
    TemplateValues(const TemplateValues&) = delete;
    TemplateValues& operator=(const TemplateValues&) = delete;

    // Remembers the serialized fields of the object as they are now (its template's, right after the copy).
    void Capture(engine::Object& self);
    // Writes the remembered fields back; nothing before a capture.
    void Restore(engine::Object& self) const;
    bool Captured() const { return _snapshot != nullptr; }

private:
    std::unique_ptr<engine::Object> _snapshot;  // a detached object of the same class holding the values
};

}  // namespace Framework::Damage
