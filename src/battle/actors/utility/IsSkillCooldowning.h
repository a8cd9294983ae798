#pragma once
// Raw score 0 while the unit's skill of id _id cools down, else 1 (also 1 when it has no such skill).
#include "battle/actors/utility/ContextualScorer.h"

namespace Framework::UAI {

class IsSkillCooldowning : public UtilityAI::ContextualScorer {
public:
    float RawScore(UtilityAI::IContext& context) override;
    void Fields(engine::FieldVisitor& f) override;

private:
    int _id = 0;
};

}  // namespace Framework::UAI
