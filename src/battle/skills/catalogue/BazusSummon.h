#pragma once
// The Bazus boss's summon: the boss is in its fourth skill from the cast, invincible from the summon
// event, and vulnerable and waiting for its second skill once the last minion has fallen. A cast that
// ends with no minion called (the enemy cap, or a stop before the summon event) leaves the fourth skill.
#include "battle/skills/catalogue/Summon.h"

namespace Framework::Character {
class BazusActor;
}

namespace Framework::Skills {

class BazusSummon : public Summon {
protected:
    void OnCasting() override;
    void OnExit() override;
    void OnSummon(engine::TrackEntry& entry, const engine::Event& e) override;
    void AllMinionDie() override;

private:
    engine::Ref<Character::BazusActor> _bazus;
};

}  // namespace Framework::Skills
