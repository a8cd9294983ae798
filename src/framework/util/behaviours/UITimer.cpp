/*
 * Restarts the countdown whenever the object is enabled, so a pooled copy begins afresh, and
 * redraws the label each frame until it despawns itself.
 */
#include "framework/util/behaviours/UITimer.h"

#include <cmath>

#include "engine/Time.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/util/Constants.h"

namespace Framework::Util {

void UITimer::OnEnable() {
    _timer = _duration;
    Show();
}

void UITimer::Update() {
    _timer -= engine::Time::deltaTime();
    Show();
    if (_timer <= 0) BrackwynGames::Pooling::PoolFactory::Despawn(gameObject());
}

void UITimer::Show() {
    if (!_text) return;
    // 2.1 seconds left shows 3.
    int seconds = _timer > 0 ? static_cast<int>(std::ceil(_timer)) : 0;
    _text->SetText(Constants::NumberText(seconds, Constants::NUMBER_STRING_RESOURCE_MAX));
}

}  // namespace Framework::Util

ENGINE_COMPONENT(Framework::Util::UITimer);
