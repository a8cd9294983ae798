#pragma once
// A ledger of values scaled on shared templates for one battle. Each scaled value keeps the pristine
// value it had when first scaled; every source holds one share (a fraction), and the value is always
// pristine × (1 + the sum of the shares), so casting, adding a second talent of a source or starting a
// later battle never compounds. The owner of the ledger puts every value back when the battle ends.
#include <functional>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"

namespace Framework::Skills {

class TemplateScaling {
public:
    using Getter = std::function<float()>;
    using Setter = std::function<void(float)>;

    TemplateScaling() = default;
    TemplateScaling(const TemplateScaling&) = delete;
    TemplateScaling& operator=(const TemplateScaling&) = delete;
    ~TemplateScaling() { RestoreAll(); }

    // Gives source the share fraction of the value (owner, slot), replacing the source's earlier share,
    // and writes the scaled value through set. get reads the pristine value the first time only.
    void Scale(engine::Object* owner, int slot, const void* source, float fraction, const Getter& get,
               const Setter& set);
    // The pristine value of (owner, slot), or fallback when it was never scaled.
    float Pristine(const engine::Object* owner, int slot, float fallback) const;
    // Writes every pristine value back (owners that are gone are skipped) and forgets them.
    void RestoreAll();

private:
    struct Entry {
        engine::Ref<engine::Object> owner;
        const engine::Object* key = nullptr;
        int slot = 0;
        float pristine = 0;
        std::vector<std::pair<const void*, float>> shares;
        Setter set;
    };
    std::vector<Entry> _entries;
};

}  // namespace Framework::Skills
