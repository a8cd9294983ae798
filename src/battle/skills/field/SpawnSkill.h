#pragma once
// A monster skill that, by the chance of one candidate picked at random, spawns that candidate a set
// number of times at random points of an area (the caster's movement bound when global); optionally the
// second spawn of a cast lands on an enemy within 10 units of the caster. The spawns are not tracked.
#include <vector>

#include "battle/skills/BaseSkill.h"
#include "framework/util/Bound2D.h"
#include "framework/util/behaviours/ChanceData.h"

namespace Framework::Skills {

class SpawnSkill : public BaseSkill {
public:
    static constexpr float FORCED_SPAWN_RADIUS = 10;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;

private:
    std::vector<Util::ChanceData> _templates;
    bool _forceHeroPosition = false;
    int _targetNumber = 1;
    bool _global = false;
    BrackwynGames::Util::Bound2D _bound;
};

}  // namespace Framework::Skills
