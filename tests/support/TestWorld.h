/*
 * Runs the engine headless over a data folder made for this one object, and lets the test step it
 * through Frame, Frames or Seconds. Template and LoadScene record a test failure with the engine's
 * own error text and then return null or false, so the test decides whether to go on. The Spawn
 * calls pass that null along. The engine and its folder share one lifetime, and the engine ends
 * first.
 */
#pragma once
// A fresh engine for one test: seeded random, fixed 1/60 s frames, content from the repository (or a
// fixture folder), and helpers to load templates, spawn them and step frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"

class TestWorld {
public:
    explicit TestWorld(std::string contentDir = RAVUDE_TEST_CONTENT_DIR, uint32_t seed = 1,
                       int screenWidth = 1280, int screenHeight = 720) {
        engine::EngineOptions o;
        o.headless = true;
        o.seed = seed;
        o.screenWidth = screenWidth;
        o.screenHeight = screenHeight;
        o.contentDir = std::move(contentDir);
        // DataDir makes the folder and stores its path for the destructor, and must run before the
        // engine is built from these options.
        o.dataDir = DataDir();
        engine_ = std::make_unique<engine::Engine>(o);
    }
    ~TestWorld() {
        // The engine is destroyed before its data folder is removed, so nothing it does while
        // shutting down meets a missing folder or leaves files behind.
        engine_.reset();
        // Errors of the removal are dropped, since a destructor must not throw.
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    engine::Engine& engine() { return *engine_; }
    engine::Resources& resources() { return engine_->resources(); }

    engine::GameObject* Template(const std::string& path) {
        engine::GameObject* t = engine_->resources().LoadTemplate(path);
        EXPECT_NE(t, nullptr) << engine_->resources().LastError();
        return t;
    }
    engine::GameObject* Spawn(const std::string& path, engine::Vector3 at = {}) {
        engine::GameObject* t = Template(path);
        return t ? engine_->Instantiate(t, at, engine::Quaternion::Identity()) : nullptr;
    }
    template <class T>
    T* Spawn(const std::string& path, engine::Vector3 at = {}) {
        engine::GameObject* o = Spawn(path, at);
        // Null can mean that the template did not load or that the object has no T. Only the first
        // has already been recorded as a failure, so the caller has to check.
        return o ? o->GetInterface<T>() : nullptr;
    }
    engine::GameObject* Create(const std::string& name = "Object") { return engine_->CreateGameObject(name); }

    void Frame() { engine_->Frame(); }
    void Frames(int n) { engine_->RunFrames(n); }
    void Seconds(float s) { engine_->RunSeconds(s); }
    bool LoadScene(const std::string& name) {
        bool ok = engine_->scenes().LoadSceneNow(name);
        EXPECT_TRUE(ok) << engine_->scenes().LastError();
        return ok;
    }
    const std::string& dataDir() const { return dataDir_; }

    // A fixture folder under tests/fixtures.
    static std::string Fixtures(const std::string& sub) {
        return std::string(RAVUDE_TEST_FIXTURES_DIR) + "/" + sub;
    }

private:
    std::string DataDir() {
        auto base = std::filesystem::temp_directory_path() / "ravude-test";
        std::filesystem::create_directories(base);
        std::string tmpl = (base / "dataXXXXXX").string();
        // mkdtemp swaps the X's for a unique ending, so tests that run at the same time do not
        // share saved data.
        char* made = mkdtemp(tmpl.data());
        dataDir_ = made ? made : tmpl;
        return dataDir_;
    }
    std::string dataDir_;
    std::unique_ptr<engine::Engine> engine_;
};
