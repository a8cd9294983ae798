#pragma once
// A data asset naming the skill templates of one skill id, one per variation.
#include <vector>

#include "engine/Asset.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace Framework::Skills {

class SkillEnhancementData : public engine::Asset {
public:
    int SkillId() const { return _skillId; }
    // The template of that variation; none for an index out of range.
    engine::GameObject* GetSkillTemplate(int variation) const;
    int TemplateCount() const { return static_cast<int>(_skillTemplates.size()); }

    void Fields(engine::FieldVisitor& f) override;

private:
    int _skillId = 0;
    std::vector<engine::Ref<engine::GameObject>> _skillTemplates;
};

}  // namespace Framework::Skills
