/*
 * Adds scaled or unscaled frame time each update and despawns the object once the total reaches
 * _duration, clearing the counter for its next use.
 */
#include "framework/pooling/ParticleAutoDestruct.h"

#include "engine/Time.h"
#include "framework/pooling/PoolFactory.h"

namespace BrackwynGames::Pooling {

void ParticleAutoDestruct::Update() {
    _counter += _unscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    if (_counter >= _duration) {
        _counter = 0;
        PoolFactory::Despawn(gameObject());
    }
}

}  // namespace BrackwynGames::Pooling

ENGINE_COMPONENT(BrackwynGames::Pooling::ParticleAutoDestruct);
