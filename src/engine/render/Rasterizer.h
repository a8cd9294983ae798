#pragma once
// Draws a DrawFrame with an SDL renderer (a window's or a software one on a surface). Text textures
// are cached per renderer (by pixel size and text, drawn white and tinted), and dropped when unused
// for a while. Internal to the renderer.
#include <memory>

#include "engine/render/DrawCollector.h"

struct SDL_Renderer;

namespace engine {

class Fonts;

class Rasterizer {
public:
    Rasterizer(SDL_Renderer* renderer, Fonts& fonts);
    ~Rasterizer();
    Rasterizer(const Rasterizer&) = delete;
    Rasterizer& operator=(const Rasterizer&) = delete;

    // Clears to the frame's background and draws its items (the frame's size is the target's).
    void Draw(const DrawFrame& frame);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
