/*
 * Scale finds or creates the entry for an owner and slot, updates one source's share and rewrites
 * the value from its pristine base; RestoreAll undoes it all.
 */
#include "battle/skills/TemplateScaling.h"

namespace Framework::Skills {

void TemplateScaling::Scale(engine::Object* owner, int slot, const void* source, float fraction,
                            const Getter& get, const Setter& set) {
    if (!owner || !get || !set) return;
    Entry* entry = nullptr;
    // The owner must still exist, since a new object could reuse the address of one that is gone.
    for (Entry& e : _entries)
        if (e.key == owner && e.slot == slot && e.owner) entry = &e;
    if (!entry) {
        _entries.push_back(Entry{engine::Ref<engine::Object>(owner), owner, slot, get(), {}, set});
        entry = &_entries.back();
    }
    bool replaced = false;
    for (auto& [s, share] : entry->shares)
        if (s == source) {
            share = fraction;
            replaced = true;
        }
    if (!replaced) entry->shares.emplace_back(source, fraction);
    float sum = 0;
    for (const auto& [s, share] : entry->shares) sum += share;
    // A pristine 100 with shares 0.2 and 0.3 gives 150; if the first source changes to 0.1, it
    // gives 140, not a scaling of 150.
    entry->set(entry->pristine * (1 + sum));
}

float TemplateScaling::Pristine(const engine::Object* owner, int slot, float fallback) const {
    for (const Entry& e : _entries)
        if (e.key == owner && e.slot == slot && e.owner) return e.pristine;
    return fallback;
}

void TemplateScaling::RestoreAll() {
    for (Entry& e : _entries)
        if (e.owner && e.set) e.set(e.pristine);
    // Leaves nothing to write if the destructor restores again.
    _entries.clear();
}

}  // namespace Framework::Skills
