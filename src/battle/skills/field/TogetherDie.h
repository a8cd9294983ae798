#pragma once
// Links other units to this unit's fate: when its own unit dies, every linked unit dies with it (even an
// invincible one); in two-way mode, when every linked unit has died, its own unit dies too. A pooled unit
// that goes back to its pool forgets its links, so its next life starts unlinked.
#include <set>

#include "battle/actors/ActorList.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Framework::Character {
class Actor;
}

namespace Framework::Skills {

class TogetherDie : public engine::Behaviour {
public:
    const Character::ActorList& LinkedActors() const { return _linkedActors; }
    bool TwoWay() const { return _twoWay; }
    void AddLinkedActor(Character::Actor* actor);
    void Initialize() {}
    void OnHealthZero(int objectId);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool _twoWay = false;
    Character::ActorList _linkedActors;
    engine::Ref<Character::Actor> _actor;
    std::set<int> _ids;
};

}  // namespace Framework::Skills
