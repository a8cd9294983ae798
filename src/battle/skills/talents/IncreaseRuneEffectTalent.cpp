/*
 * Begin passes each rune's attribute status to the battle's scaling ledger, along with a way to
 * read and a way to write its value, instead of changing it here. Without a ledger, or for a rune
 * lacking that component, nothing is scaled.
 */
#include "battle/skills/talents/IncreaseRuneEffectTalent.h"
#include "battle/actors/Actor.h"

#include "battle/effects/AttributeStatus.h"
#include "battle/skills/TemplateScaling.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Talents {

void IncreaseRuneEffectTalent::Fields(engine::FieldVisitor& f) {
    f("_percentage", _percentage);
    f("_runes", _runes);
}

void IncreaseRuneEffectTalent::Begin() {
    Skills::TemplateScaling* scaling = Scaling();
    if (!scaling) return;
    for (const auto& ref : _runes) {
        engine::GameObject* rune = ref.Get();
        auto* status = rune ? rune->GetComponent<Status::AttributeStatus>() : nullptr;
        if (!status) continue;
        // Both lambdas capture the raw status pointer, so the status must outlive any later call
        // of them.
        scaling->Scale(
            status, 0, this, _percentage, [status] { return status->Value(); },
            [status](float v) { status->Mod().Modifier()->SetValue(v); });
    }
}

}  // namespace Framework::Talents

ENGINE_COMPONENT(Framework::Talents::IncreaseRuneEffectTalent);
