#pragma once
// The motions of the hero, item and workshop screens: kPopMotion for their small dialogs (a pop from 0.6
// of their size in 0.25 s, easing out with a slight overshoot, and back the same way), kRiseMotion for
// their full screens (the body rises from below in 0.5 s and drops away in 0.25 s).
#include "ui/kit/Screen.h"

namespace ravude::meta {

inline constexpr ravude::ui::ScreenMotion kPopMotion = {.openFrom = 0.6f,
                                                        .openSeconds = 0.25f,
                                                        .openEase = engine::Ease::OutBack,
                                                        .closeTo = 0.6f,
                                                        .closeSeconds = 0.25f,
                                                        .closeEase = engine::Ease::InBack};

inline constexpr ravude::ui::ScreenMotion kRiseMotion = {.kind = ravude::ui::ScreenMotion::SlideY,
                                                         .openSeconds = 0.5f,
                                                         .openEase = engine::Ease::OutSine,
                                                         .closeSeconds = 0.25f,
                                                         .closeEase = engine::Ease::Linear,
                                                         .shownY = -42,
                                                         .hiddenY = -1000};

}  // namespace ravude::meta
