#pragma once
// A favour scorer: its score while the allies in sight of a target finder are, on average, at or below
// a share of their health (a healing skill is favoured when the team is hurt).
#include "battle/skills/BaseSkillScore.h"
#include "engine/Ref.h"

namespace Framework::Character {
class TargetFinder;
}

namespace Framework::Skills {

class LowHealthTeamate : public BaseSkillScore {
public:
    float GetScore() const override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<Character::TargetFinder> _targetFinder;
    float _healthThreshold = 0;
};

}  // namespace Framework::Skills
