#pragma once
// Zombie: an undying shell until the wave ends. The unit cannot be hurt, hit, targeted or given more
// statuses and is drawn black; when the wave ends while the status runs, the shell falls (health 0).
#include "battle/actors/BattleEvents.h"
#include "battle/effects/status/ActorStatus.h"

namespace Framework::Status {

class Zombie : public ActorStatus {
public:
    void OnEndWave(const Character::BattleEvents::HeroList* heroes);

protected:
    void EngineEnable() override;
    void EngineDisable() override;
    void OnBegin(Character::Actor& actor) override;
    void OnTick(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;

private:
    static void Restore(Character::Actor& actor);
};

}  // namespace Framework::Status
