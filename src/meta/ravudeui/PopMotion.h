#pragma once
// The motion of the small dialogs of the hero and workshop screens: a pop from 0.6 of their size in
// 0.25 s, easing out with a slight overshoot, and back the same way.
#include "ui/kit/Screen.h"

namespace ravude::meta {

inline constexpr ravude::ui::ScreenMotion kPopMotion = {.openFrom = 0.6f,
                                                        .openSeconds = 0.25f,
                                                        .openEase = engine::Ease::OutBack,
                                                        .closeTo = 0.6f,
                                                        .closeSeconds = 0.25f,
                                                        .closeEase = engine::Ease::InBack};

}  // namespace ravude::meta
