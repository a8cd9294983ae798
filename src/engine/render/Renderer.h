#pragma once
// Draws the frame with SDL2. Windowed engines (EngineOptions::headless false): opens a window of the
// screen size when made, draws and presents every frame in Render(), and feeds the window's events to
// Input (keys by name: "a", "space", "escape", "left", "return", ...; the mouse as pointer 0 in canvas
// pixels, y up), typed text to TextInput; closing the window quits the engine. Headless engines open
// nothing and draw only when asked for a screenshot. What is drawn: see DrawCollector.
//
// DrawItem conventions kept here: a rect's rotation (degrees, counter-clockwise) turns it about its
// centre, outlines included; a text's anchor is the vertical middle of its block of lines, at its left
// edge, centre or right edge by alignment; line and outline thickness are in pixels.
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/render/DrawCollector.h"

namespace engine {

class Renderer : public EngineModule {
public:
    explicit Renderer(Engine& engine);
    ~Renderer() override;
    static Renderer& Get() { return Engine::Current().Module<Renderer>(); }

    // Renders the current frame offscreen and writes it as a PNG of the screen size (folders are
    // made as needed); false, with lastError(), when it cannot.
    bool SaveScreenshot(const std::string& path);
    // Draws the current frame offscreen with the software renderer, as a screenshot does, without
    // writing it (what a frame costs to draw); false, with lastError(), when it cannot. The offscreen
    // surface and its picture textures are kept for the next call.
    bool DrawOffscreen();
    const std::string& lastError() const { return lastError_; }
    bool windowOpen() const;
    // The debug overlay (unit names and animations over the figures); F3 switches it in a window.
    bool debugOverlay() const { return debugOverlay_; }
    void SetDebugOverlay(bool on) { debugOverlay_ = on; }
    // Whether the engine's renderer shows the debug overlay (false without a renderer).
    static bool DebugOverlayOf(const Engine& engine);
    // What the current frame shows, as draw items.
    DrawFrame Collect();

    void Render() override;

private:
    void PumpEvents();
    void PrepareWindowRasterizer();
    struct Window;
    struct Offscreen;
    bool PrepareOffscreen();
    Engine& engine_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Offscreen> offscreen_;
    std::string lastError_;
    bool debugOverlay_ = false;
    // What the drawn frames are gathered with, and into, kept from frame to frame.
    DrawCollector collector_;
    DrawFrame frame_;
    void CollectFrame();
};

}  // namespace engine
