/*
 * Turns a base value and an ordered list of shared modifiers into a cached number. Writing the
 * base and adding or removing modifiers end in RecalculateValue, which saves the previous numbers,
 * runs CalculateFinalValue over the list and clamps the result. Each held modifier points back at
 * its attribute, so copying, moving, loading and destroying have to relink or unlink the list.
 * Loading the fields neither sorts nor recalculates; the caller does that afterwards.
 */
#include "framework/attributes/Attribute.h"

#include <algorithm>
#include <cmath>

namespace BrackwynGames::Attributes {

Attribute::Attribute(const Attribute& o)
    : _baseValue(o._baseValue),
      _value(o._value),
      _minValue(o._minValue),
      _maxValue(o._maxValue),
      lastBaseValue(o.lastBaseValue),
      lastValue(o.lastValue) {
    attributeModifiers.reserve(o.attributeModifiers.size());
    // Each entry gets its own new object, so a modifier held twice by the source becomes two
    // separate ones here.
    for (const auto& m : o.attributeModifiers)
        attributeModifiers.push_back(std::make_shared<AttributeModifier>(*m));
    Relink();
}

Attribute::Attribute(Attribute&& o) noexcept
    : _baseValue(o._baseValue),
      _value(o._value),
      _minValue(o._minValue),
      _maxValue(o._maxValue),
      lastBaseValue(o.lastBaseValue),
      lastValue(o.lastValue),
      attributeModifiers(std::move(o.attributeModifiers)) {
    o.attributeModifiers.clear();
    // The modifiers still point at o, which may be about to die.
    Relink();
}

Attribute& Attribute::operator=(const Attribute& o) {
    if (this == &o) return *this;
    // The copy is completed first, so a failed allocation leaves this attribute as it was.
    Attribute copy(o);
    *this = std::move(copy);
    return *this;
}

Attribute& Attribute::operator=(Attribute&& o) noexcept {
    if (this == &o) return *this;
    // The old modifiers must let go before the list is replaced, because others may still hold
    // them.
    Unlink();
    _baseValue = o._baseValue;
    _value = o._value;
    _minValue = o._minValue;
    _maxValue = o._maxValue;
    lastBaseValue = o.lastBaseValue;
    lastValue = o.lastValue;
    attributeModifiers = std::move(o.attributeModifiers);
    o.attributeModifiers.clear();
    Relink();
    return *this;
}

// Modifiers may outlive the attribute (their makers keep them): they must not point at it afterwards.
Attribute::~Attribute() {
    Unlink();
}

void Attribute::Relink() {
    for (auto& m : attributeModifiers) m->attribute_ = this;
}

void Attribute::Unlink() {
    // A modifier that was later added to another attribute points there, and that link must
    // survive.
    for (auto& m : attributeModifiers)
        if (m->attribute_ == this) m->attribute_ = nullptr;
}

void Attribute::Fields(engine::FieldVisitor& f) {
    f("_baseValue", _baseValue);
    f("_value", _value);
    f("_minValue", _minValue);
    f("_maxValue", _maxValue);
    // The stored modifiers, as records; the list owns fresh modifier objects when it is read.
    f.List("attributeModifiers",
           engine::ListAccess{[this] { return attributeModifiers.size(); },
                              [this](size_t n) {
                                  size_t old = attributeModifiers.size();
                                  // Entries about to be dropped are unlinked first. Growing the
                                  // list then leaves null pointers, which the second loop fills at
                                  // once because the other methods dereference entries unchecked.
                                  for (size_t i = n; i < old; ++i)
                                      if (attributeModifiers[i]->attribute_ == this)
                                          attributeModifiers[i]->attribute_ = nullptr;
                                  attributeModifiers.resize(n);
                                  for (size_t i = old; i < n; ++i) {
                                      attributeModifiers[i] = std::make_shared<AttributeModifier>();
                                      attributeModifiers[i]->attribute_ = this;
                                  }
                              },
                              [this](size_t i, engine::FieldVisitor& v) { v("", *attributeModifiers[i]); }});
}

void Attribute::SetBaseValue(float value) {
    float v = Clamp(value, _minValue, _maxValue);
    // An unchanged base skips the recalculation even if a limit has moved. With base 50, a Flat 30
    // and a cached 80, lowering the maximum to 60 and writing 50 again leaves the value at 80.
    if (v == _baseValue) return;
    // Saved because RecalculateValue copies the already changed base into lastBaseValue. After a
    // write from 10 to 12, lastBaseValue must end at 10.
    const float previousBase = _baseValue;
    _baseValue = v;
    RecalculateValue();
    lastBaseValue = previousBase;  // the base as it was before this write
}

void Attribute::AddModifier(std::shared_ptr<AttributeModifier> mod) {
    if (!mod) return;
    mod->attribute_ = this;
    attributeModifiers.push_back(std::move(mod));
    SortModifiers();
    RecalculateValue();
}

void Attribute::SortModifiers() {
    // Stability matters: equal orders keep their insertion order, and neighbours decide which
    // PercentAdd modifiers share a factor.
    std::stable_sort(attributeModifiers.begin(), attributeModifiers.end(),
                     [this](const auto& a, const auto& b) { return CompareModifierOrder(*a, *b) < 0; });
}

bool Attribute::RemoveModifier(const AttributeModifier* mod) {
    auto it = std::find_if(attributeModifiers.begin(), attributeModifiers.end(),
                           [mod](const auto& m) { return m.get() == mod; });
    if (it == attributeModifiers.end()) return false;
    // This extra reference keeps the object alive past the erase, as its link is still examined
    // below.
    std::shared_ptr<AttributeModifier> removed = *it;
    attributeModifiers.erase(it);
    // A modifier added twice stays linked while it is still held once.
    bool stillHeld = std::any_of(attributeModifiers.begin(), attributeModifiers.end(),
                                 [mod](const auto& m) { return m.get() == mod; });
    if (!stillHeld && removed->attribute_ == this) removed->attribute_ = nullptr;
    RecalculateValue();
    return true;
}

bool Attribute::RemoveAllModifiersFromSource(const void* source) {
    bool removed = false;
    // Walking backwards means an erase shifts only entries already visited. Links can be cleared
    // at once, since a modifier held twice has the same source in both entries and loses both.
    for (size_t i = attributeModifiers.size(); i-- > 0;) {
        if (attributeModifiers[i]->Source != source) continue;
        if (attributeModifiers[i]->attribute_ == this) attributeModifiers[i]->attribute_ = nullptr;
        attributeModifiers.erase(attributeModifiers.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
    }
    // Even when nothing was removed, this overwrites lastValue with the current value.
    RecalculateValue();
    return removed;
}

int Attribute::CountModifiersFromSource(const void* source) const {
    return static_cast<int>(std::count_if(attributeModifiers.begin(), attributeModifiers.end(),
                                          [source](const auto& m) { return m->Source == source; }));
}

int Attribute::CompareModifierOrder(const AttributeModifier& a, const AttributeModifier& b) const {
    if (a.Order < b.Order) return -1;
    if (a.Order > b.Order) return 1;
    return 0;
}

float Attribute::RoundTo4Decimals(float x) {
    double d = x;
    // For example, 0.03125 scales to 312.5 and becomes 0.0312. Larger magnitudes have no decimals
    // left in a float and pass through, as do infinities and NaN.
    if (std::fabs(d) < 1e16) d = std::nearbyint(d * 10000.0) / 10000.0;  // halves to even
    return static_cast<float>(d);
}

float Attribute::CalculateFinalValue() const {
    float x = _baseValue;
    float sum = 0;
    const size_t n = attributeModifiers.size();
    for (size_t i = 0; i < n; ++i) {
        const AttributeModifier& m = *attributeModifiers[i];
        switch (m.Type()) {
            case AttributeModType::Flat:
                x += m.Value();
                break;
            case AttributeModType::PercentAdd:
                sum += m.Value();
                // The sum is applied only where the run ends. Base 100 with Flat 10, PercentAdd
                // 0.1 and 0.2, then PercentMult 0.5 gives 110, 143 and 214.5. A modifier of
                // another kind between the two PercentAdd entries would split them into factors
                // 1.1 and 1.2.
                if (i + 1 >= n || attributeModifiers[i + 1]->Type() != AttributeModType::PercentAdd) {
                    x *= 1 + sum;
                    sum = 0;
                }
                break;
            case AttributeModType::PercentMult:
                x *= 1 + m.Value();
                break;
            default:
                break;  // an unknown kind contributes nothing
        }
    }
    return RoundTo4Decimals(x);
}

void Attribute::RecalculateValue() {
    // Both are saved before _value is overwritten. A second call with nothing changed therefore
    // makes lastValue equal to the current value.
    lastBaseValue = _baseValue;
    lastValue = _value;
    _value = Clamp(CalculateFinalValue(), _minValue, _maxValue);
}

}  // namespace BrackwynGames::Attributes
