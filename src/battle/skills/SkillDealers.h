#pragma once
// Where talents and items find the damage dealer of a unit's skill: the first dealer on the skill's
// object or below it.
namespace Framework::Character {
class Actor;
}
namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Skills {

class BaseSkill;

class SkillDealers {
public:
    static Damage::DamageDealer* FirstDealer(BaseSkill* skill, bool includeInactive);
    // The dealer of the unit's basic attack (skill -1), among active objects; none without one.
    static Damage::DamageDealer* BasicAttackDealer(Character::Actor* actor);
    static Damage::DamageDealer* DealerOfSkill(Character::Actor* actor, int skillId);
};

}  // namespace Framework::Skills
