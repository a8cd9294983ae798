/*
 * Instantiates the template unrotated in Awake and keeps a reference for Spawned(); without a
 * template nothing is made.
 */
#include "framework/util/behaviours/SpawnOnAwake.h"

#include "engine/Engine.h"

namespace Framework::Util {

void SpawnOnAwake::Awake() {
    if (!_prefab) return;
    spawned_ = gameObject()->engine().Instantiate(_prefab.Get(), _position, engine::Quaternion::Identity());
}

}  // namespace Framework::Util

ENGINE_COMPONENT(Framework::Util::SpawnOnAwake);
