#pragma once
// A stat value: a base value and a list of modifiers sorted by ascending order, from which the final
// value is computed eagerly and cached. Final value: start from the base; Flat adds; each run of
// consecutive PercentAdd modifiers is summed and applied as one factor (1 + sum); PercentMult
// multiplies by (1 + value); the result is rounded to 4 decimals, then clamped (minimum tested first).
// Limits take effect at the next recalculation.
#include <limits>
#include <memory>
#include <vector>

#include "engine/Reflection.h"
#include "framework/attributes/AttributeModifier.h"

namespace BrackwynGames::Attributes {

class Attribute {
public:
    Attribute() = default;
    // A copy holds copies of the modifiers (linked to the copy); a move takes the modifiers along.
    Attribute(const Attribute& o);
    Attribute(Attribute&& o) noexcept;
    Attribute& operator=(const Attribute& o);
    Attribute& operator=(Attribute&& o) noexcept;
    virtual ~Attribute();

    float BaseValue() const { return _baseValue; }
    // Clamps the value; when it differs from the base value, stores it and recalculates.
    void SetBaseValue(float value);
    // The cached final value (reading never recomputes).
    virtual float Value() const { return _value; }
    float LastValue() const { return lastValue; }
    float LastBaseValue() const { return lastBaseValue; }
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }

    // Store the limit only: nothing is recalculated until the next change.
    virtual void SetConstraintMin(float min) { _minValue = min; }
    virtual void SetConstraintMax(float max) { _maxValue = max; }

    size_t ModifierCount() const { return attributeModifiers.size(); }
    // Whether this very modifier object is held.
    bool HasModifier(const AttributeModifier* mod) const {
        for (const auto& m : attributeModifiers)
            if (m.get() == mod) return true;
        return false;
    }
    // The modifier at that position of the sorted list; the index must lie in [0, count).
    virtual std::shared_ptr<AttributeModifier> GetModifier(size_t index) const {
        return attributeModifiers.at(index);
    }
    // Links, appends, sorts stably by order and recalculates. The same modifier may be added twice.
    virtual void AddModifier(std::shared_ptr<AttributeModifier> mod);
    // Removes the first entry that is this very modifier; false (no recalculation) when not held.
    virtual bool RemoveModifier(const AttributeModifier* mod);
    bool RemoveModifier(const std::shared_ptr<AttributeModifier>& mod) { return RemoveModifier(mod.get()); }
    // Removes every modifier of that very source (a null source: those added without one) and
    // recalculates in every case; true when any was removed.
    virtual bool RemoveAllModifiersFromSource(const void* source);
    virtual int CountModifiersFromSource(const void* source) const;
    virtual int CompareModifierOrder(const AttributeModifier& a, const AttributeModifier& b) const;
    // The unclamped final value, rounded to 4 decimals.
    virtual float CalculateFinalValue() const;
    void RecalculateValue();
    // Restores the ascending order of the list (stored lists are read as written), keeping equal orders
    // in list order.
    void SortModifiers();

    // Empty hooks around storing and loading.
    virtual void OnBeforeSerialize() {}
    virtual void OnAfterDeserialize() {}

    void Fields(engine::FieldVisitor& f);

    static float RoundTo4Decimals(float x);

private:
    void Relink();
    void Unlink();
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

    float _baseValue = 0;
    float _value = 0;
    float _minValue = 0;
    float _maxValue = std::numeric_limits<float>::max();
    float lastBaseValue = 0;
    float lastValue = 0;
    std::vector<std::shared_ptr<AttributeModifier>> attributeModifiers;
};

}  // namespace BrackwynGames::Attributes
