/*
 * Averages the health of the allies in sight and gives the full score or 0, with nothing in
 * between.
 */
#include "battle/skills/LowHealthTeamate.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/TargetFinder.h"
#include "engine/Reflection.h"

namespace Framework::Skills {

void LowHealthTeamate::Fields(engine::FieldVisitor& f) {
    BaseSkillScore::Fields(f);
    f("_targetFinder", _targetFinder);
    f("_healthThreshold", _healthThreshold);
}

float LowHealthTeamate::GetScore() const {
    Character::TargetFinder* finder = _targetFinder.Get();
    if (!finder) return 0;
    const auto& allies = finder->InSightAllies();
    // Leaving here avoids a division by zero and keeps a lone unit from counting as a hurt team.
    if (allies.empty()) return 0;
    // Allies gone or without a health part add nothing but still count in the average.
    float sum = 0;
    for (const auto& ally : allies)
        if (ally)
            if (Character::IHealth* health = ally->Health()) sum += health->CurrentHealthPercentage();
    // Allies at 40 and 60 average 50; a third one already gone makes it 100 / 3, about 33.
    float average = sum / static_cast<float>(allies.size());
    return average <= _healthThreshold ? _score : 0.0f;
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::LowHealthTeamate);
