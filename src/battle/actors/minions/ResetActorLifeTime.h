#pragma once
// Puts a life-time unit's lifetime back to the value set here whenever this object is disabled, so a
// skill that lengthened or shortened one use does not carry over to the next spawn from the pool.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Framework::Character {

class LifeTimeActor;

class ResetActorLifeTime : public engine::Behaviour {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnDisable() override;

private:
    engine::Ref<LifeTimeActor> _lifeTimeActor;
    float _lifeTime = 0;
};

}  // namespace Framework::Character
