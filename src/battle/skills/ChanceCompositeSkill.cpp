#include "battle/skills/ChanceCompositeSkill.h"

#include "engine/Reflection.h"
#include "framework/util/MathUtils.h"

namespace Framework::Skills {

void ChanceCompositeSkill::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_skills", _skills);
    f("_chances", _chances);
}

void ChanceCompositeSkill::OnCasting() {
    // The base hook is empty and deliberately not called: this kind only dispatches.
    int index = BrackwynGames::Util::MathUtils::RandomCollectionIndexByChance(_chances);
    if (index >= 0 && index < static_cast<int>(_skills.size()))
        if (BaseSkill* skill = _skills[static_cast<size_t>(index)].Get()) skill->Cast();
    SetIsExecuting(false);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::ChanceCompositeSkill);
