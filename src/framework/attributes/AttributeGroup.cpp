#include "framework/attributes/AttributeGroup.h"

#include "engine/Reflection.h"

namespace Framework::Attributes {

using BrackwynGames::Attributes::Attribute;
using BrackwynGames::Attributes::AttributeModifier;

void AttributeGroup::Initialize() {
    if (initialized_) return;
    attrDict_.reserve(_attributes.size());
    listeners_.reserve(_attributes.size());
    for (auto& data : _attributes) {
        std::string key = data.Name();
        if (attrDict_.count(key)) continue;  // the first entry of a key wins
        attrDict_.emplace(key, &data.Attribute());
        listeners_.emplace(key, std::vector<Listener>{}).first->second.reserve(3);
        names_.push_back(key);
        data.Attribute().SortModifiers();
        data.Attribute().RecalculateValue();
    }
    initialized_ = true;
    InitializeData();
}

Attribute* AttributeGroup::Find(std::string_view key) const {
    if (!initialized_) return nullptr;
    auto it = attrDict_.find(key);
    return it == attrDict_.end() ? nullptr : it->second;
}

void AttributeGroup::Tell(std::string_view key) {
    auto it = listeners_.find(key);
    Attribute* a = Find(key);
    if (it == listeners_.end() || !a) return;
    // By index: a listener that (against the rules) adds one to this key must not break the walk.
    std::vector<Listener>& list = it->second;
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
    Attribute* a = Find(key);
    if (!a) return;
    auto it = listeners_.find(key);
    it->second.push_back(callback);
    callback.Invoke(a->Value());
}

void AttributeGroup::RemoveListener(std::string_view key, const Listener& callback) {
    if (!Find(key)) return;
    auto& list = listeners_.find(key)->second;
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
