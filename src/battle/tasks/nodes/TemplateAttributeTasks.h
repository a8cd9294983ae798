#pragma once
// Nodes that write base values into the stored attribute list of a template before units are made from
// it, so that the adds a boss phase or a summoning graph spawns later match the battle's strength. Both
// complete in the step they begin; units already made keep their values.
#include "battle/tasks/Task.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}
namespace Framework::Attributes {
class AttributeGroup;
}

namespace Framework::Tasks {

// Copies a reference group's values into the template's group, with "hp", "attack", "armor" and
// "antimagic" scaled by one factor. Names the template does not list are skipped, and so are the
// scaled names the reference does not list.
class SetTemplateAttribute : public BrackwynGames::TaskManagement::Task {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<Attributes::AttributeGroup> _baseAttributeGroup;
    engine::Ref<engine::GameObject> _template;
    float _globalModifier = 1;
};

// Writes a monster's stats for a campaign stage and the campaign difficulty, from its row of the
// monster stat table at the levels of the stage's wave row, the way the stage's own monsters are
// levelled. Writes nothing (and logs the missing row) when either row is missing.
class SetTemplateAttributeByStage : public BrackwynGames::TaskManagement::Task {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<Attributes::AttributeGroup> _attributeGroup;
    int _monsterId = 0;
    bool _usingCurrentStageId = false;
    int _stageId = 0;
};

}  // namespace Framework::Tasks
