/*
 * Provides compile-time RGBA constants with components from 0 to 1, all of them fully opaque.
 */
#pragma once
// Named colours the statuses tint their units with.
#include "engine/Math.h"

class ColorValue {
public:
    static constexpr engine::Color WHITE{1, 1, 1, 1};
    static constexpr engine::Color BLACK{0, 0, 0, 1};
    static constexpr engine::Color RED{1, 0, 0, 1};
    static constexpr engine::Color GREEN{0, 1, 0, 1};
    static constexpr engine::Color MAGENTA{1, 0, 1, 1};
    static constexpr engine::Color BLUE{0, 0, 1, 1};
    static constexpr engine::Color BLUE_LIGHT{0, 0.5f, 1, 1};
    static constexpr engine::Color CYAN{0, 1, 1, 1};
    static constexpr engine::Color ORANGE{1, 0.65f, 0, 1};
    // Differs from ORANGE only in green, 0.55 against 0.65, which moves it towards red.
    static constexpr engine::Color ORANGE_DARK{1, 0.55f, 0, 1};
};
