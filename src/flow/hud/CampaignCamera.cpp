// The campaign battle's camera (members of UIGamePlayTest, kept beside its HUD code): the main camera
// carries a follow rig that keeps the view inside the current wave's room and follows the controlled
// hero there; a wave move slides the room on; shakes and the view's wave are hooks for the scene's
// animation events.
#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/camera/FollowCamera.h"
#include "flow/modes/UIGamePlayTest.h"
#include "flow/setup/SpawnEnemiesTest.h"

engine::FollowCamera* UIGamePlayTest::FollowCam() const {
    engine::Transform* cam = _cam1.Get();
    return cam ? cam->gameObject()->GetComponent<engine::FollowCamera>() : nullptr;
}

void UIGamePlayTest::FollowOnCamera(engine::Transform* target) {
    engine::FollowCamera* cam = FollowCam();
    if (!cam) return;
    cam->ClearTargets();
    // Along the lane only: the view's height already holds the whole lane.
    if (target) cam->AddTarget(target, 1, 0);
}

engine::Transform* UIGamePlayTest::CameraTarget() const {
    engine::FollowCamera* cam = FollowCam();
    engine::CameraTarget* t = cam ? cam->TargetAt(0) : nullptr;
    return t ? t->transform.Get() : nullptr;
}

void UIGamePlayTest::SetSizeCamera(float x) {
    _posx = x;
    engine::FollowCamera* cam = FollowCam();
    if (!cam) {
        // Without a follow rig the camera itself stands on the room's place.
        if (engine::Transform* t = _cam1.Get()) {
            const engine::Vector3 p = t->position();
            t->SetPosition({x, p.y, p.z});
        }
        return;
    }
    engine::CameraRoom* room = cam->RoomAt(0);
    if (!room) return;
    const float shift = x - room->center.x;
    room->center.x = x;
    // The bounds go with the room, so a hero that runs ahead of it never pulls the view past it.
    engine::CameraBounds& b = cam->bounds();
    if (b.useLeft) b.left += shift;
    if (b.useRight) b.right += shift;
}

void UIGamePlayTest::ChangeViewCameraShake(int n) {
    // The follow rig puts a shaken view back where it follows; the resting view is the room's.
    SetSizeCamera(kWaveSpacing * static_cast<float>(n));
}

void UIGamePlayTest::ShakeCamera(int idPreset) {
    if (engine::FollowCamera* cam = FollowCam()) cam->Shake(idPreset);
}

engine::Routine UIGamePlayTest::SlideCamera() {
    // The room slides one wave on over 3 s of game time; the view follows it (and the hero inside it).
    engine::FollowCamera* cam = FollowCam();
    engine::CameraRoom* room = cam ? cam->RoomAt(0) : nullptr;
    const float from = room ? room->center.x : (_cam1 ? _cam1->position().x : 0.0f);
    float t = 0;
    while (t < 3) {
        t = std::min(t + engine::Time::deltaTime(), 3.0f);
        SetSizeCamera(from + kWaveSpacing * t / 3);
        if (t >= 3) break;
        co_await engine::NextFrame{};
    }
    CompleteRunBG();
}
