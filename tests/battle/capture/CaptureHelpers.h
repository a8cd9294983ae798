#pragma once
// Small probes shared by the capture and trap tests: what a player would see of a unit (shown, its
// behaviour switched on, its animation) and a frame loop that stops at a condition.
#include <functional>
#include <string>

#include "../actors/BattleWorld.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"

namespace battletest {

inline engine::SkeletonAnimation* Skeleton(Actor* a) {
    engine::Transform* g = a->GraphicTransform();
    return g ? g->gameObject()->GetComponent<engine::SkeletonAnimation>() : nullptr;
}
inline std::string Playing(Actor* a) {
    engine::SkeletonAnimation* s = Skeleton(a);
    return s ? s->CurrentAnimationName() : std::string();
}
inline bool Shown(Actor* a) {
    engine::SkeletonAnimation* s = Skeleton(a);
    return s && s->rendererEnabled();
}
// The unit's own behaviour runs: not parked in its empty state, skills free, body collider on.
inline bool SwitchedOn(Actor* a) {
    return !a->IsInEmptyState() && !a->SkillEngine()->IsLocked() &&
           a->gameObject()->GetInterface<engine::Collider2D>()->enabled();
}
inline bool LosOn(Actor* a) {
    engine::Transform* los = a->CachedTransform()->Find("LOS");
    return los && los->gameObject()->GetInterface<engine::Collider2D>()->enabled();
}
// Steps frames until the condition holds (checked after each frame); false when it never did.
inline bool RunUntil(BattleWorld& bw, const std::function<bool()>& done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
        bw.Frame();
        if (done()) return true;
    }
    return false;
}
// Frames stepped until the condition holds, -1 when it never did.
inline int FramesUntil(BattleWorld& bw, const std::function<bool()>& done, int maxFrames = 600) {
    for (int i = 1; i <= maxFrames; ++i) {
        bw.Frame();
        if (done()) return i;
    }
    return -1;
}

}  // namespace battletest
