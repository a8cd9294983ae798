/*
 * Runs two endless tweens, one on the graphic's height and one on the shadow's scale, from rest
 * values captured in Awake. Their ids are kept so that a restart or a disable can end them, with 0
 * meaning none is running.
 */
#include "framework/util/behaviours/AutoFloating.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Framework::Util {

void AutoFloating::Awake() {
    if (_graphic) _defaultPos = _graphic->localPosition();
    if (_shadow) _defaultScale = _shadow->localScale();
}

void AutoFloating::StartFloating() {
    // Old tweens end before the rest pose is restored; otherwise a second start would leave two
    // tweens driving the same transform.
    Stop();
    engine::Tweens& tweens = gameObject()->engine().Module<engine::Tweens>();
    if (engine::Transform* g = _graphic.Get()) {
        g->SetLocalPosition(_defaultPos);
        graphicTween_ = tweens.LocalMoveYTo(g, _targetY, 1).Forever(engine::LoopMode::PingPong).id();
    }
    if (engine::Transform* s = _shadow.Get()) {
        s->SetLocalScale(_defaultScale);
        // The target is relative to the rest scale: a shadow at 1 swings between 1 and 1.2 on each
        // axis.
        shadowTween_ = tweens.ScaleTo(s, _defaultScale + engine::Vector3{0.2f, 0.2f, 0.2f}, 1)
                           .Forever(engine::LoopMode::PingPong)
                           .id();
    }
}

void AutoFloating::Stop() {
    engine::Tweens& tweens = gameObject()->engine().Module<engine::Tweens>();
    if (graphicTween_) tweens.Kill(graphicTween_);
    if (shadowTween_) tweens.Kill(shadowTween_);
    graphicTween_ = shadowTween_ = 0;
}

// The tweens it started go with it.
void AutoFloating::OnDisable() {
    Stop();
}

}  // namespace Framework::Util

ENGINE_COMPONENT(Framework::Util::AutoFloating);
ENGINE_METHOD(Framework::Util::AutoFloating, StartFloating);
