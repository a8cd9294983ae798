#pragma once
// The engine's font at any pixel size: text measurement for layout, and the opened fonts the renderer
// draws with. Works without a display. The face is DejaVu Sans unless another is set (a language whose
// script DejaVu lacks sets its own, see SetFace). When the set face cannot be opened, DejaVu Sans takes
// its place; when no font can be opened, measurements fall back to an estimate and the error is logged
// once.
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Math.h"

namespace engine {

class Fonts : public EngineModule {
public:
    explicit Fonts(Engine& engine);
    ~Fonts() override;
    static Fonts& Get() { return Engine::Current().Module<Fonts>(); }

    // Width of one line of UTF-8 text at the size (pixels); a newline is measured as nothing.
    float Width(const std::string& text, float size);
    // Distance between the baselines of two lines at the size.
    float LineHeight(float size);
    bool available();

    // Draws and measures with this font file from now on (empty: DejaVu Sans); characters it has no
    // glyph for are drawn with DejaVu Sans. `script` is the ISO 15924 code its shaping assumes ("Thai";
    // empty: guessed from the text).
    void SetFace(const std::string& file, const std::string& script = {});
    // Fonts tried, in order, for the characters neither the face nor DejaVu Sans has: a name written in
    // its own script (the language list's "한국어") shows whichever language is in use.
    struct Face {
        std::string file;
        std::string script;
    };
    void SetExtraFaces(std::vector<Face> faces);
    // The font file in use.
    const std::string& face() const;
    // Counts the changes of face; what was measured or drawn at an older count is stale.
    unsigned generation() const;
    static const char* DefaultFace();
    // The characters of the UTF-8 text that would be drawn as boxes: neither the face in use nor DejaVu
    // Sans (which draws what another face lacks) has a glyph for them. Each once, in order; line breaks
    // and other controls are not asked for. Empty when no font can be opened.
    std::u32string MissingGlyphs(const std::string& text);

    // Rounded pixel size a text of this size is drawn at.
    static int PixelSize(float size);

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
