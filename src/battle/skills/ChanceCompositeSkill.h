#pragma once
// A skill that casts one of several skills, picked by weighted chance, and ends at once. It keeps a
// cooldown of its own besides those of the skills it casts.
#include <vector>

#include "battle/skills/BaseSkill.h"
#include "engine/Ref.h"

namespace Framework::Skills {

class ChanceCompositeSkill : public BaseSkill {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;

private:
    std::vector<engine::Ref<BaseSkill>> _skills;
    std::vector<float> _chances;
};

}  // namespace Framework::Skills
