#pragma once
// A simple follower: keeps its object beside the player's unit, on the side the unit faces away from.
// Within 1.2 of the player it glides to that spot in half a second and waits there; farther off it
// drops the glide and catches up at 3 units a second. Nothing sets Player in the game; a scene that
// uses the follower binds it.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace Framework::Character {
class Actor;
}

class PetController : public engine::Behaviour {
public:
    static constexpr float CatchUpDistance = 1.2f;
    static constexpr float GlideDuration = 0.5f;
    static constexpr float CatchUpSpeed = 3.0f;

    float isRight = 0;
    bool isMove = false;

    engine::GameObject* Player() const { return _player.Get(); }
    void SetPlayer(engine::GameObject* player);
    // Drops the glide and lets the next frame choose again.
    void ChangeIsMove();

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Vector3 RestingPoint() const;
    void CatchUpStep();

    engine::Ref<engine::GameObject> _player;
    engine::Ref<Framework::Character::Actor> _actor;
    int _tweenMove = 0;
};
