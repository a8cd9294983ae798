/*
 * Two nodes that overwrite the editor values stored in an attribute group: one takes them from a
 * reference group, the other derives them from a monster id and the levels of a stage. Neither
 * creates units, so they have to run before the spawning that relies on the template.
 */
#include "battle/tasks/nodes/TemplateAttributeTasks.h"

#include <optional>

#include "battle/actors/BattleSetupContext.h"
#include "battle/actors/bosses/RorarAttributeData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "framework/attributes/AttributeGroup.h"

namespace Framework::Tasks {

using Attributes::AttributeGroup;

void SetTemplateAttribute::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_baseAttributeGroup", _baseAttributeGroup);
    f("_template", _template);
    f("_globalModifier", _globalModifier);
}

void SetTemplateAttribute::Begin() {
    Task::Begin();
    AttributeGroup* base = _baseAttributeGroup.Get();
    AttributeGroup* target = _template ? _template->GetInterface<AttributeGroup>() : nullptr;
    if (base && target) {
        for (const Attributes::AttributeData& entry : base->StoredAttributes()) {
            const std::string_view name = entry.NameView();
            target->SetAttributeEditorData(name, base->GetAttributeEditorValue(name));
        }
        // Overwrites the plain copies made above. The product is taken from the reference group,
        // not from the target, so with separate groups a repeated run does not compound: hp 200
        // with a factor of 1.5 gives 300 each time, not 450 on the second run.
        for (const char* name : {"hp", "attack", "armor", "antimagic"})
            if (base->GetAttributeEditorData(name))
                target->SetAttributeEditorData(name, base->GetAttributeEditorValue(name) * _globalModifier);
    }
    SetIsCompleted(true);
}

void SetTemplateAttributeByStage::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_attributeGroup", _attributeGroup);
    f("_monsterId", _monsterId);
    f("_usingCurrentStageId", _usingCurrentStageId);
    f("_stageId", _stageId);
}

void SetTemplateAttributeByStage::Begin() {
    Task::Begin();
    // Marked first so that each early return below still leaves the step finished.
    SetIsCompleted(true);
    AttributeGroup* group = _attributeGroup.Get();
    if (!group) return;
    Character::IBattleSetupContext& setup = Character::IBattleSetupContext::Current();
    // Only the stage can be overridden by the node; the difficulty comes from the setup in both
    // cases.
    int stage = _usingCurrentStageId ? setup.Stage() : _stageId;
    std::optional<Character::StageMonsterLevels> levels = setup.StageLevels(stage, setup.Difficulty());
    if (!levels) {
        engine::Log::Error("No wave row for stage {}: the template keeps its attributes", stage);
        return;
    }
    // Checked before anything is written, so a missing row leaves the group wholly as it was.
    if (!setup.MonsterStats(_monsterId)) {
        engine::Log::Error("No monster stat row {}: the template keeps its attributes", _monsterId);
        return;
    }
    // The levels go in as attack, hp, armor; keep that order when changing the call.
    Character::RorarAttributeData::SetDataInfo(_monsterId, levels->attack, levels->hp, levels->armor)
        .ApplyToTemplate(*group);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::SetTemplateAttribute);
ENGINE_COMPONENT(Framework::Tasks::SetTemplateAttributeByStage);
