#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <filesystem>
#include <vector>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/Fonts.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/PictureBook.h"
#include "engine/render/Rasterizer.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiEvents.h"

namespace engine {

struct Renderer::Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Rasterizer> rasterizer;
    SDL_Surface* drawnOn = nullptr;  // the window's pixels the rasterizer writes itself, if any
    bool software = false;           // SDL's software renderer, which draws on the window's surface
    bool minimized = false;
    ~Window() {
        rasterizer.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
};

// A software renderer drawing on a surface of the screen size: needs no display. The surface's pixels
// are the engine's own memory, like the rasterizer's copy of the still layer they are restored from.
struct Renderer::Offscreen {
    std::vector<Uint32> pixels;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Rasterizer> rasterizer;
    ~Offscreen() {
        rasterizer.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

namespace {

std::string KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

Renderer::Renderer(Engine& engine) : engine_(engine) {
    engine.Module<Input>();  // input first, so the events pumped here are read next frame in order
    if (engine.options().headless) return;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        lastError_ = std::string("cannot start SDL video: ") + SDL_GetError();
        Log::Error("renderer: {}", lastError_);
        return;
    }
    // The window is drawn by SDL's software renderer, as screenshots are, unless SDL_RENDER_DRIVER
    // asks for another: the frame's items are laid out for it (pictures rasterized at the size they
    // show, still layers kept), so it draws a frame in a few milliseconds on one thread. Where no GPU
    // is there (Xvfb, a virtual machine), an OpenGL renderer would run on Mesa's llvmpipe, slower, on
    // every core, and with its compiler's 60 MB in memory. The window's pixels go to the display
    // through shared memory, without SDL's probe of OpenGL for an accelerated framebuffer.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    auto w = std::make_unique<Window>();
    const EngineOptions& o = engine.options();
    w->window = SDL_CreateWindow("Ravude Lanes", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 o.screenWidth, o.screenHeight, SDL_WINDOW_RESIZABLE);
    if (w->window)
        w->renderer = SDL_CreateRenderer(w->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (w->window && !w->renderer) w->renderer = SDL_CreateRenderer(w->window, -1, SDL_RENDERER_SOFTWARE);
    if (!w->window || !w->renderer) {
        lastError_ = std::string("cannot open the window: ") + SDL_GetError();
        Log::Error("renderer: {}", lastError_);
        return;
    }
    // A resized window scales the picture; events arrive in the screen size's pixels.
    SDL_RenderSetLogicalSize(w->renderer, o.screenWidth, o.screenHeight);
    SDL_RendererInfo info{};
    w->software = SDL_GetRendererInfo(w->renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_StartTextInput();
    window_ = std::move(w);
}

Renderer::~Renderer() = default;

bool Renderer::DebugOverlayOf(const Engine& engine) {
    const Renderer* r = engine.FindModule<Renderer>();
    return r && r->debugOverlay();
}

bool Renderer::windowOpen() const {
    return window_ && window_->renderer;
}

DrawFrame Renderer::Collect() {
    if (UiEvents* ui = engine_.FindModule<UiEvents>()) ui->LayoutAll();
    return DrawCollector::Collect(engine_);
}

void Renderer::CollectFrame() {
    if (UiEvents* ui = engine_.FindModule<UiEvents>()) ui->LayoutAll();
    collector_.CollectInto(engine_, frame_);
}

void Renderer::Render() {
    if (!windowOpen()) return;
    const GraphicsQuality* quality = engine_.FindModule<GraphicsQuality>();
    const bool drawn = !quality || Time::frameCount() % quality->DrawEvery() == 0;
    if (!window_->minimized && drawn) {
        // Laid out after LateUpdate; what the end of the frame destroyed is laid out now.
        PrepareWindowRasterizer();
        CollectFrame();
        window_->rasterizer->Draw(std::move(frame_));
        SDL_RenderPresent(window_->renderer);
    }
    PumpEvents();
}

void Renderer::PrepareWindowRasterizer() {
    // SDL's software renderer draws on the window's own surface. While that surface is the screen's size
    // (the window not resized, so nothing is scaled) and of 32-bit pixels, the rasterizer writes
    // pictures and the still layer straight into it, as it does offscreen; otherwise everything goes
    // through the renderer. A resize makes a new surface, and the rasterizer is made again for it.
    SDL_Surface* direct = nullptr;
    if (window_->software) {
        const EngineOptions& o = engine_.options();
        SDL_Surface* s = SDL_GetWindowSurface(window_->window);
        const bool argb = s && (s->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                                s->format->format == SDL_PIXELFORMAT_RGB888);  // the same bytes, alpha unread
        if (argb && s->w == o.screenWidth && s->h == o.screenHeight && !SDL_MUSTLOCK(s)) direct = s;
    }
    if (window_->rasterizer && direct == window_->drawnOn) return;
    window_->rasterizer.reset();
    window_->rasterizer = std::make_unique<Rasterizer>(window_->renderer, engine_.Module<Fonts>(),
                                                       &engine_.Module<PictureBook>(), direct);
    window_->drawnOn = direct;
}

void Renderer::PumpEvents() {
    Input& input = engine_.Module<Input>();
    float h = static_cast<float>(engine_.options().screenHeight);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                engine_.Quit();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) engine_.Quit();
                // The window's surface is made again: the rasterizer is too, for what it now holds.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) window_->rasterizer.reset();
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !window_->minimized) {
                    window_->minimized = true;
                    engine_.SendApplicationPause(true);
                }
                if (e.window.event == SDL_WINDOWEVENT_RESTORED && window_->minimized) {
                    window_->minimized = false;
                    engine_.SendApplicationPause(false);
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (!e.key.repeat) input.PushKey(KeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
                if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F3)
                    debugOverlay_ = !debugOverlay_;
                break;
            case SDL_TEXTINPUT:
                engine_.Module<TextInput>().Push(e.text.text);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    input.PushPointer({static_cast<float>(e.button.x), h - static_cast<float>(e.button.y)},
                                      e.type == SDL_MOUSEBUTTONDOWN);
                break;
            case SDL_MOUSEWHEEL:
                if (UiEvents* ui = engine_.FindModule<UiEvents>()) {
                    float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                    ui->ScrollWheel(Vector2{e.wheel.preciseX, e.wheel.preciseY} * flip);
                }
                break;
            case SDL_MOUSEMOTION:
                input.PushPointerMove({static_cast<float>(e.motion.x), h - static_cast<float>(e.motion.y)});
                break;
            default:
                break;
        }
    }
}

bool Renderer::PrepareOffscreen() {
    const EngineOptions& o = engine_.options();
    if (o.screenWidth <= 0 || o.screenHeight <= 0) {
        lastError_ = "the screen has no size";
        return false;
    }
    if (offscreen_) return true;
    auto off = std::make_unique<Offscreen>();
    off->pixels.assign(static_cast<size_t>(o.screenWidth) * static_cast<size_t>(o.screenHeight), 0);
    off->surface = SDL_CreateRGBSurfaceWithFormatFrom(off->pixels.data(), o.screenWidth, o.screenHeight, 32,
                                                      o.screenWidth * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!off->surface) {
        lastError_ = std::string("no surface: ") + SDL_GetError();
        return false;
    }
    off->renderer = SDL_CreateSoftwareRenderer(off->surface);
    if (!off->renderer) {
        lastError_ = std::string("no software renderer: ") + SDL_GetError();
        return false;
    }
    // The rasterizer writes the surface's pixels itself where it can (pictures, the still layer).
    off->rasterizer = std::make_unique<Rasterizer>(off->renderer, engine_.Module<Fonts>(),
                                                   &engine_.Module<PictureBook>(), off->surface);
    offscreen_ = std::move(off);
    return true;
}

bool Renderer::DrawOffscreen() {
    lastError_.clear();
    if (!PrepareOffscreen()) {
        Log::Error("renderer: {}", lastError_);
        return false;
    }
    CollectFrame();
    offscreen_->rasterizer->Draw(std::move(frame_));
    SDL_RenderFlush(offscreen_->renderer);
    return true;
}

bool Renderer::SaveScreenshot(const std::string& path) {
    lastError_.clear();
    auto fail = [&](const std::string& why) {
        lastError_ = "screenshot '" + path + "': " + why;
        Log::Error("{}", lastError_);
        return false;
    };
    if (path.empty()) return fail("no file name");
    if (!PrepareOffscreen()) return fail(lastError_);
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (ec) return fail("cannot make its folder: " + ec.message());
    CollectFrame();
    offscreen_->rasterizer->Draw(std::move(frame_));
    SDL_RenderFlush(offscreen_->renderer);
    if (IMG_SavePNG(offscreen_->surface, path.c_str()) != 0)
        return fail(std::string("cannot write it: ") + IMG_GetError());
    return true;
}

}  // namespace engine
