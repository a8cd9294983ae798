#pragma once
// The stats of a monster of the Rorar encounter (the elites and the ghosts), worked out from its row of
// the monster stat table at the levels of the current campaign stage's wave row, both read through the
// battle set-up context.
namespace Framework::Attributes {
class AttributeGroup;
}

namespace Framework::Character {

struct RorarAttributeData {
    float hp = 0, atk = 0, crit = 0, critDamage = 0, armor = 0, antiMagic = 0, dodge = 0, speed = 0,
          atkSpeed = 0, timeAtk = 0, percentMove = 0;

    // The stats of monster `id` at those levels; all 0 (with an error logged) when the row is missing.
    static RorarAttributeData SetDataInfo(int id, int lvAP, int lvHP, int lvArmor);
    // The stats of monster `id` at the levels the wave row of the set-up's stage - 1 gives for its
    // difficulty (0, 1, 2; any other difficulty gives level 0).
    static RorarAttributeData ForCurrentStage(int id);
    // Writes the base values a spawned monster takes (critDamage and atkSpeed are not applied).
    void ApplyTo(Attributes::AttributeGroup& group) const;
    // The same values into the group's stored list (a template's), skipping the names it does not list.
    void ApplyToTemplate(Attributes::AttributeGroup& group) const;

private:
    template <class Set>
    void Write(Set set) const;
};

}  // namespace Framework::Character
