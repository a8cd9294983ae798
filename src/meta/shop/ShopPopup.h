#pragma once
// How the shop's popups (the purchase dialog, the event shop) come and go: a quick scale with a bounce.
#include "ui/kit/Screen.h"

namespace shop {

inline constexpr ravude::ui::ScreenMotion kPopupMotion{.openFrom = 0.8f,
                                                       .openSeconds = 0.2f,
                                                       .openEase = engine::Ease::OutBack,
                                                       .closeTo = 0.8f,
                                                       .closeSeconds = 0.15f,
                                                       .closeEase = engine::Ease::InBack};

}  // namespace shop
