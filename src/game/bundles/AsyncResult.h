#pragma once
// AsyncResult: the outcome of loading one content bundle, handed to the routine that loads it. Setting Done
// (whatever the value given) marks it done for good and sets the progress to 1. A routine waits for it with
// `co_await result.Wait();`.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Routine.h"

class AssetBundle;

class AsyncResult {
public:
    float Progress() const { return progress_; }
    void SetProgress(float progress) { progress_ = progress; }

    bool Done() const { return done_; }
    void SetDone(bool /*value*/) {
        done_ = true;
        progress_ = 1;
    }

    // The failure's message; none while it succeeded.
    const std::optional<std::string>& Error() const { return error_; }
    void SetError(std::string message) { error_ = std::move(message); }
    bool IsError() const { return error_.has_value(); }

    const std::vector<std::shared_ptr<AssetBundle>>& AssetBundles() const { return bundles_; }
    void SetAssetBundles(std::vector<std::shared_ptr<AssetBundle>> bundles) { bundles_ = std::move(bundles); }

    // Goes on while the result is not done. The result must outlive the wait.
    engine::WaitUntil Wait() const {
        return engine::WaitUntil{[this] { return done_; }};
    }

private:
    float progress_ = 0;
    bool done_ = false;
    std::optional<std::string> error_;
    std::vector<std::shared_ptr<AssetBundle>> bundles_;
};
