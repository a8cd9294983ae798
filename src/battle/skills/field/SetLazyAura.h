#pragma once
// A boss stage's switch for the boss's status-shield skill: when created it finds the boss (tag "Boss")
// within 20 units among the colliders of the boss mask, and the stage's events turn the shield on and
// off through SetActiveAura. Without a boss nearby the switch does nothing.
#include <array>
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Collider2D;
}

namespace Framework::Skills {

class BaseSkill;

class SetLazyAura : public engine::Behaviour {
public:
    static constexpr float SEARCH_RADIUS = 20;
    // The shield skill found: the boss's StatusShield (on it or below it).
    BaseSkill* StatusShield() const { return _statusShield.Get(); }
    void SetActiveAura(bool active);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;

private:
    int32_t _bossMask = 0;
    std::array<engine::Collider2D*, 2> _bossCol{};
    engine::Ref<BaseSkill> _statusShield;
};

}  // namespace Framework::Skills
