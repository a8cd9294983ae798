#pragma once
// The SDL_ttf side of Fonts, shared with the rasterizer (included by render .cpp files only).
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <unordered_map>

#include "engine/render/Fonts.h"

namespace engine {

struct Fonts::Impl {
    std::string file;
    bool initialised = false;  // TTF_Init succeeded (and TTF_Quit is owed)
    bool failed = false;       // the font cannot be opened: estimates only
    std::map<int, TTF_Font*> fonts;
    std::unordered_map<std::string, float> widths;  // "<px>:<text>"

    ~Impl();
    // The font at the pixel size; none when the font cannot be opened.
    TTF_Font* Font(int pixels);
};

}  // namespace engine
