#pragma once
// Gives one ally in sight an immunity to physical or to magical damage (the kind it lacks, or either at
// random) and holds that ally until the ally's health reaches zero; while an ally is held every cast
// ends at once. The caster's own fall takes the immunity back from the held ally.
#include "battle/skills/buffs/AnimatedSkill.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace Framework::Skills {

class BuffImmune : public AnimatedSkill {
public:
    Character::Actor* CurrentAlly() const { return _currentAlly.Get(); }

    void EngineEnable() override;
    void EngineDisable() override;
    // The first ally in sight (not the caster) that lacks one of the immunities, given one; none when
    // every ally has both.
    Character::Actor* FoundBuffableAlly();
    void OnHealthZero(int id);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;
    void OnExecuting() override;
    void OnExit() override;

private:
    engine::Ref<engine::GameObject> _immunePhysicsDamage;
    engine::Ref<engine::GameObject> _immuneMagicDamage;
    engine::Ref<Character::Actor> _currentAlly;
};

}  // namespace Framework::Skills
