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
    std::map<int, TTF_Font*> fallbacks;                      // DejaVu Sans, while the face is another font
    std::vector<Face> extras;                                // tried last, for what neither of those has
    std::map<std::pair<size_t, int>, TTF_Font*> extraFonts;  // (extra, pixels); none: cannot be opened
    std::unordered_map<std::string, float> widths;           // "<px>:<text>"

    ~Impl();
    void CloseAll();
    // The font at the pixel size; none when the font cannot be opened.
    TTF_Font* Font(int pixels);
    // DejaVu Sans at the pixel size when the face is another font (for the characters the face lacks:
    // a symbol of a template, a Latin name); none otherwise.
    TTF_Font* Fallback(int pixels);
    // The fonts a character is looked for in, in order: the face, DejaVu Sans, the extra faces.
    std::vector<TTF_Font*> Candidates(int pixels);

    // The text cut into runs of one font each: each character in the first candidate that has it (the
    // face when none has), a mark with the letter before it.
    struct Run {
        TTF_Font* font;
        std::string text;
    };
    std::vector<Run> Runs(const std::string& text, int pixels);
};

}  // namespace engine
