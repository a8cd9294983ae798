#pragma once
// The head of a head-and-legs monster: after a set time its legs run back to it; once all have arrived a
// new unit rises at the head with the stored attributes, its health base value divided by the number of
// legs that made it back, and head and legs die. Losing every leg at any point kills the head.
// RebirthMinion is the leg's side: its master and the leg itself.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Framework::Attributes {
class AttributeGroup;
}
namespace Framework::Character {
class Actor;
}

namespace Framework::Skills {

class RebirthMaster;

class RebirthMinion : public engine::Behaviour {
public:
    engine::Ref<Skills::RebirthMaster> RebirthMaster;
    engine::Ref<Character::Actor> Minion;
};

class RebirthMaster : public engine::Behaviour {
public:
    Attributes::AttributeGroup* AttributeGroup() const;
    void SetAttributeGroup(Attributes::AttributeGroup* group);
    void AddMinion(RebirthMinion* minion);
    // Calls the listed legs back to the head.
    void Rebirth();
    const std::vector<engine::Ref<RebirthMinion>>& Minions() const { return _rebirthMinions; }
    bool Ritual() const { return _ritual; }
    void OnHealthZero(int objectId);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

private:
    engine::Ref<engine::GameObject> _rebirthTemplate;
    float _duration = 0;
    engine::Ref<Character::Actor> _actor;
    float _timer = 0;
    bool _ritual = false;
    std::vector<engine::Ref<RebirthMinion>> _rebirthMinions;
    engine::Ref<Attributes::AttributeGroup> _attributeGroup;
};

}  // namespace Framework::Skills
