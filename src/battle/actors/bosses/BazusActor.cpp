/*
 * Keeps the flags through which the summoning skill steers the rotation, and lists them as fields.
 */
#include "battle/actors/bosses/BazusActor.h"

#include "engine/Reflection.h"

namespace Framework::Character {

void BazusActor::Fields(engine::FieldVisitor& f) {
    RotationBossActor::Fields(f);
    f("IsInSkill4", IsInSkill4);
    f("WaitForCastingSkill2", WaitForCastingSkill2);
    f("Vulnerable", Vulnerable);
}

// Reading the flag spends it, so one summon's end gives the rotation one true answer.
bool BazusActor::TakeSummonEnded() {
    if (!WaitForCastingSkill2) return false;
    WaitForCastingSkill2 = false;
    return true;
}

void BazusActor::ClearFlags() {
    IsInSkill4 = false;
    WaitForCastingSkill2 = false;
    Vulnerable = false;
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::BazusActor);
