/*
 * Asks the engine's scene manager to load the scene named in a serialized field when the component
 * starts; an empty name is logged as an error and loads nothing.
 */
#include "engine/LoadSceneOnStart.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/SceneManager.h"

namespace engine {

void LoadSceneOnStart::Fields(FieldVisitor& f) {
    f("scene", scene);
}

void LoadSceneOnStart::Start() {
    if (scene.empty()) {
        Log::Error("{}: no scene to load", gameObject()->name());
        return;
    }
    gameObject()->engine().scenes().LoadScene(scene);
}

}  // namespace engine

ENGINE_COMPONENT(engine::LoadSceneOnStart);
