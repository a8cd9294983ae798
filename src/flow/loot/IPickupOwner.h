#pragma once
// IPickupOwner: the battle screen that hears of every credited pick-up (for its floating numbers and its
// dump), found on the object that carries PickupCredit; the credit does not know the screen's type.
#include <string>

namespace engine {
class Transform;
}

class IPickupOwner {
public:
    virtual ~IPickupOwner() = default;
    // A hero's collector took a drop of that tag; amount and text: what the floating number shows
    // (text 0 gold, 1 gems, 2 soul stones, -1 nothing), over `at`.
    virtual void OnPickedUp(const std::string& tag, int amount, int text, engine::Transform* at) = 0;
};
