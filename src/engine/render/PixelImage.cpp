/*
 * Decodes an image file through SDL into tightly packed RGBA bytes, which the pixel lookup then
 * indexes by row and column and returns as floats from 0 to 1.
 */
#include "engine/render/PixelImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {

std::optional<PixelImage> PixelImage::Load(const std::string& path, std::string* error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        if (error) *error = "cannot read '" + path + "': " + IMG_GetError();
        return std::nullopt;
    }
    // RGBA32 names a byte order, not a packed integer, so red comes first in memory on any
    // endianness, as Pixel expects.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) {
        if (error) *error = "cannot convert '" + path + "': " + SDL_GetError();
        return std::nullopt;
    }
    PixelImage img;
    img.width = s->w;
    img.height = s->h;
    img.rgba.resize(static_cast<size_t>(s->w) * static_cast<size_t>(s->h) * 4);
    SDL_LockSurface(s);
    // Rows are copied singly because the surface's pitch may exceed width * 4, while rgba holds no
    // padding.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(
            img.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(s->w) * 4,
            static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch),
            static_cast<size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return img;
}

Color PixelImage::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    // At width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const uint8_t* p =
        rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace engine
