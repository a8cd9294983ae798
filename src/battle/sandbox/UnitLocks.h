#pragma once
// What statuses switch on a unit, read in one go: its locks and blocks, immunities, visibility, look and
// the attributes statuses change. The status lab dumps it before, during and after each status, and
// tests compare a unit's reading before a status with its reading after.
#include <string>
#include <vector>

namespace Framework::Character {
class Actor;
}

namespace Framework::Sandbox {

struct UnitLocks {
    int team = 0;
    int layer = 0;
    bool skillsLocked = false;        // the skill scheduler starts nothing
    bool buttonSkillsLocked = false;  // one of the skills 0 to 2 is locked (silence, taunt)
    bool basicLocked = false;         // the basic attack is locked (disarm)
    bool skillsIgnored = false;       // an active skill is kept out of the AI's choice (charm)
    bool blockMovement = false;
    bool staticMovement = false;
    bool inputActive = false;
    bool inputLocked = false;
    float joystickScalar = 1;
    bool stateTransitionsLocked = false;
    bool targeting = true;  // the target finder chooses targets
    bool colliderEnabled = true;
    bool healthBarShown = true;
    bool visible = true;
    bool invincible = false;
    bool hurt = false;
    bool statusEngineLocked = false;
    bool ignoreNegativeStatus = false;
    bool immunePanic = false;
    bool immuneTaunt = false;
    bool immunePhysical = false;
    bool immuneMagic = false;
    float animationTimeScale = 1;
    float alpha = 1;
    std::string tint;  // "r,g,b,a" in hundredths
    float attack = 0;
    float damageReceiveMul = 0;
    float addSpeed = 0;
    float shield = 0;
    std::vector<std::string> statuses;  // the live statuses' kinds, oldest first

    static UnitLocks Read(const Character::Actor& actor);
    // The switches alone, without the status list: what a status must give back when it ends.
    bool SameSwitches(const UnitLocks& o) const;
    // One line per switch that differs, "name: before -> after".
    std::vector<std::string> Differences(const UnitLocks& o) const;
    std::string Json() const;
};

}  // namespace Framework::Sandbox
