#include "services/Platform.h"

#include <filesystem>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace services {

Platform::Platform(engine::Engine& engine) : dataDir_(engine.options().dataDir) {
    if (dataDir_.empty()) dataDir_ = (std::filesystem::temp_directory_path() / "ravude-data").string();
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    analytics_ = std::make_unique<Analytics>(dataDir_, clock_);
    crashLog_ = std::make_unique<CrashLog>(dataDir_, clock_);
    auto folder = engine.resources().ContentPath("localization");
    if (folder && std::filesystem::is_directory(*folder, ec)) {
        Status s = localization_.LoadFolder(*folder);
        if (!s) engine::Log::Error("{}", s.Message());
        localization_.SetLanguage("en");
    }
}

Platform::~Platform() = default;

PreferencesStore* Platform::preferences() {
    if (!preferencesTried_) {
        preferencesTried_ = true;
        auto opened = PreferencesStore::Open(dataDir_);
        if (opened) {
            preferences_ = std::move(opened.Value());
        } else {
            preferencesError_ = opened.Message();
            engine::Log::Error("{}", preferencesError_);
        }
    }
    return preferences_.get();
}

}  // namespace services
