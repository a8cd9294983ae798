#pragma once
// Emotion bubbles over a unit: surprise or amazement when a skill-2 hit from an enemy in sight reaches
// it, wariness when a lone enemy is about to fall, joy when a hero is about to fall, anger or sadness
// when a status lands on it. The six bubble templates are warmed in the pool (5 each) when the object
// is created, so a burst of hits spawns without loading; the handlers stay from creation to
// destruction, and every handler first checks that the notification names this unit.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}
namespace Framework::Status {
class BaseStatus;
}

namespace Framework::Character {

class Actor;

class Emotion : public engine::Behaviour {
public:
    static constexpr int WarmCount = 5;

    void OnHit(Actor* attacker, int defenderId, int skillId);
    void OnKilledBy(Actor* killed, Actor* killer, int skillId);
    void OnAddStatus(engine::GameObject* object, Status::BaseStatus* status);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Spawns the bubble over the unit's head, as a child of the unit; nothing when the template is absent.
    void Show(engine::GameObject* bubble);

    engine::Ref<Actor> _actor;
};

}  // namespace Framework::Character
