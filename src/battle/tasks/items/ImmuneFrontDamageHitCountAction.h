#pragma once
// Front-hit protection: within each refresh period, the first frontal hits on the holder (one fewer than
// the protected count) each make the holder take no damage from its next calculation. One refresh
// clock runs however often the action is applied.
#include <memory>
#include "battle/tasks/items/BaseItemAction.h"

#include "engine/Ref.h"
#include "framework/attributes/AttributeModifier.h"

namespace Framework::Items {

class ImmuneFrontDamageHitCountAction : public BaseItemAction {
public:
    void Apply(Character::Actor* actor) override;
    void Remove(Character::Actor*) override {}
    void OnHit(Character::Actor* attacker, int objectId, int skillId);
    int ProtectHitCount() const { return _protectHitCount; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool _immuneOneHit = false;
    float _refreshPeriod = 0;
    int _protectedHit = 0;
    engine::Ref<Character::Actor> _actor;
    std::shared_ptr<BrackwynGames::Attributes::AttributeModifier> _mod;
    int _protectHitCount = 0;
    bool _refreshing = false;
    float _refreshTimer = 0;
};

}  // namespace Framework::Items
