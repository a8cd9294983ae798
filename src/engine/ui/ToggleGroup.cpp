/*
 * Tracks the registered toggles and switches them off when another comes on or when all are
 * cleared. Entries are Refs that may have become empty, so reads go through Live, which returns
 * only toggles that still exist.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/Reflection.h"
#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::Live() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles_)
        if (Toggle* p = t.Get()) out.push_back(p);
    return out;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    for (auto& t : toggles_)
        if (t.Get() == toggle) return;
    // Empty entries are dropped on each real addition, so the list does not grow with toggles that
    // are gone.
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Live returns a separate list, so a listener may register or unregister toggles during the
    // loop without disturbing it.
    for (Toggle* t : Live())
        if (t != toggle && t->isOn()) {
            t->isOn_ = false;
            t->ShowGraphic();
            if (sendCallback) t->onValueChanged.Invoke(false);
        }
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Live())
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    for (Toggle* t : Live())
        if (t->isOn()) {
            // Written directly because Toggle::Set would refuse to turn off the last active toggle
            // while allowSwitchOff is false.
            t->isOn_ = false;
            t->ShowGraphic();
            if (sendCallback) t->onValueChanged.Invoke(false);
        }
}

void ToggleGroup::Fields(FieldVisitor& f) {
    f("allowSwitchOff", allowSwitchOff_);
}

}  // namespace engine

ENGINE_COMPONENT(engine::ToggleGroup);
