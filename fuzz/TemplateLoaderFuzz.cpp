// Fuzz target of the template loader: any bytes as a content file must load or be refused with a
// message, never crash, leak or leave the engine mid-construction. The file sits in a content folder
// whose other folders are the game's real content, so it can extend and refer to real templates.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"

#ifndef RAVUDE_FUZZ_CONTENT_DIR
#define RAVUDE_FUZZ_CONTENT_DIR "content"
#endif

namespace {

namespace fs = std::filesystem;

// A content folder of links to the real one, plus the folder the input is written to; removed at exit.
struct FuzzContent {
    std::string dir;
    FuzzContent() {
        fs::path base = fs::temp_directory_path() / ("ravude-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(base / "fuzz");
        std::error_code ec;
        for (auto& entry : fs::directory_iterator(RAVUDE_FUZZ_CONTENT_DIR)) {
            fs::path link = base / entry.path().filename();
            if (!fs::exists(link, ec)) fs::create_directory_symlink(fs::absolute(entry.path()), link, ec);
        }
        dir = base.string();
    }
    ~FuzzContent() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

const std::string& ContentDir() {
    static const FuzzContent content;
    return content.dir;
}

void Check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "template loader fuzz: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetQuiet(true);
        return true;
    }();
    (void)quiet;
    const std::string& dir = ContentDir();
    {
        std::ofstream out(dir + "/fuzz/Input.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::EngineOptions options;
    options.contentDir = dir;
    options.dataDir = dir + "/fuzz";
    engine::Engine engine(options);
    size_t objects = engine.ObjectCount();

    engine::Object* loaded = engine.resources().Load("fuzz/Input");
    std::string error = loaded ? std::string() : engine.resources().LastError();
    Check(!engine.constructing(), "the loader was left mid-construction");
    Check(engine.ObjectCount() == objects, "a template load made scene objects");
    Check(loaded || !error.empty(), "a refused file gave no message");
    if (auto* t = dynamic_cast<engine::GameObject*>(loaded)) {
        // A loaded template can be copied into the world.
        engine::GameObject* copy = engine.Instantiate(t);
        Check(copy != nullptr, "a loaded template could not be copied");
        engine.Destroy(copy);
    }
    // The same file again: the same answer.
    engine.resources().Unload("fuzz/Input");
    engine::Object* again = engine.resources().Load("fuzz/Input");
    Check((again != nullptr) == (loaded != nullptr), "a second load answered differently");
    Check(again || engine.resources().LastError() == error, "a second load gave another message");
    return 0;
}
