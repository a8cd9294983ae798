#pragma once
// HeroMapExtension: a hub figure that is not a battle actor: a skeleton-animated hero moved by its 2D
// body's velocity. PlayerMove turns a joystick direction into its heading; every frame the figure is kept
// inside the hub's strip (drawn in front when lower on the screen), faces its way and runs, or stands idle.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Rigidbody2D;
class SkeletonAnimation;
class TrackEntry;
}  // namespace engine

class HeroMapExtension : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> SkeletonPlayer;
    engine::Ref<engine::Rigidbody2D> rigi;
    float speed = 5;
    int Run = -1;       // -1 idle, 0 moving left, 1 moving right, 2 moving vertically only
    int UpandDown = 0;  // 1 up, -1 down, 0 neither

    // The hero's skeleton "SkeletonHero/<id>" with the skin of its quality ("set 1" to "set 3").
    void SetSkeletonPlayer(int idHr);
    void PlayerMove(engine::Vector2 vec);
    void checkPosMoveY(float posY);
    void StopMove() { Idle(); }
    void Idle();
    void SetPlayerRun(int id);
    void SetAnim(const std::string& name, bool loop);
    void checkUpdown(int a);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override { SetSkeletonPlayer(0); }
    void Update() override;
    void OnDestroy() override;

private:
    void AnimationComplete(engine::TrackEntry& entry);
    int listener_ = 0;
};
