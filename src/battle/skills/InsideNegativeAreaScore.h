#pragma once
// A favour scorer: its score while its object stands inside a danger area of the scene's area registry
// (a skill that gets its caster out of harm is favoured there).
#include "battle/skills/BaseSkillScore.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
}

namespace Framework::Skills {

class InsideNegativeAreaScore : public BaseSkillScore {
public:
    float GetScore() const override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::Transform> _trans;
};

}  // namespace Framework::Skills
