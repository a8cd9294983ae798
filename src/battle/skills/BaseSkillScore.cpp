/*
 * Passes the stored score to reflection; each scorer kind supplies GetScore.
 */
#include "battle/skills/BaseSkillScore.h"

#include "engine/Reflection.h"

namespace Framework::Skills {

void BaseSkillScore::Fields(engine::FieldVisitor& f) {
    f("_score", _score);
}

}  // namespace Framework::Skills
