#pragma once
// MyAssetBundleManager: fetches the four content bundles at start-up, one after another, each from the
// device's bundle cache when it holds the bundle's version, else from the content server (a HEAD request
// for the size, then the download with progress on the loading screen). Every bundle must match the
// SHA-256 pinned in the client's configuration before anything in it is used; a bundle that does not is
// refused like a failed download. A download failure stops the sequence and shows the connection-error
// dialog, whose retry button starts over from bundle 0 (bundles already held are kept). After the fourth
// bundle the title scene "Login" loads. The object survives scene loads, so the bundles stay open. Beside
// them it fetches the loading screen's pictures (a fifth bundle, checked against its pin as well, whose
// assets are picture rows added to the art table); that fetch failing only leaves the loading screen its
// own picture.
//
// Post-steps: bundle 0 ("ui") patches the map skeletons, bundle 2 ("_player") the hero skeletons, bundle 3
// ("_sounds") adds its sound table (the asset "SoundGroup", an audio events table) to the audio module.
// Patching a skeleton data asset named "knight_SkeletonData" reads the bundle's assets "knight" (the
// skeleton text) and "knight_Atlas" (its look), both JSON of the skeleton data's fields.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/bundles/AssetBundle.h"
#include "game/bundles/AsyncResult.h"
#include "game/bundles/ILoadingController.h"

namespace engine {
class AudioEvents;
class SkeletonData;
class Text;
}  // namespace engine

class MyAssetBundleManager : public engine::Behaviour {
public:
    // One bundle of the configuration.
    struct Bundle {
        std::string fileName;
        std::string assetBundleLink;  // address path on the content server
        std::string hashBundle;       // cache version, 32 hexadecimal digits
        std::string sha256;           // the pinned digest of the bundle's bytes
    };
    static constexpr int countAssetBundle = 4;
    // The bundle after the four: the loading screen's pictures, fetched at start beside them.
    static constexpr int kLoadingPicturesBundle = 4;
    static constexpr const char* kSoundGroupAsset = "SoundGroup";
    static constexpr const char* kCacheFolder = "bundle-cache";
    // The automation dump's section: which bundles are held, whether the sequence ended, and its error.
    static constexpr const char* kDumpSection = "contentBundles";
    static const std::array<const char*, 8> nameConvert;

    MyAssetBundleManager();
    ~MyAssetBundleManager() override;

    void Fields(engine::FieldVisitor& f) override;

    void Start() override;
    void OnDestroy() override;

    // The connection-error dialog's retry button: hides the dialog and starts over from bundle 0.
    void Retry();

    // The address of bundle i on the content server at `base`.
    std::string Address(int index) const;
    static std::string Address(const std::string& base, const std::string& platform, const Bundle& bundle);
    // Progress of a download: (file size × request progress, cut to a whole number) / total size, or the
    // request's own progress when the total is unknown (0); always within 0 to 1.
    static float DownloadProgress(int64_t fileSize, float requestProgress, int64_t totalSize);

    // The configuration (the build's pins unless a test or tool replaces them), and where requests go.
    std::vector<Bundle>& bundles() { return bundles_; }
    std::string platform = "MacOS";
    // The content server's base address; empty: the back end the game was started with.
    std::string baseUrl;
    // The cache folder; empty: the player's data folder's "bundle-cache".
    std::filesystem::path cacheFolder;

    // State, for the start-up screens and tests.
    bool networkError() const { return networkError_; }
    bool running() const { return running_; }
    bool finished() const { return finished_; }
    const std::shared_ptr<AssetBundle>& held(int index) const { return held_.at(static_cast<size_t>(index)); }
    const std::shared_ptr<AssetBundle>& _textureAssetBundle() const { return held_[0]; }
    const std::shared_ptr<AssetBundle>& _prefabBundle() const { return held_[1]; }
    const std::shared_ptr<AssetBundle>& _skeletonPlayerBundle() const { return held_[2]; }
    const std::shared_ptr<AssetBundle>& _soundBundle() const { return held_[3]; }
    // The result of the bundle loaded last (or being loaded).
    const std::shared_ptr<AsyncResult>& lastResult() const { return lastResult_; }
    // The atlas a patched skeleton data asset now uses; empty when it was not patched.
    std::string AtlasOf(const engine::SkeletonData* data) const;

    // Set in the scene.
    engine::Ref<ILoadingController> _loadingController;
    engine::Ref<engine::Text> _textPatch;
    engine::Ref<engine::GameObject> _dialogErrorConnect;
    std::vector<engine::Ref<engine::SkeletonData>> _skeLoadBundles;
    std::vector<engine::Ref<engine::SkeletonData>> convertSkeleton;
    std::vector<engine::Ref<engine::SkeletonData>> convertMapSkeleton;

private:
    engine::Routine LoadAllAsset();
    engine::Routine GetLoadingPictures();
    engine::Routine LoadAssetBundleCoroutine(std::string url, std::shared_ptr<AsyncResult> result, int index);
    engine::Routine LoadSkeletonBundle();
    engine::Routine ConvertSkeleton();
    engine::Routine ConvertMapSkeleton();

    // Stops the sequence: the error dialog shows and the result holds the failure.
    void Fail(AsyncResult& result, const std::string& message);
    void ShowErrorDialog(bool shown);
    // Checks the bytes against the pin and opens them; none (with the reason) when refused.
    std::shared_ptr<AssetBundle> Open(int index, const std::string& bytes, std::string& error) const;
    void Hold(int index, std::shared_ptr<AssetBundle> bundle);
    void PostStep(int index);
    void Patch(engine::SkeletonData* data, const std::string& name, const AssetBundle& bundle);
    void AddSoundGroup(const AssetBundle& bundle);
    std::filesystem::path CacheFolder() const;
    std::string DumpJson() const;
    std::string BaseUrl() const;

    std::vector<Bundle> bundles_;
    std::array<std::shared_ptr<AssetBundle>, countAssetBundle> held_;
    std::shared_ptr<AssetBundle> loadingPictures_;
    std::shared_ptr<AsyncResult> lastResult_;
    std::map<const engine::SkeletonData*, std::string> atlases_;
    std::unique_ptr<engine::AudioEvents> ownSounds_;  // when the audio module had no table of its own
    int64_t totalSize_ = 0;
    int dumpSection_ = 0;
    bool networkError_ = false;
    bool running_ = false;
    bool finished_ = false;
};
