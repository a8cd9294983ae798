/*
 * Adds Vulnerable to the visited fields, after those of the rotation boss it builds on.
 */
#include "battle/actors/bosses/ShivaActor.h"

#include "engine/Reflection.h"

namespace Framework::Character {

void ShivaActor::Fields(engine::FieldVisitor& f) {
    RotationBossActor::Fields(f);
    f("Vulnerable", Vulnerable);
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::ShivaActor);
