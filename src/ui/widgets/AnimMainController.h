#pragma once
// AnimMainController: the main menu's looping animation. 2 s after it starts, and then every 5 s, its
// skeleton plays "move" once; whenever an animation completes, the looping "normal" takes over.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/ui/SkeletonGraphic.h"

class AnimMainController : public engine::Behaviour {
public:
    static constexpr float kFirstMove = 2, kEvery = 5;

    engine::Ref<engine::SkeletonGraphic> skeleton;

    void Fields(engine::FieldVisitor& f) override { f("skeleton", skeleton); }
    void Start() override;
    void OnDestroy() override;

private:
    void MoveAfter(float delay);
};
