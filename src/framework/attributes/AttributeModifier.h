#pragma once
// One change to an attribute: an amount, a kind and a sort order, with the source that added it. A
// modifier object is shared between whoever made it and the attribute holding it (std::shared_ptr);
// attributes compare modifiers by identity.
#include <cstdint>
#include <string_view>

#include "engine/Reflection.h"
#include "framework/attributes/AttributeModType.h"

namespace BrackwynGames::Attributes {

class Attribute;

class AttributeModifier {
public:
    AttributeModifier() = default;
    AttributeModifier(float value, AttributeModType type, int order, const void* source)
        : _value(value), _type(type), Order(order), Source(source) {}
    AttributeModifier(float value, AttributeModType type)
        : AttributeModifier(value, type, static_cast<int>(type), nullptr) {}
    AttributeModifier(float value, AttributeModType type, int order)
        : AttributeModifier(value, type, order, nullptr) {}
    AttributeModifier(float value, AttributeModType type, const void* source)
        : AttributeModifier(value, type, static_cast<int>(type), source) {}

    // A copy holds the same amount, kind, order and source, and belongs to no attribute.
    AttributeModifier(const AttributeModifier& o)
        : _value(o._value), _type(o._type), Order(o.Order), Source(o.Source) {}
    AttributeModifier& operator=(const AttributeModifier& o) {
        _value = o._value;
        _type = o._type;
        Order = o.Order;
        Source = o.Source;
        return *this;
    }

    float Value() const { return _value; }
    // Stores the amount and recalculates the holding attribute at once (its group tells nobody).
    void SetValue(float value);
    AttributeModType Type() const { return _type; }
    // The attribute holding this modifier, none when it is held by none.
    BrackwynGames::Attributes::Attribute* Attribute() const { return attribute_; }

    // "Flat", "PercentAdd", "PercentMult" (exact, case-sensitive); anything else is Flat.
    static AttributeModType StringToType(std::string_view text);

    void Fields(engine::FieldVisitor& f) {
        f("_value", _value);
        f("_type", _type);
        f("Order", Order);
    }

private:
    friend class BrackwynGames::Attributes::Attribute;
    float _value = 0;
    AttributeModType _type = AttributeModType::Flat;

public:
    int Order = static_cast<int>(AttributeModType::Flat);
    const void* Source = nullptr;  // identity only, never dereferenced

private:
    BrackwynGames::Attributes::Attribute* attribute_ = nullptr;
};

}  // namespace BrackwynGames::Attributes
