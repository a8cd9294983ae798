#pragma once
// Shows an object exactly while its unit's health part is invincible (a shield bubble, a glow).
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}
namespace Framework::Character {
class IHealth;
}

namespace Framework::Util {

class SetActiveByInvincible : public engine::Behaviour {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::GameObject> _gameObject;
    engine::Ref<Character::IHealth> _health;  // on its object or a parent
};

}  // namespace Framework::Util
