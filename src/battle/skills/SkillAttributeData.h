#pragma once
// A skill together with attribute values meant for it (stored with templates).
#include <vector>

#include "battle/skills/BaseSkill.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "framework/attributes/AttributeData.h"

namespace Framework::Attributes {

class SkillAttributeData {
public:
    Skills::BaseSkill* Skill() const { return _skill.Get(); }
    const std::vector<AttributeData>& SkillAttributes() const { return _skillAttributes; }
    void Fields(engine::FieldVisitor& f) {
        f("_skill", _skill);
        f("_skillAttributes", _skillAttributes);
    }

private:
    engine::Ref<Skills::BaseSkill> _skill;
    std::vector<AttributeData> _skillAttributes;
};

}  // namespace Framework::Attributes
