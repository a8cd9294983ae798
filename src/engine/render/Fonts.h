#pragma once
// The engine's one font (DejaVu Sans) at any pixel size: text measurement for layout, and the
// opened fonts the renderer draws with. Works without a display. When the font file cannot be
// opened, measurements fall back to an estimate and the error is logged once.
#include <memory>
#include <string>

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

    // Rounded pixel size a text of this size is drawn at.
    static int PixelSize(float size);

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
