#pragma once
// The Bazus boss: a unit whose summoning skill raises IsInSkill4 while its minions live and, once they
// all fell, opens the vulnerable window and asks for skill 2 next. Its rotation reads these flags (the
// summon phase and its end) and ignores the vulnerable window.
#include "battle/actors/bosses/RotationBossActor.h"

namespace Framework::Character {

class BazusActor : public RotationBossActor {
public:
    bool IsInSkill4 = false;
    bool WaitForCastingSkill2 = false;
    bool Vulnerable = false;

    bool InSummonPhase() const override { return IsInSkill4; }
    bool TakeSummonEnded() override;

    void Fields(engine::FieldVisitor& f) override;

protected:
    void ClearFlags() override;
};

}  // namespace Framework::Character
