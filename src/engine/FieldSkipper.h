#pragma once
// A field visitor that passes over every field: a base for visitors that look at one kind of field only
// (they override that hook and leave the rest).
#include "engine/Reflection.h"

namespace engine {

class FieldSkipper : public FieldVisitor {
public:
    void Value(const char*, bool&) override {}
    void Value(const char*, int&) override {}
    void Value(const char*, int64_t&) override {}
    void Value(const char*, float&) override {}
    void Value(const char*, double&) override {}
    void Value(const char*, std::string&) override {}
    void Value(const char*, Vector2&) override {}
    void Value(const char*, Vector3&) override {}
    void Value(const char*, Color&) override {}
    void Reference(const char*, const RefAccess&) override {}
    void Record(const char*, const RecordAccess&) override {}
    void List(const char*, const ListAccess&) override {}
};

}  // namespace engine
