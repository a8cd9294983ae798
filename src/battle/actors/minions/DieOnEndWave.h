#pragma once
// Kills its unit when a wave ends: while enabled it hears "endwave" and sets its health part's current
// health to 0, so the unit dies through the ordinary health path.
#include "battle/actors/BattleEvents.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Framework::Character {

class IHealth;

class DieOnEndWave : public engine::Behaviour {
public:
    void OnEndWave(const BattleEvents::HeroList* heroes);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<IHealth> _health;
};

}  // namespace Framework::Character
