#pragma once
// Draws a DrawFrame with an SDL renderer (a window's or a software one on a surface). Text textures
// are cached per renderer (by pixel size and text, drawn white and tinted), and dropped when unused
// for a while. Pictures come from the picture book: each icon is rasterized once a size step, white, and
// tinted when drawn; without a book, or for a name it lacks, a picture draws as a placeholder tile.
// Internal to the renderer.
#include <memory>

#include "engine/render/DrawCollector.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Fonts;
class PictureBook;

class Rasterizer {
public:
    // With a target, the surface a software renderer draws on (renderer made by
    // SDL_CreateSoftwareRenderer on it), pictures are blended straight into its pixels and the still
    // layer is kept as pixels copied back row by row, rather than through SDL's textures: the same
    // pixels, drawn several times faster. Without one (a window's renderer, which may scale), all goes
    // through SDL.
    Rasterizer(SDL_Renderer* renderer, Fonts& fonts, PictureBook* pictures = nullptr,
               SDL_Surface* target = nullptr);
    ~Rasterizer();
    Rasterizer(const Rasterizer&) = delete;
    Rasterizer& operator=(const Rasterizer&) = delete;

    // Clears to the frame's background and draws its items (the frame's size is the target's). The
    // leading items that have not changed since the last frame are drawn once into a texture and copied
    // while they stay so (the frame's items are kept to tell: `frame` is left with the items of the frame
    // before, for its memory to be filled again).
    void Draw(DrawFrame&& frame);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
