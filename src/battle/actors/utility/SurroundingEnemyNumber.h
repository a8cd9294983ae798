#pragma once
// Raw score: the number of enemies in the unit's sight within the squared radius (3D distance between
// the two units' positions), divided by 100.
#include "battle/actors/utility/ContextualScorer.h"

namespace Framework::UAI {

class SurroundingEnemyNumber : public UtilityAI::ContextualScorer {
public:
    float RawScore(UtilityAI::IContext& context) override;
    void Fields(engine::FieldVisitor& f) override;

private:
    float _sqrRadius = 0;
};

}  // namespace Framework::UAI
