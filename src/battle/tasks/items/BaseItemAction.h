#pragma once
// One reusable act of a battle item, applied to an actor by its item or by another action; Remove takes
// back what Apply did, where the kind has something to take back.
#include "engine/Component.h"

namespace Framework::Character {
class Actor;
}

namespace Framework::Items {

class BaseItemAction : public engine::Behaviour {
public:
    virtual void Apply(Character::Actor* actor) = 0;
    virtual void Remove(Character::Actor* actor) = 0;
};

}  // namespace Framework::Items
