#pragma once
// The on-hit effect that puts a status on the defender of every landed hit (its chance permitting):
// credited to the attacker's object (its own object without attacker), source id its own object's id,
// so one effect stacks, refreshes and overrides as one source on each defender.
#include "battle/effects/BaseDamageEffect.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace Framework::Damage {

class StatusDamageEffect : public BaseDamageEffect {
public:
    static constexpr int PoolWarmCount = 6;

    engine::GameObject* StatusPrefab() const { return _statusPrefab.Get(); }
    void SetStatusPrefab(engine::GameObject* prefab) { _statusPrefab = prefab; }

    void Apply(Character::Actor* attacker, Character::Actor* defender) override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::GameObject> _statusPrefab;
    bool _forced = false;
};

}  // namespace Framework::Damage
