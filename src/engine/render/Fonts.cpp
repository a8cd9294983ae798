/*
 * Opens SDL_ttf fonts on demand, one per pixel size, and measures UTF-8 text with them. Candidates
 * lists the fonts to look in, Runs cuts a string into pieces of one font each, and Width sums the
 * pieces and caches the result. All of it shares one Impl, whose font and width maps CloseAll
 * empties before the face or the extra faces change. Font pointers obtained before such a change
 * dangle afterwards, and the raised generation is the sign of it.
 */
#include "engine/render/Fonts.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/render/FontsImpl.h"

#ifndef RAVUDE_FONT_FILE
#define RAVUDE_FONT_FILE "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif

namespace engine {

namespace {
// Reads the length from the lead byte; a stray continuation or invalid byte counts as 1, so
// callers always advance. The result is cut to what is left: a 3-byte lead with two bytes
// remaining gives 2.
size_t Utf8Length(const std::string& s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    return std::min(n, s.size() - i);
}

// The mask strips the length bits of the lead byte, then each further byte adds six bits: C3 A9
// gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
char32_t Utf8At(const std::string& s, size_t i, size_t n) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (n == 1) return c;
    char32_t cp = c & (0xFF >> (n + 1));
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return cp;
}

// Combining marks (diacritics, Thai vowels and tones above and below) are drawn on the letter before.
bool IsMark(char32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) || cp == 0x0E31 || (cp >= 0x0E34 && cp <= 0x0E3A) ||
           (cp >= 0x0E47 && cp <= 0x0E4E);
}

size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

// Failed opens are stored as null in fallbacks and extraFonts, hence the checks there. Widths go
// too, since they were measured with the closed fonts.
void Fonts::Impl::CloseAll() {
    for (auto& [px, f] : fonts) TTF_CloseFont(f);
    fonts.clear();
    for (auto& [px, f] : fallbacks)
        if (f) TTF_CloseFont(f);
    fallbacks.clear();
    for (auto& [key, f] : extraFonts)
        if (f) TTF_CloseFont(f);
    extraFonts.clear();
    widths.clear();
}

// Font is called before the open below because it starts SDL_ttf. A failed open is remembered as
// null, so the file is not tried again at this size.
TTF_Font* Fonts::Impl::Fallback(int pixels) {
    if (file == RAVUDE_FONT_FILE || !Font(pixels)) return nullptr;
    auto it = fallbacks.find(pixels);
    if (it != fallbacks.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(RAVUDE_FONT_FILE, pixels);  // none: the face draws alone
    fallbacks[pixels] = f;
    return f;
}

std::vector<TTF_Font*> Fonts::Impl::Candidates(int pixels) {
    std::vector<TTF_Font*> candidates;
    // This comes first because Font may replace `file` with the default, and the comparisons below
    // read it.
    TTF_Font* face = Font(pixels);
    if (!face) return candidates;
    candidates.push_back(face);
    if (TTF_Font* other = Fallback(pixels)) candidates.push_back(other);
    for (size_t i = 0; i < extras.size(); ++i) {
        if (extras[i].file == file || extras[i].file == RAVUDE_FONT_FILE) continue;
        // The null entry goes in before the open, so a file that fails is tried and logged once
        // per size.
        auto [it, added] = extraFonts.try_emplace({i, pixels}, nullptr);
        if (added) {
            it->second = TTF_OpenFont(extras[i].file.c_str(), pixels);
            if (!it->second)
                Log::Warning("fonts: cannot open '{}': {}", extras[i].file, TTF_GetError());
            else if (!extras[i].script.empty())
                TTF_SetFontScriptName(it->second, extras[i].script.c_str());
        }
        if (it->second) candidates.push_back(it->second);
    }
    return candidates;
}

// With a single candidate the text stays whole and no glyph is looked up. Otherwise neighbouring
// characters that resolve to the same font share a run.
std::vector<Fonts::Impl::Run> Fonts::Impl::Runs(const std::string& text, int pixels) {
    std::vector<Run> runs;
    const std::vector<TTF_Font*> candidates = Candidates(pixels);
    if (candidates.empty()) return runs;
    TTF_Font* face = candidates.front();
    if (candidates.size() == 1) {
        runs.push_back({face, text});
        return runs;
    }
    for (size_t i = 0; i < text.size();) {
        size_t n = Utf8Length(text, i);
        char32_t cp = Utf8At(text, i, n);
        TTF_Font* f = face;
        // A mark keeps its letter's font even if that font lacks it, as a split would part the
        // two. A mark that opens the text is looked up like a letter.
        if (!runs.empty() && IsMark(cp)) {
            f = runs.back().font;
        } else if (cp >= 0x20 && !TTF_GlyphIsProvided32(face, cp)) {
            auto has = std::find_if(candidates.begin() + 1, candidates.end(),
                                    [cp](TTF_Font* c) { return TTF_GlyphIsProvided32(c, cp) != 0; });
            if (has != candidates.end()) f = *has;
        }
        if (runs.empty() || runs.back().font != f) runs.push_back({f, {}});
        runs.back().text.append(text, i, n);
        i += n;
    }
    return runs;
}

Fonts::Impl::~Impl() {
    // Fonts have to be closed while the library is still running.
    CloseAll();
    if (initialised) TTF_Quit();
}

// Once `failed` is set, each size returns null at once, until SetFace is given a different file or
// script.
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
    if (!f && file != RAVUDE_FONT_FILE) {
        Log::Error("fonts: cannot open '{}': {}; drawing with '{}'", file, TTF_GetError(), RAVUDE_FONT_FILE);
        // Fonts already open at other sizes belong to the old face, so they are closed before the
        // default takes over for good; face() then reports the default.
        CloseAll();
        file = RAVUDE_FONT_FILE;
        script.clear();
        ++generation;
        f = TTF_OpenFont(file.c_str(), pixels);
    }
    if (!f) {
        Log::Error("fonts: cannot open '{}': {}", file, TTF_GetError());
        failed = true;
        return nullptr;
    }
    if (!script.empty() && TTF_SetFontScriptName(f, script.c_str()) != 0)
        Log::Warning("fonts: no shaping for the script '{}': {}", script, TTF_GetError());
    fonts[pixels] = f;
    return f;
}

Fonts::Fonts(Engine&) : impl_(std::make_unique<Impl>()) {
    impl_->file = RAVUDE_FONT_FILE;
}
Fonts::~Fonts() = default;

const char* Fonts::DefaultFace() {
    return RAVUDE_FONT_FILE;
}

void Fonts::SetFace(const std::string& file, const std::string& script) {
    const std::string& wanted = file.empty() ? std::string(RAVUDE_FONT_FILE) : file;
    // An unchanged face returns early, keeping the open fonts and measured widths.
    if (wanted == impl_->file && script == impl_->script) return;
    impl_->CloseAll();
    impl_->file = wanted;
    impl_->script = script;
    impl_->failed = false;
    ++impl_->generation;
}

void Fonts::SetExtraFaces(std::vector<Face> faces) {
    // The keys of extraFonts are positions in `extras`, so the map must be emptied before the list
    // is replaced.
    impl_->CloseAll();
    impl_->extras = std::move(faces);
    ++impl_->generation;
}

std::u32string Fonts::MissingGlyphs(const std::string& text) {
    std::u32string missing;
    const std::vector<TTF_Font*> candidates = impl_->Candidates(PixelSize(16));
    if (candidates.empty()) return missing;
    for (size_t i = 0; i < text.size();) {
        size_t n = Utf8Length(text, i);
        char32_t cp = Utf8At(text, i, n);
        i += n;
        if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) continue;
        bool drawn = std::any_of(candidates.begin(), candidates.end(),
                                 [cp](TTF_Font* c) { return TTF_GlyphIsProvided32(c, cp) != 0; });
        if (!drawn && missing.find(cp) == std::u32string::npos) missing += cp;
    }
    return missing;
}

const std::string& Fonts::face() const {
    return impl_->file;
}

unsigned Fonts::generation() const {
    return impl_->generation;
}

// Halves round away from zero and the result stays within 1..512: 12.5 gives 13, 0 gives 1, 900
// gives 512.
int Fonts::PixelSize(float size) {
    int px = static_cast<int>(std::lround(size));
    return px < 1 ? 1 : (px > 512 ? 512 : px);
}

bool Fonts::available() {
    return impl_->Font(PixelSize(16)) != nullptr;
}

// Measures at the rounded pixel size and scales back, so sizes that round alike share a cache
// entry: at 12.4 a text 60 wide at 12 pixels gives 60 * 12.4 / 12 = 62.
float Fonts::Width(const std::string& text, float size) {
    if (text.empty()) return 0;
    int px = PixelSize(size);
    std::string key = std::to_string(px) + ":" + text;
    auto it = impl_->widths.find(key);
    if (it != impl_->widths.end()) return it->second * size / static_cast<float>(px);
    float w = 0;
    std::vector<Impl::Run> runs = impl_->Runs(text, px);
    bool measured = !runs.empty();
    for (const Impl::Run& run : runs) {
        int tw = 0, th = 0;
        if (TTF_SizeUTF8(run.font, run.text.c_str(), &tw, &th) != 0) measured = false;
        w += static_cast<float>(tw);
    }
    // One failed run discards the whole sum for the estimate: two characters at 20 pixels give 24.
    if (!measured) w = 0.6f * static_cast<float>(px) * static_cast<float>(CodePoints(text));
    // Clearing before the insert bounds the cache and keeps the new entry.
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
