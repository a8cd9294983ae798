#pragma once
// The motion every event screen's board shares: it grows in from a little smaller with an overshoot and
// shrinks back as it closes.
#include "ui/kit/Screen.h"

namespace events {

inline constexpr ravude::ui::ScreenMotion kEventScreenMotion{.openFrom = 0.85f,
                                                             .openSeconds = 0.25f,
                                                             .openEase = engine::Ease::OutBack,
                                                             .closeTo = 0.85f,
                                                             .closeSeconds = 0.2f,
                                                             .closeEase = engine::Ease::InBack};

}  // namespace events
