#pragma once
// Keeps a minion on its master: late in every frame, while the minion has a master, teleports the
// minion's actor through its movement engine to the master's position.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Framework::Character {
class Actor;
class Minion;
}  // namespace Framework::Character

namespace Framework {

class SyncPositionMaster : public engine::Behaviour {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void LateUpdate() override;

private:
    engine::Ref<Character::Actor> _actor;
    engine::Ref<Character::Minion> _minion;
};

}  // namespace Framework
