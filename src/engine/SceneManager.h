#pragma once
// Scenes by name: loaded at once (at the end of the frame) or in the background with a progress value
// from 0 to 0.9 and activation held back until allowed. Objects marked to survive scene loads do.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    bool failed() const { return failed_; }

private:
    friend class SceneManager;
    std::string scene_;
    float progress_ = 0;
    int step_ = 0;
    bool done_ = false;
    bool failed_ = false;
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    const std::string& activeScene() const { return active_; }
    // Takes effect at the end of this frame; false (and a logged error) for a scene that does not exist.
    bool LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Loads now, inside this call: for tests and start-up. False with LastError (not logged) when it
    // fails, and the current scene stays. A scene loaded at the end of a frame that fails is logged.
    bool LoadSceneNow(const std::string& name);
    const std::string& LastError() const { return lastError_; }
    bool Exists(const std::string& name) const;

    // Told after each scene has loaded and its objects woke.
    int AddSceneLoaded(std::function<void(const std::string&)> listener);
    void RemoveSceneLoaded(int id);

    void ProcessPending();  // the engine calls this at the end of every frame

private:
    bool Switch(const std::string& name, bool logFailure);
    Engine& engine_;
    std::string active_;
    std::string pending_;
    std::shared_ptr<AsyncOperation> async_;
    std::string lastError_;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> listeners_;
    int nextListener_ = 1;
};

}  // namespace engine
