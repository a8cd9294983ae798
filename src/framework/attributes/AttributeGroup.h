#pragma once
// A unit's stats: its attributes by key, with listeners per key that are told the new final value
// after every change made through the group. Keys the group does not hold read as 0 and are otherwise
// ignored. The unit initialises the group once, when it is created.
#include <cstdint>
#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "framework/attributes/Attribute.h"
#include "framework/attributes/AttributeData.h"
#include "framework/attributes/AttributeModifier.h"
#include "framework/events/Callback.h"
#include "framework/util/Keyword.h"

namespace Framework::Attributes {

class AttributeGroup : public engine::Behaviour {
public:
    using Listener = BrackwynGames::EventSystem::Callback<float>;
    using ModifierPtr = std::shared_ptr<BrackwynGames::Attributes::AttributeModifier>;

    // Maps each key to its stored attribute (the first entry of a key wins) and recalculates it.
    void Initialize();
    bool IsInitialized() const { return initialized_; }

    // The keys held, in the order they were added: views of the stored entries' names, valid while the
    // group lives.
    auto AttributeNames() const {
        return slots_ | std::views::transform([](const Slot& s) { return s.key; });
    }
    bool HasAttribute(std::string_view key) const { return Find(key) != nullptr; }
    // 0 before Initialize and for a key not held.
    float GetAttributeValue(std::string_view key) const;
    float GetAttributeBaseValue(std::string_view key) const;
    // The held attribute itself, none for a key not held.
    BrackwynGames::Attributes::Attribute* GetAttribute(std::string_view key) const { return Find(key); }

    // Writes the base value (clamped, recalculated when it changed) and tells the listeners in every case.
    void SetBaseValue(std::string_view key, float value);
    // Limits take effect at the attribute's next recalculation; nothing is told.
    void SetAttributeMinValue(std::string_view key, float min);
    void SetAttributeMaxValue(std::string_view key, float max);
    // Gives the modifier this source (none replaces any it had), adds it and tells the listeners.
    void AddModifier(std::string_view key, const ModifierPtr& mod, const void* source = nullptr);
    // Removes the modifier and tells the listeners, also when it was not held.
    void RemoveModifier(std::string_view key, const BrackwynGames::Attributes::AttributeModifier* mod);
    void RemoveModifier(std::string_view key, const ModifierPtr& mod) { RemoveModifier(key, mod.get()); }
    // For every key in order: removes the source's modifiers; tells each key that lost any.
    void RemoveModifiersFromSource(const void* source);
    // Recalculates after held modifiers' values were changed, and tells the listeners.
    void UpdateModifierValues(std::string_view key);
    int CountModifierFromSource(std::string_view key, const void* source) const;

    // Appends the listener and calls it at once with the current final value. Listeners may add and
    // remove listeners while they are told: one added to the key being told is told in the same walk,
    // one removed before its turn is not told.
    void AddListener(std::string_view key, Listener callback);
    // Removes the first listener of the key with the same receiver and method.
    void RemoveListener(std::string_view key, const Listener& callback);

    // SetBaseValue of every key both groups hold, with the other's base value times percentage.
    void Copy(const AttributeGroup& other, float percentage = 1);
    void Copy(const AttributeGroup& other, const std::vector<BrackwynGames::Inspector::Keyword>& ignoreKeys,
              float percentage = 1);

    // The stored array, usable without Initialize (copying values between templates).
    ::Framework::Attributes::AttributeData* GetAttributeEditorData(std::string_view key);
    float GetAttributeEditorValue(std::string_view key);
    // Writes the stored base value; tells nobody.
    void SetAttributeEditorData(std::string_view key, float value);
    std::vector<::Framework::Attributes::AttributeData>& StoredAttributes() { return _attributes; }

    void Fields(engine::FieldVisitor& f) override { f("_attributes", _attributes); }

    // The stored array (same as StoredAttributes).
    const std::vector<::Framework::Attributes::AttributeData>& AttributeData() const { return _attributes; }

protected:
    virtual void InitializeData() {}

private:
    // A held key: a view of its stored entry's name, its attribute, how many listeners it has and
    // where the first and the last of them stand in listeners_ (when it has any).
    struct Slot {
        std::string_view key;
        BrackwynGames::Attributes::Attribute* attribute = nullptr;
        uint32_t listenerCount = 0;
        uint32_t firstListener = 0;
        uint32_t lastListener = 0;
    };
    // A listener and the slot it listens to; kRemoved marks one removed while the group was telling.
    struct Listening {
        uint32_t slot = 0;
        Listener callback;
    };
    static constexpr uint32_t kRemoved = UINT32_MAX;

    const Slot* SlotOf(std::string_view key) const;
    Slot* SlotOf(std::string_view key) { return const_cast<Slot*>(std::as_const(*this).SlotOf(key)); }
    BrackwynGames::Attributes::Attribute* Find(std::string_view key) const {
        const Slot* slot = SlotOf(key);
        return slot ? slot->attribute : nullptr;
    }
    void Tell(const Slot& slot);
    // Drops the listeners marked removed and finds every key's listeners again.
    void ReindexListeners();

    std::vector<::Framework::Attributes::AttributeData> _attributes;
    // The keys in the order they were added, and an open-addressed table over them (slot index + 1, 0
    // for a free cell; at most half full). A unit's keys take these two blocks whatever their number: a
    // crowd of units holds thousands of keys, and its spawn and teardown pay for every block.
    std::vector<Slot> slots_;
    std::vector<uint32_t> table_;
    // Every key's listeners in one list, in the order they were added; most keys have none.
    std::vector<Listening> listeners_;
    int telling_ = 0;  // walks over listeners_ under way
    bool removedWhileTelling_ = false;
    bool initialized_ = false;
};

}  // namespace Framework::Attributes
