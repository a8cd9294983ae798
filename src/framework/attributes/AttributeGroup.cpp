/*
 * Finds stats by text key and tells a key's listeners when the group changes its attribute.
 * Initialize builds the slots and the hash table over _attributes once; after that, keyed calls
 * find a slot through SlotOf, change the attribute and hand the slot to Tell. Slots hold raw
 * pointers and text views into _attributes, so that array must not be resized or its entries
 * renamed once Initialize has run. The editor calls search the array directly and need no table.
 */
#include "framework/attributes/AttributeGroup.h"

#include "engine/Reflection.h"

namespace Framework::Attributes {

using BrackwynGames::Attributes::Attribute;
using BrackwynGames::Attributes::AttributeModifier;

void AttributeGroup::Initialize() {
    if (initialized_) return;
    if (!_attributes.empty()) {
        // A power of two lets the mask replace a modulo, and twice the entry count guarantees free
        // cells. Five attributes need at least 10 cells, so they get 16.
        size_t cells = 4;
        while (cells < 2 * _attributes.size()) cells *= 2;
        table_.assign(cells, 0);
        slots_.reserve(_attributes.size());
    }
    // With no attributes this wraps around, but the loop that would use it does not run.
    const size_t mask = table_.size() - 1;
    for (auto& data : _attributes) {
        const std::string_view key = data.NameView();
        size_t cell = std::hash<std::string_view>{}(key)&mask;
        while (table_[cell] != 0 && slots_[table_[cell] - 1].key != key) cell = (cell + 1) & mask;
        // The first entry of a key wins.
        if (table_[cell] != 0) continue;
        slots_.push_back(Slot{key, &data.Attribute()});
        table_[cell] = static_cast<uint32_t>(slots_.size());
        // A loaded list stands in stored order and its cached value may not match it, so both are
        // refreshed before the first read.
        data.Attribute().SortModifiers();
        data.Attribute().RecalculateValue();
    }
    // Set before the hook, so an override can use the group as initialised and a nested Initialize
    // returns at once.
    initialized_ = true;
    InitializeData();
}

// The table is empty before Initialize, so every key reads as not held until then.
const AttributeGroup::Slot* AttributeGroup::SlotOf(std::string_view key) const {
    if (table_.empty()) return nullptr;
    const size_t mask = table_.size() - 1;
    // The probe needs no bound: at least half the cells are free, so an unknown key reaches a 0.
    for (size_t cell = std::hash<std::string_view>{}(key)&mask;; cell = (cell + 1) & mask) {
        const uint32_t s = table_[cell];
        if (s == 0) return nullptr;
        if (slots_[s - 1].key == key) return &slots_[s - 1];
    }
}

void AttributeGroup::Tell(const Slot& slot) {
    if (slot.listenerCount == 0) return;
    // Works only for a slot that is an element of slots_, not for a copy.
    const auto index = static_cast<uint32_t>(&slot - slots_.data());
    // By index and on a copy: a listener may add listeners (the list may move) or remove some (those
    // are only marked until the outermost walk ends, so no one behind them is skipped).
    ++telling_;
    // The range may also span other keys' listeners, which the slot test skips. lastListener is
    // read again at each step, so an addition during the walk extends it.
    for (size_t i = slot.firstListener; i <= slot.lastListener; ++i) {
        if (listeners_[i].slot != index) continue;
        Listener l = listeners_[i].callback;
        // The value is read for each call, so a listener that follows one which changed the
        // attribute gets the newer number.
        l.Invoke(slot.attribute->Value());
    }
    // Nested walks leave the compaction to the outermost one, whose positions would otherwise
    // shift.
    if (--telling_ == 0 && removedWhileTelling_) ReindexListeners();
}

void AttributeGroup::ReindexListeners() {
    std::erase_if(listeners_, [](const Listening& l) { return l.slot == kRemoved; });
    removedWhileTelling_ = false;
    // Resetting the count is enough, as the first and last positions are not read while it is 0.
    for (Slot& slot : slots_) slot.listenerCount = 0;
    for (size_t i = 0; i < listeners_.size(); ++i) {
        Slot& slot = slots_[listeners_[i].slot];
        // Listeners on slots 0, 1, 0 give slot 0 a count of 2 over positions 0 to 2, and slot 1 a
        // count of 1 at position 1.
        if (slot.listenerCount++ == 0) slot.firstListener = static_cast<uint32_t>(i);
        slot.lastListener = static_cast<uint32_t>(i);
    }
}

float AttributeGroup::GetAttributeValue(std::string_view key) const {
    Attribute* a = Find(key);
    return a ? a->Value() : 0.0f;
}

float AttributeGroup::GetAttributeBaseValue(std::string_view key) const {
    Attribute* a = Find(key);
    return a ? a->BaseValue() : 0.0f;
}

void AttributeGroup::SetBaseValue(std::string_view key, float value) {
    const Slot* slot = SlotOf(key);
    if (!slot) return;
    slot->attribute->SetBaseValue(value);
    Tell(*slot);
}

void AttributeGroup::SetAttributeMinValue(std::string_view key, float min) {
    if (Attribute* a = Find(key)) a->SetConstraintMin(min);
}

void AttributeGroup::SetAttributeMaxValue(std::string_view key, float max) {
    if (Attribute* a = Find(key)) a->SetConstraintMax(max);
}

void AttributeGroup::AddModifier(std::string_view key, const ModifierPtr& mod, const void* source) {
    const Slot* slot = SlotOf(key);
    if (!slot || !mod) return;
    // The source lives on the shared modifier, so adding one object again with another source
    // changes it for the earlier entry too.
    mod->Source = source;
    slot->attribute->AddModifier(mod);
    Tell(*slot);
}

void AttributeGroup::RemoveModifier(std::string_view key, const AttributeModifier* mod) {
    const Slot* slot = SlotOf(key);
    if (!slot) return;
    slot->attribute->RemoveModifier(mod);
    Tell(*slot);
}

void AttributeGroup::RemoveModifiersFromSource(const void* source) {
    // Attributes that lose nothing are recalculated as well, so a limit set earlier can take
    // effect here without its listeners being told.
    for (const Slot& slot : slots_)
        if (slot.attribute->RemoveAllModifiersFromSource(source)) Tell(slot);
}

void AttributeGroup::UpdateModifierValues(std::string_view key) {
    const Slot* slot = SlotOf(key);
    if (!slot) return;
    slot->attribute->RecalculateValue();
    Tell(*slot);
}

int AttributeGroup::CountModifierFromSource(std::string_view key, const void* source) const {
    Attribute* a = Find(key);
    return a ? a->CountModifiersFromSource(source) : 0;
}

void AttributeGroup::AddListener(std::string_view key, Listener callback) {
    Slot* slot = SlotOf(key);
    if (!slot) return;
    if (listeners_.empty()) listeners_.reserve(3);
    listeners_.push_back(Listening{static_cast<uint32_t>(slot - slots_.data()), callback});
    const auto position = static_cast<uint32_t>(listeners_.size() - 1);
    if (slot->listenerCount++ == 0) slot->firstListener = position;
    slot->lastListener = position;
    // The parameter is invoked rather than the list element, because the callback may add
    // listeners and move the list.
    callback.Invoke(slot->attribute->Value());
}

void AttributeGroup::RemoveListener(std::string_view key, const Listener& callback) {
    Slot* slot = SlotOf(key);
    if (!slot) return;
    const auto index = static_cast<uint32_t>(slot - slots_.data());
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
        if (it->slot != index || !(it->callback == callback)) continue;
        // The count drops at once, so a key without listeners is skipped by Tell, while its first
        // and last positions stay wide until the reindex.
        --slot->listenerCount;
        *it = Listening{kRemoved, Listener()};
        removedWhileTelling_ = true;
        if (telling_ == 0) ReindexListeners();
        return;
    }
}

void AttributeGroup::Copy(const AttributeGroup& other, float percentage) {
    Copy(other, {}, percentage);
}

void AttributeGroup::Copy(const AttributeGroup& other,
                          const std::vector<BrackwynGames::Inspector::Keyword>& ignoreKeys,
                          float percentage) {
    // Reads the other group's slots, so nothing is copied from one that has not been initialised.
    for (const Slot& theirs : other.slots_) {
        const std::string_view key = theirs.key;
        bool ignored = false;
        for (const auto& k : ignoreKeys)
            if (k.Key() == key) {
                ignored = true;
                break;
            }
        if (ignored) continue;
        // Only base values travel, and this group's own limits apply: 200 at 0.5 becomes 100, or
        // 80 under a maximum of 80. Listeners are told for each key held here.
        SetBaseValue(key, theirs.attribute->BaseValue() * percentage);
    }
}

::Framework::Attributes::AttributeData* AttributeGroup::GetAttributeEditorData(std::string_view key) {
    // Returns the first match, the same entry Initialize picks when a key is stored twice.
    for (auto& data : _attributes)
        if (data.NameView() == key) return &data;
    return nullptr;
}

float AttributeGroup::GetAttributeEditorValue(std::string_view key) {
    auto* data = GetAttributeEditorData(key);
    return data ? data->Attribute().BaseValue() : 0.0f;
}

void AttributeGroup::SetAttributeEditorData(std::string_view key, float value) {
    if (auto* data = GetAttributeEditorData(key)) data->Attribute().SetBaseValue(value);
}

}  // namespace Framework::Attributes

ENGINE_COMPONENT(Framework::Attributes::AttributeGroup);
