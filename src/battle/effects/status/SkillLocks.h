#pragma once
// The skill switches several statuses share: lock or keep out of the AI's choice every active skill but
// the basic attack.
namespace Framework::Character {
class Actor;
}

namespace Framework::Status {

struct SkillLocks {
    static void SetActiveSkillsLocked(Character::Actor& actor, bool locked);
    static void SetActiveSkillsIgnored(Character::Actor& actor, bool ignored);
    // Pauses or resumes the cooldown timer of every active skill that is cooling down.
    static void SetCooldownTimersRunning(Character::Actor& actor, bool running);
    // The unit carries a live Silence.
    static bool IsSilenced(const Character::Actor& actor);
};

}  // namespace Framework::Status
