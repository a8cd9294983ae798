#pragma once
// The pixels of an image file (RGBA, 8 bits a channel), for screenshot checks.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct PixelImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows from the top

    // Reads a PNG (or any format SDL2_image knows); none, with why, when it cannot.
    static std::optional<PixelImage> Load(const std::string& path, std::string* error = nullptr);

    // The pixel at column x, row y counted from the top; clear outside the image.
    Color Pixel(int x, int y) const;
    // The pixel at a screen point (origin lower left, y up).
    Color ScreenPixel(int x, int y) const { return Pixel(x, height - 1 - y); }
};

}  // namespace engine
