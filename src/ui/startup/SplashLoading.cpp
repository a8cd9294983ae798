/*
 * Hands over to the next scene from Start and keeps no state.
 */
#include "ui/startup/SplashLoading.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/SceneManager.h"

void SplashLoading::Start() {
    gameObject()->engine().scenes().LoadScene("LoadingFirst");
}

ENGINE_COMPONENT(SplashLoading);
