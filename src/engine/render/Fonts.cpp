#include "engine/render/Fonts.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/render/FontsImpl.h"

#ifndef RAVUDE_FONT_FILE
#define RAVUDE_FONT_FILE "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif

namespace engine {

namespace {
size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

Fonts::Impl::~Impl() {
    for (auto& [px, f] : fonts) TTF_CloseFont(f);
    fonts.clear();
    if (initialised) TTF_Quit();
}

TTF_Font* Fonts::Impl::Font(int pixels) {
    if (failed) return nullptr;
    auto it = fonts.find(pixels);
    if (it != fonts.end()) return it->second;
    if (!initialised) {
        if (TTF_Init() != 0) {
            Log::Error("fonts: cannot start SDL_ttf: {}", TTF_GetError());
            failed = true;
            return nullptr;
        }
        initialised = true;
    }
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixels);
    if (!f) {
        Log::Error("fonts: cannot open '{}': {}", file, TTF_GetError());
        failed = true;
        return nullptr;
    }
    fonts[pixels] = f;
    return f;
}

Fonts::Fonts(Engine&) : impl_(std::make_unique<Impl>()) {
    impl_->file = RAVUDE_FONT_FILE;
}
Fonts::~Fonts() = default;

int Fonts::PixelSize(float size) {
    int px = static_cast<int>(std::lround(size));
    return px < 1 ? 1 : (px > 512 ? 512 : px);
}

bool Fonts::available() {
    return impl_->Font(PixelSize(16)) != nullptr;
}

float Fonts::Width(const std::string& text, float size) {
    if (text.empty()) return 0;
    int px = PixelSize(size);
    std::string key = std::to_string(px) + ":" + text;
    auto it = impl_->widths.find(key);
    if (it != impl_->widths.end()) return it->second * size / static_cast<float>(px);
    float w = 0;
    TTF_Font* f = impl_->Font(px);
    int tw = 0, th = 0;
    if (f && TTF_SizeUTF8(f, text.c_str(), &tw, &th) == 0)
        w = static_cast<float>(tw);
    else
        w = 0.6f * static_cast<float>(px) * static_cast<float>(CodePoints(text));
    if (impl_->widths.size() > 8192) impl_->widths.clear();
    impl_->widths.emplace(std::move(key), w);
    return w * size / static_cast<float>(px);
}

float Fonts::LineHeight(float size) {
    int px = PixelSize(size);
    TTF_Font* f = impl_->Font(px);
    float h = f ? static_cast<float>(TTF_FontLineSkip(f)) : 1.17f * static_cast<float>(px);
    return h * size / static_cast<float>(px);
}

}  // namespace engine
