#pragma once
// Ranges for numbers that content sets: a size, count or dimension that allocates (grid cells, target
// lists), a font size, a radius, a scale. A reader of content refuses a value outside the range with its
// usual one line (file, object, field); every other visitor (copies, dumps, the store) sees the plain
// field.
//
//     engine::Bounded(f, "_widthCellNumber", _widthCellNumber, 0, 4096);
#include <string>

#include "engine/Reflection.h"

namespace engine {

// Implemented by the visitors that read content.
class BoundedFieldReader {
public:
    virtual ~BoundedFieldReader() = default;
    virtual void BoundedValue(const char* name, int& v, int lo, int hi) = 0;
    virtual void BoundedValue(const char* name, float& v, float lo, float hi) = 0;
    // Stops the read of a field just read whose value names nothing that exists (a call's method), with
    // the reader's one line (file, object, field) and why.
    virtual void Refuse(const char* name, const std::string& why) = 0;
};

// Refuses the field in content; every other visitor ignores it.
inline void RefuseInContent(FieldVisitor& f, const char* name, const std::string& why) {
    if (auto* reader = dynamic_cast<BoundedFieldReader*>(&f)) reader->Refuse(name, why);
}

inline void Bounded(FieldVisitor& f, const char* name, int& v, int lo, int hi) {
    if (auto* reader = dynamic_cast<BoundedFieldReader*>(&f))
        reader->BoundedValue(name, v, lo, hi);
    else
        f(name, v);
}

inline void Bounded(FieldVisitor& f, const char* name, float& v, float lo, float hi) {
    if (auto* reader = dynamic_cast<BoundedFieldReader*>(&f))
        reader->BoundedValue(name, v, lo, hi);
    else
        f(name, v);
}

}  // namespace engine
