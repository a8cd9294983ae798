#include "engine/SceneManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TemplateLoader.h"

namespace engine {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}

bool SceneManager::Exists(const std::string& name) const {
    return engine_.resources().Exists("scenes/" + name + ".json");
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!Exists(name)) {
        lastError_ = "no scene named '" + name + "'";
        Log::Error("{}", lastError_);
        return false;
    }
    pending_ = name;
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = name;
    if (!Exists(name)) {
        lastError_ = "no scene named '" + name + "'";
        Log::Error("{}", lastError_);
        op->failed_ = true;
        op->done_ = true;
        return op;
    }
    async_ = op;
    return op;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    if (!Exists(name)) {
        lastError_ = "no scene named '" + name + "'";
        return false;
    }
    return Switch(name, false);
}

bool SceneManager::Switch(const std::string& name, bool logFailure) {
    // The new scene is built first and the old one goes only once it stands, so a scene that fails to
    // load leaves the current one running.
    std::vector<GameObject*> roots;
    std::string error;
    bool built = detail::BuildScene(engine_, name, roots, error, [this, &name] {
        for (auto* m : engine_.moduleOrder_) m->OnSceneUnloading();
        for (GameObject* root : engine_.RootObjects())
            if (!root->survivesSceneLoad()) engine_.Destroy(root);
        engine_.ProcessDestroyQueue();
        for (auto* m : engine_.moduleOrder_) m->OnSceneCleared();
        // The new scene's fixed steps fall on the same frames whatever frames came before it.
        engine_.fixedAccumulator_ = 0;
        active_ = name;  // what the new scene's first hooks see
    });
    if (!built) {
        lastError_ = error;
        if (logFailure) Log::Error("cannot load the scene '{}': {}", name, error);
        return false;
    }
    auto listeners = listeners_;
    for (auto& [id, l] : listeners) l(name);
    return true;
}

int SceneManager::AddSceneLoaded(std::function<void(const std::string&)> listener) {
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void SceneManager::RemoveSceneLoaded(int id) {
    std::erase_if(listeners_, [id](auto& p) { return p.first == id; });
}

void SceneManager::ProcessPending() {
    if (!pending_.empty()) {
        std::string name = std::move(pending_);
        pending_.clear();
        async_.reset();
        Switch(name, true);
        return;
    }
    if (!async_) return;
    // Background loading in steps, one a frame: read, then build; activation waits for permission.
    AsyncOperation& op = *async_;
    if (op.step_ < 3) {
        ++op.step_;
        op.progress_ = 0.3f * static_cast<float>(op.step_);
        if (op.progress_ > 0.9f) op.progress_ = 0.9f;
        return;
    }
    if (!op.allowSceneActivation) return;
    auto keep = async_;
    async_.reset();
    bool ok = Switch(op.scene_, true);
    op.failed_ = !ok;
    op.progress_ = 1.0f;
    op.done_ = true;
}

}  // namespace engine
