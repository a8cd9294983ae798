#include "framework/attributes/AttributeGroup.h"

#include "engine/Reflection.h"

namespace Framework::Attributes {

using BrackwynGames::Attributes::Attribute;
using BrackwynGames::Attributes::AttributeModifier;

void AttributeGroup::Initialize() {
    if (initialized_) return;
    slots_.reserve(_attributes.size());
    for (auto& data : _attributes) {
        std::string key = data.Name();
        // The first entry of a key wins.
        if (!slots_.try_emplace(key, Slot{&data.Attribute(), {}}).second) continue;
        names_.push_back(key);
        data.Attribute().SortModifiers();
        data.Attribute().RecalculateValue();
    }
    initialized_ = true;
    InitializeData();
}

const AttributeGroup::Slot* AttributeGroup::SlotOf(std::string_view key) const {
    if (!initialized_) return nullptr;
    auto it = slots_.find(key);
    return it == slots_.end() ? nullptr : &it->second;
}

Attribute* AttributeGroup::Find(std::string_view key) const {
    const Slot* slot = SlotOf(key);
    return slot ? slot->attribute : nullptr;
}

void AttributeGroup::Tell(std::string_view key) {
    const Slot* slot = SlotOf(key);
    if (!slot) return;
    Attribute* a = slot->attribute;
    // By index: a listener that (against the rules) adds one to this key must not break the walk.
    const std::vector<Listener>& list = slot->listeners;
    for (size_t i = 0; i < list.size(); ++i) {
        Listener l = list[i];
        l.Invoke(a->Value());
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
    Attribute* a = Find(key);
    if (!a) return;
    a->SetBaseValue(value);
    Tell(key);
}

void AttributeGroup::SetAttributeMinValue(std::string_view key, float min) {
    if (Attribute* a = Find(key)) a->SetConstraintMin(min);
}

void AttributeGroup::SetAttributeMaxValue(std::string_view key, float max) {
    if (Attribute* a = Find(key)) a->SetConstraintMax(max);
}

void AttributeGroup::AddModifier(std::string_view key, const ModifierPtr& mod, const void* source) {
    Attribute* a = Find(key);
    if (!a || !mod) return;
    mod->Source = source;
    a->AddModifier(mod);
    Tell(key);
}

void AttributeGroup::RemoveModifier(std::string_view key, const AttributeModifier* mod) {
    Attribute* a = Find(key);
    if (!a) return;
    a->RemoveModifier(mod);
    Tell(key);
}

void AttributeGroup::RemoveModifiersFromSource(const void* source) {
    for (const std::string& key : names_)
        if (Find(key)->RemoveAllModifiersFromSource(source)) Tell(key);
}

void AttributeGroup::UpdateModifierValues(std::string_view key) {
    Attribute* a = Find(key);
    if (!a) return;
    a->RecalculateValue();
    Tell(key);
}

int AttributeGroup::CountModifierFromSource(std::string_view key, const void* source) const {
    Attribute* a = Find(key);
    return a ? a->CountModifiersFromSource(source) : 0;
}

void AttributeGroup::AddListener(std::string_view key, Listener callback) {
    Slot* slot = SlotOf(key);
    if (!slot) return;
    if (slot->listeners.empty()) slot->listeners.reserve(3);
    slot->listeners.push_back(callback);
    callback.Invoke(slot->attribute->Value());
}

void AttributeGroup::RemoveListener(std::string_view key, const Listener& callback) {
    Slot* slot = SlotOf(key);
    if (!slot) return;
    auto& list = slot->listeners;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (*it == callback) {
            list.erase(it);
            return;
        }
}

void AttributeGroup::Copy(const AttributeGroup& other, float percentage) {
    Copy(other, {}, percentage);
}

void AttributeGroup::Copy(const AttributeGroup& other,
                          const std::vector<BrackwynGames::Inspector::Keyword>& ignoreKeys,
                          float percentage) {
    for (const std::string& key : other.AttributeNames()) {
        bool ignored = false;
        for (const auto& k : ignoreKeys)
            if (k.Key() == key) {
                ignored = true;
                break;
            }
        if (ignored || !HasAttribute(key)) continue;
        SetBaseValue(key, other.GetAttributeBaseValue(key) * percentage);
    }
}

::Framework::Attributes::AttributeData* AttributeGroup::GetAttributeEditorData(std::string_view key) {
    for (auto& data : _attributes)
        if (data.Name() == key) return &data;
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
