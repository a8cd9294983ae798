/*
 * Slides door panels shut or apart and, unless the kind is 1, loads the next scene after a fixed
 * delay. Start sets the panels moving through Move and then schedules the load; the two are linked
 * only by the time constants, not by a callback. The field type picks both the direction and the
 * scene.
 */
#include "ui/startup/LoadingFlashController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/util/ResourceTemplate.h"
#include "game/profile/GameManager.h"

LoadingFlashController* LoadingFlashController::ToSelectMap(engine::GameObject* parent) {
    engine::GameObject* doors = BrackwynGames::Util::InstantiateTemplate(kTemplate, parent);
    if (!doors) return nullptr;
    engine::Transform* t = doors->transform();
    if (auto* rt = dynamic_cast<engine::RectTransform*>(t)) rt->SetAnchoredPosition({0, 0});
    return doors->GetComponent<LoadingFlashController>();
}

void LoadingFlashController::Start() {
    Move();
    if (type == 1) return;
    // The load waits 0.5 s and the closing slide takes 0.4 s, so the doors have met before the
    // scene changes. A longer kCloseTime needs a longer kLoadDelay.
    Invoke([this] { type == 2 ? LoadSceneMapExtension() : LoadSceneSelectMap(); }, kLoadDelay);
}

void LoadingFlashController::Move() {
    engine::Tweens& tweens = gameObject()->engine().Module<engine::Tweens>();
    const bool close = type == 0 || type == 2;
    engine::Ref<LoadingFlashController> self(this);
    for (size_t i = 0; i < Wall.size(); ++i) {
        engine::GameObject* panel = Wall[i].Get();
        if (!panel) continue;
        // Closed panels meet at local x 0. When opening, Wall[0] goes to 2000 and Wall[1] to
        // -2000, so a panel's place in the list decides its side.
        const float x = close ? 0.0f : (i % 2 == 0 ? kOpenDistance : -kOpenDistance);
        engine::Tween move = tweens.LocalMoveXTo(panel->transform(), x, close ? kCloseTime : kOpenTime)
                                 .Easing(engine::Ease::InOutSine);
        // Both sides take the same time, so the end of an odd panel's slide stands for the end of
        // all.
        if (!close && i % 2 == 1) {
            move.WhenDone([self] {
                if (LoadingFlashController* doors = self.Get()) engine::Destroy(doors->gameObject());
            });
        }
    }
}

void LoadingFlashController::LoadSceneSelectMap() {
    gameObject()->engine().scenes().LoadScene("SelectMap");
}

void LoadingFlashController::LoadSceneMapExtension() {
    GameManager::Get().indexPickStage = -1;
    gameObject()->engine().scenes().LoadScene("MapExtension");
}

void LoadingFlashController::Fields(engine::FieldVisitor& f) {
    f("doorType", type);  // a component's "type" key in a template names its class
    f("Wall", Wall);
}

ENGINE_COMPONENT(LoadingFlashController);
