// SDL and its satellites (fonts, images, sound) are opened when the game first calls into them, not by the
// dynamic loader at start: together they bring some seventy system libraries (the display's and sound
// server's clients, the MIDI synth and its instrument library, TIFF, WebP, JPEG), which a headless run
// never uses and a windowed one needs only once its window opens.
//
// Each function the engine calls is defined here under its own name and passes the call on to the library's
// function, found with dlsym on the first call. When a library cannot be opened, its functions do nothing
// and return what SDL returns for a failure (-1, none, 0), and SDL_GetError tells why; the callers' own
// failure paths (no window, no sound, no font) take it from there.
//
// This file must compile on its own (not in a unity batch): it declares SDL's functions without their
// export attribute, so its definitions stay inside the program.
#define DECLSPEC
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <dlfcn.h>

#include <mutex>
#include <string>

namespace {

struct Library {
    const char* file;
    void* handle = nullptr;
    bool tried = false;
};

Library g_sdl{"libSDL2-2.0.so.0"};
Library g_ttf{"libSDL2_ttf-2.0.so.0"};
Library g_image{"libSDL2_image-2.0.so.0"};
Library g_mixer{"libSDL2_mixer-2.0.so.0"};

std::mutex g_mutex;
std::string g_sdlMissing;  // why SDL itself cannot be opened; empty while it can

// The library, opened on the first call; none when it cannot be.
void* Open(Library& lib) {
    if (lib.tried) return lib.handle;
    lib.tried = true;
    lib.handle = dlopen(lib.file, RTLD_NOW | RTLD_LOCAL);
    if (lib.handle) return lib.handle;
    const char* why = dlerror();
    std::string message = std::string("cannot open ") + lib.file + ": " + (why ? why : "not found");
    if (&lib == &g_sdl) {
        g_sdlMissing = std::move(message);
    } else if (void* sdl = Open(g_sdl)) {
        // SDL runs: its error text is where the satellites' callers read their failures.
        if (auto set = reinterpret_cast<int (*)(const char*, ...)>(dlsym(sdl, "SDL_SetError")))
            set("%s", message.c_str());
    }
    return nullptr;
}

void* Resolve(Library& lib, const char* name) {
    std::lock_guard<std::mutex> lock(g_mutex);
    void* handle = Open(lib);
    return handle ? dlsym(handle, name) : nullptr;
}

}  // namespace

// Defines NAME(PARAMS) to call the library's NAME(ARGS), or to give FAILED when it cannot be opened.
#define RAVUDE_SDL_CALL(lib, ret, name, params, args, failed)                            \
    extern "C" __attribute__((visibility("hidden"))) ret name params {                   \
        static const auto call = reinterpret_cast<decltype(&name)>(Resolve(lib, #name)); \
        if (!call) return failed;                                                        \
        return call args;                                                                \
    }
#define RAVUDE_SDL_VOID(lib, name, params, args)                                         \
    extern "C" __attribute__((visibility("hidden"))) void name params {                  \
        static const auto call = reinterpret_cast<decltype(&name)>(Resolve(lib, #name)); \
        if (call) call args;                                                             \
    }

extern "C" __attribute__((visibility("hidden"))) const char* SDL_GetError(void) {
    static const auto call = reinterpret_cast<decltype(&SDL_GetError)>(Resolve(g_sdl, "SDL_GetError"));
    if (call) return call();
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_sdlMissing.c_str();
}

// SDL: video, events, surfaces and the renderer.
RAVUDE_SDL_CALL(g_sdl, int, SDL_InitSubSystem, (Uint32 flags), (flags), -1)
RAVUDE_SDL_VOID(g_sdl, SDL_QuitSubSystem, (Uint32 flags), (flags))
RAVUDE_SDL_CALL(g_sdl, SDL_bool, SDL_SetHintWithPriority,
                (const char* name, const char* value, SDL_HintPriority priority), (name, value, priority),
                SDL_FALSE)
RAVUDE_SDL_CALL(g_sdl, const char*, SDL_GetKeyName, (SDL_Keycode key), (key), "")
RAVUDE_SDL_CALL(g_sdl, int, SDL_PollEvent, (SDL_Event * event), (event), 0)
RAVUDE_SDL_VOID(g_sdl, SDL_StartTextInput, (void), ())
RAVUDE_SDL_CALL(g_sdl, SDL_Window*, SDL_CreateWindow,
                (const char* title, int x, int y, int w, int h, Uint32 flags), (title, x, y, w, h, flags),
                nullptr)
RAVUDE_SDL_VOID(g_sdl, SDL_DestroyWindow, (SDL_Window * window), (window))
RAVUDE_SDL_CALL(g_sdl, SDL_Surface*, SDL_GetWindowSurface, (SDL_Window * window), (window), nullptr)
RAVUDE_SDL_CALL(g_sdl, SDL_Surface*, SDL_CreateRGBSurfaceWithFormat,
                (Uint32 flags, int width, int height, int depth, Uint32 format),
                (flags, width, height, depth, format), nullptr)
RAVUDE_SDL_CALL(g_sdl, SDL_Surface*, SDL_CreateRGBSurfaceWithFormatFrom,
                (void* pixels, int width, int height, int depth, int pitch, Uint32 format),
                (pixels, width, height, depth, pitch, format), nullptr)
RAVUDE_SDL_CALL(g_sdl, SDL_Surface*, SDL_ConvertSurfaceFormat,
                (SDL_Surface * src, Uint32 format, Uint32 flags), (src, format, flags), nullptr)
RAVUDE_SDL_VOID(g_sdl, SDL_FreeSurface, (SDL_Surface * surface), (surface))
RAVUDE_SDL_CALL(g_sdl, int, SDL_LockSurface, (SDL_Surface * surface), (surface), -1)
RAVUDE_SDL_VOID(g_sdl, SDL_UnlockSurface, (SDL_Surface * surface), (surface))
RAVUDE_SDL_CALL(g_sdl, int, SDL_SetSurfaceBlendMode, (SDL_Surface * surface, SDL_BlendMode mode),
                (surface, mode), -1)
RAVUDE_SDL_CALL(g_sdl, int, SDL_UpperBlit,
                (SDL_Surface * src, const SDL_Rect* srcrect, SDL_Surface* dst, SDL_Rect* dstrect),
                (src, srcrect, dst, dstrect), -1)
RAVUDE_SDL_CALL(g_sdl, SDL_RWops*, SDL_RWFromConstMem, (const void* mem, int size), (mem, size), nullptr)
RAVUDE_SDL_CALL(g_sdl, int, SDL_RWclose, (SDL_RWops * context), (context), -1)
RAVUDE_SDL_CALL(g_sdl, SDL_Renderer*, SDL_CreateRenderer, (SDL_Window * window, int index, Uint32 flags),
                (window, index, flags), nullptr)
RAVUDE_SDL_CALL(g_sdl, SDL_Renderer*, SDL_CreateSoftwareRenderer, (SDL_Surface * surface), (surface), nullptr)
RAVUDE_SDL_VOID(g_sdl, SDL_DestroyRenderer, (SDL_Renderer * renderer), (renderer))
RAVUDE_SDL_CALL(g_sdl, int, SDL_GetRendererInfo, (SDL_Renderer * renderer, SDL_RendererInfo* info),
                (renderer, info), -1)
RAVUDE_SDL_CALL(g_sdl, int, SDL_RenderSetLogicalSize, (SDL_Renderer * renderer, int w, int h),
                (renderer, w, h), -1)
RAVUDE_SDL_CALL(g_sdl, int, SDL_SetRenderTarget, (SDL_Renderer * renderer, SDL_Texture* texture),
                (renderer, texture), -1)
RAVUDE_SDL_CALL(g_sdl, int, SDL_SetRenderDrawColor,
                (SDL_Renderer * renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a), (renderer, r, g, b, a), -1)
RAVUDE_SDL_CALL(g_sdl, int, SDL_SetRenderDrawBlendMode, (SDL_Renderer * renderer, SDL_BlendMode mode),
                (renderer, mode), -1)
RAVUDE_SDL_CALL(g_sdl, int, SDL_RenderSetClipRect, (SDL_Renderer * renderer, const SDL_Rect* rect),
                (renderer, rect), -1)
RAVUDE_SDL_CALL(g_sdl, int, SDL_RenderClear, (SDL_Renderer * renderer), (renderer), -1)
RAVUDE_SDL_CALL(g_sdl, int, SDL_RenderCopy,
                (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Rect* srcrect,
                 const SDL_Rect* dstrect),
                (renderer, texture, srcrect, dstrect), -1)
RAVUDE_SDL_CALL(g_sdl, int, SDL_RenderCopyF,
                (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Rect* srcrect,
                 const SDL_FRect* dstrect),
                (renderer, texture, srcrect, dstrect), -1)
RAVUDE_SDL_CALL(g_sdl, int, SDL_RenderDrawLineF,
                (SDL_Renderer * renderer, float x1, float y1, float x2, float y2), (renderer, x1, y1, x2, y2),
                -1)
RAVUDE_SDL_CALL(g_sdl, int, SDL_RenderFillRectF, (SDL_Renderer * renderer, const SDL_FRect* rect),
                (renderer, rect), -1)
RAVUDE_SDL_CALL(g_sdl, int, SDL_RenderFillRects, (SDL_Renderer * renderer, const SDL_Rect* rects, int count),
                (renderer, rects, count), -1)
RAVUDE_SDL_CALL(g_sdl, int, SDL_RenderGeometry,
                (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int numVertices,
                 const int* indices, int numIndices),
                (renderer, texture, vertices, numVertices, indices, numIndices), -1)
RAVUDE_SDL_CALL(g_sdl, int, SDL_RenderFlush, (SDL_Renderer * renderer), (renderer), -1)
RAVUDE_SDL_VOID(g_sdl, SDL_RenderPresent, (SDL_Renderer * renderer), (renderer))
RAVUDE_SDL_CALL(g_sdl, SDL_Texture*, SDL_CreateTexture,
                (SDL_Renderer * renderer, Uint32 format, int access, int w, int h),
                (renderer, format, access, w, h), nullptr)
RAVUDE_SDL_CALL(g_sdl, SDL_Texture*, SDL_CreateTextureFromSurface,
                (SDL_Renderer * renderer, SDL_Surface* surface), (renderer, surface), nullptr)
RAVUDE_SDL_VOID(g_sdl, SDL_DestroyTexture, (SDL_Texture * texture), (texture))
RAVUDE_SDL_CALL(g_sdl, int, SDL_SetTextureBlendMode, (SDL_Texture * texture, SDL_BlendMode mode),
                (texture, mode), -1)
RAVUDE_SDL_CALL(g_sdl, int, SDL_SetTextureAlphaMod, (SDL_Texture * texture, Uint8 alpha), (texture, alpha),
                -1)
RAVUDE_SDL_CALL(g_sdl, int, SDL_SetTextureColorMod, (SDL_Texture * texture, Uint8 r, Uint8 g, Uint8 b),
                (texture, r, g, b), -1)

// SDL_ttf: the fonts.
RAVUDE_SDL_CALL(g_ttf, int, TTF_Init, (void), (), -1)
RAVUDE_SDL_VOID(g_ttf, TTF_Quit, (void), ())
RAVUDE_SDL_CALL(g_ttf, TTF_Font*, TTF_OpenFont, (const char* file, int size), (file, size), nullptr)
RAVUDE_SDL_VOID(g_ttf, TTF_CloseFont, (TTF_Font * font), (font))
RAVUDE_SDL_CALL(g_ttf, int, TTF_SetFontScriptName, (TTF_Font * font, const char* script), (font, script), -1)
RAVUDE_SDL_CALL(g_ttf, int, TTF_FontAscent, (const TTF_Font* font), (font), 0)
RAVUDE_SDL_CALL(g_ttf, int, TTF_FontLineSkip, (const TTF_Font* font), (font), 0)
RAVUDE_SDL_CALL(g_ttf, int, TTF_GlyphIsProvided32, (TTF_Font * font, Uint32 ch), (font, ch), 0)
RAVUDE_SDL_CALL(g_ttf, int, TTF_SizeUTF8, (TTF_Font * font, const char* text, int* w, int* h),
                (font, text, w, h), -1)
RAVUDE_SDL_CALL(g_ttf, SDL_Surface*, TTF_RenderUTF8_Blended,
                (TTF_Font * font, const char* text, SDL_Color fg), (font, text, fg), nullptr)

// SDL_image: pictures read and screenshots written.
RAVUDE_SDL_CALL(g_image, SDL_Surface*, IMG_Load, (const char* file), (file), nullptr)
RAVUDE_SDL_CALL(g_image, SDL_Surface*, IMG_LoadSizedSVG_RW, (SDL_RWops * src, int width, int height),
                (src, width, height), nullptr)
RAVUDE_SDL_CALL(g_image, int, IMG_SavePNG, (SDL_Surface * surface, const char* file), (surface, file), -1)

// SDL_mixer: sounds and music.
RAVUDE_SDL_CALL(g_mixer, int, Mix_Init, (int flags), (flags), 0)
RAVUDE_SDL_VOID(g_mixer, Mix_Quit, (void), ())
RAVUDE_SDL_CALL(g_mixer, int, Mix_OpenAudio, (int frequency, Uint16 format, int channels, int chunksize),
                (frequency, format, channels, chunksize), -1)
RAVUDE_SDL_VOID(g_mixer, Mix_CloseAudio, (void), ())
RAVUDE_SDL_CALL(g_mixer, int, Mix_QuerySpec, (int* frequency, Uint16* format, int* channels),
                (frequency, format, channels), 0)
RAVUDE_SDL_CALL(g_mixer, int, Mix_AllocateChannels, (int count), (count), 0)
RAVUDE_SDL_CALL(g_mixer, Mix_Chunk*, Mix_LoadWAV, (const char* file), (file), nullptr)
RAVUDE_SDL_VOID(g_mixer, Mix_FreeChunk, (Mix_Chunk * chunk), (chunk))
RAVUDE_SDL_CALL(g_mixer, Mix_Music*, Mix_LoadMUS, (const char* file), (file), nullptr)
RAVUDE_SDL_VOID(g_mixer, Mix_FreeMusic, (Mix_Music * music), (music))
RAVUDE_SDL_CALL(g_mixer, int, Mix_PlayChannel, (int channel, Mix_Chunk* chunk, int loops),
                (channel, chunk, loops), -1)
RAVUDE_SDL_CALL(g_mixer, int, Mix_PlayMusic, (Mix_Music * music, int loops), (music, loops), -1)
RAVUDE_SDL_CALL(g_mixer, int, Mix_HaltChannel, (int channel), (channel), 0)
RAVUDE_SDL_CALL(g_mixer, int, Mix_HaltMusic, (void), (), 0)
RAVUDE_SDL_CALL(g_mixer, int, Mix_Playing, (int channel), (channel), 0)
RAVUDE_SDL_CALL(g_mixer, int, Mix_PlayingMusic, (void), (), 0)
RAVUDE_SDL_CALL(g_mixer, int, Mix_Volume, (int channel, int volume), (channel, volume), 0)
RAVUDE_SDL_CALL(g_mixer, int, Mix_VolumeMusic, (int volume), (volume), 0)
