#pragma once
// LoadingFlashController: the door transition. Kind 0 (the template "SelectMap/LoadingFlash" screens
// create) closes its door panels and loads the campaign map "SelectMap" 0.5 s later; kind 2 does the same
// for the hub map "MapExtension"; kind 1, placed in those scenes, slides the panels open and then removes
// itself. This road does not pass "Loading", so nothing is saved on the way.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

class LoadingFlashController : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "SelectMap/LoadingFlash";
    static constexpr float kLoadDelay = 0.5f;
    static constexpr float kCloseTime = 0.4f;
    static constexpr float kOpenTime = 0.5f;
    static constexpr float kOpenDistance = 2000.0f;

    int type = 0;
    std::vector<engine::Ref<engine::GameObject>> Wall;

    // Creates the kind-0 template under parent (the caller's middle anchor) and lets it run.
    static LoadingFlashController* ToSelectMap(engine::GameObject* parent);

    void Move();
    void LoadSceneSelectMap();
    void LoadSceneMapExtension();

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Start() override;
};
