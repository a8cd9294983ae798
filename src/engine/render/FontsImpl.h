#pragma once
// The SDL_ttf side of Fonts, shared with the rasterizer (included by render .cpp files only).
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Fonts.h"

namespace engine {

struct Fonts::Impl {
    std::string file;
    std::string script;
    unsigned generation = 1;
    bool initialised = false;  // TTF_Init succeeded (and TTF_Quit is owed)
    bool failed = false;       // the font cannot be opened: estimates only
    std::map<int, TTF_Font*> fonts;
    std::map<int, TTF_Font*> fallbacks;             // DejaVu Sans, while the face is another font
    std::unordered_map<std::string, float> widths;  // "<px>:<text>"

    ~Impl();
    void CloseAll();
    // The font at the pixel size; none when the font cannot be opened.
    TTF_Font* Font(int pixels);
    // DejaVu Sans at the pixel size when the face is another font (for the characters the face lacks:
    // a symbol of a template, a Latin name); none otherwise.
    TTF_Font* Fallback(int pixels);

    // The text cut into runs of one font each: the face's, and the fallback's for the characters only
    // it has (a mark stays with the letter before it).
    struct Run {
        TTF_Font* font;
        std::string text;
    };
    std::vector<Run> Runs(const std::string& text, int pixels);
};

}  // namespace engine
