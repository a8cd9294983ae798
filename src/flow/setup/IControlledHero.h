#pragma once
// IControlledHero: the battle controller as the status display sees it: the hero the player steers.
namespace engine {
class GameObject;
}

class IControlledHero {
public:
    virtual ~IControlledHero() = default;
    // The hero the player steers, or none.
    virtual engine::GameObject* PlayerMain() const = 0;
};
