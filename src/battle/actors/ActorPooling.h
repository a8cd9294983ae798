#pragma once
// The pooled life of an actor: when the pool spawns the actor's object again after it died, the unit
// is reset whole (health refilled from "hp" first, then the actor's own reset). A unit returned to the
// pool alive keeps its state.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}
namespace Framework::Attributes {
class ActorAttributeUpdater;
}

namespace Framework::Character {

class Actor;

class ActorPooling : public engine::Behaviour {
public:
    void OnSpawn(engine::GameObject* spawned);
    void Reset();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<Actor> _actor;
    engine::Ref<Attributes::ActorAttributeUpdater> _attributeUpdater;
    bool _subscribed = false;
};

}  // namespace Framework::Character
