#pragma once
// HeroLoadout: what the hero stat calculator computed for one hero, put on its actor. Every battle
// controller computes a hero with SetDataRavudeGamePlay::SetDataInfo and then calls Apply before the next
// hero: the twenty-one attribute base values (the calculator's percents divided into multipliers),
// the hero's full health, and then its skill levels and its red item and artifact.
//
// The campaign's mapping is the default; a mode that tunes its heroes says how in a HeroTuning (the
// arena triples armour, adds to the anti-magic and takes from the damage received; some modes take the
// calculator's hurt chance and leave the melee and range reductions to the template).
#include <optional>

namespace Framework::Character {
class Actor;
}
class SetDataRavudeGamePlay;

struct HeroTuning {
    float armorScale = 1;      // times the computed armour
    float antiMagicBonus = 0;  // added to the anti-magic fraction before it is held below 1
    float receiveOffset = 0;   // added to the damage-received multiplier
    // The hurt chance written; none: the calculator's hurt percent as a fraction.
    std::optional<float> hurtChance = 0.3f;
    // The melee and range damage-received multipliers are written (else the template's stay).
    bool rangeReductions = true;
};

namespace HeroLoadout {

// The anti-magic a hero gets: its fraction plus the mode's bonus, never below 0 nor wholly immune.
inline constexpr float kMaxAntiMagic = 0.99f;

// Writes the attributes of the hero the calculator has just computed (its stat row must be set) and
// fills the actor's health. False, with nothing written, when the actor has no attribute group or the
// calculator holds no stat row.
bool Apply(Framework::Character::Actor& actor, const SetDataRavudeGamePlay& computed,
           const HeroTuning& tuning = {});
// The hero's skill levels from its record (a skill not learnt is locked); the companion dragon knows all
// of its own at one fixed level.
void ApplySkillLevels(Framework::Character::Actor& actor, const SetDataRavudeGamePlay& computed,
                      bool companion);
// Puts the look the calculator chose (its idChangeSkin: the worn special skin, else the quality's) on the
// hero's skeleton.
void ApplySkin(Framework::Character::Actor& actor, const SetDataRavudeGamePlay& computed);
// The hero's red item (none for a negative id) and, when it wears one, its artifact at its level.
void GiveItems(Framework::Character::Actor& actor, const SetDataRavudeGamePlay& computed);

}  // namespace HeroLoadout
