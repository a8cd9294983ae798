/*
 * Brings in the content bundles one after another at start-up, applies them to skeletons and
 * sounds, and then opens the "Login" scene. LoadAllAsset awaits LoadAssetBundleCoroutine for each
 * index; it takes the bytes from the cache or the network, passes them through Open for the digest
 * check and parsing, and gives a new bundle to Hold, which starts the work belonging to that
 * index. Fail sets networkError_, which ends the sequence until Retry begins it again. The loading
 * pictures come through a separate routine that leaves networkError_ and held_ alone.
 */
#include "game/bundles/MyAssetBundleManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/SceneManager.h"
#include "engine/animation/SkeletonData.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioEvents.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/automation/LaunchSettings.h"
#include "engine/render/PictureBook.h"
#include "engine/ui/Text.h"
#include "game/bundles/AssetBundleCache.h"
#include "game/bundles/ContentBundlePins.h"
#include "game/bundles/Sha256.h"
#include "services/JsonRecord.h"
#include "services/Platform.h"

ENGINE_COMPONENT(MyAssetBundleManager);
ENGINE_METHOD(MyAssetBundleManager, Retry);

// Matched to convertSkeleton by position, so both lists must keep the same order. Patch uses the
// part before the "_": "Tank_SkeletonData" leads to the assets "Tank" and "Tank_Atlas".
const std::array<const char*, 8> MyAssetBundleManager::nameConvert = {
    "knight_SkeletonData", "archer_SkeletonData",       "Tank_SkeletonData",    "assasin_SkeletonData",
    "Witch_SkeletonData",  "littleDoctor_SkeletonData", "Samurai_SkeletonData", "kamadier_SkeletonData"};

namespace {

// The name an asset was loaded by: the last part of its resource path.
std::string AssetName(const engine::SkeletonData& data) {
    const std::string& path = data.path();
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Gives 0, which DownloadProgress takes as an unknown size, when the header is missing, negative,
// too large or not wholly a number. Spaces around it are allowed: " 120 " gives 120, but "120 B"
// gives 0.
int64_t ContentLength(const services::HttpRequest& head) {
    auto value = head.ResponseHeader("CONTENT-LENGTH");
    if (!value) return 0;
    int64_t size = 0;
    const char* begin = value->data();
    const char* end = begin + value->size();
    while (begin < end && *begin == ' ') ++begin;
    auto [stop, ec] = std::from_chars(begin, end, size);
    if (ec != std::errc() || size < 0) return 0;
    while (stop < end && *stop == ' ') ++stop;
    return stop == end ? size : 0;
}

}  // namespace

MyAssetBundleManager::MyAssetBundleManager() {
    platform = kContentBundlePlatform;
    // The order of the pins matters: the index in bundles_ is also the index in held_ and the case
    // in PostStep.
    for (const ContentBundleInfo& pin : kContentBundlePins)
        bundles_.push_back({pin.fileName, pin.assetBundleLink, pin.hashBundle, pin.sha256});
}

MyAssetBundleManager::~MyAssetBundleManager() = default;

void MyAssetBundleManager::Fields(engine::FieldVisitor& f) {
    f("_loadingController", _loadingController);
    f("_textPatch", _textPatch);
    f("_dialogErrorConnect", _dialogErrorConnect);
    f("_skeLoadBundles", _skeLoadBundles);
    f("convertSkeleton", convertSkeleton);
    f("convertMapSkeleton", convertMapSkeleton);
}

void MyAssetBundleManager::Start() {
    // The bundles, atlas names and any sound table held here must survive the change to the
    // "Login" scene.
    gameObject()->DontDestroyOnLoad();
    // The callback captures this object, so OnDestroy has to remove the section.
    dumpSection_ = gameObject()->engine().Module<engine::AutomationDriver>().AddDumpSection(
        kDumpSection, [this] { return DumpJson(); });
    StartCoroutine(LoadAllAsset());
    StartCoroutine(GetLoadingPictures());
}

// Tries the cache, then the network, and adds the pictures to the picture book. Trouble is only
// logged as a warning: the error dialog stays hidden and the main sequence goes on.
engine::Routine MyAssetBundleManager::GetLoadingPictures() {
    // The loading screen's pictures come in a bundle of their own, fetched beside the others; without it
    // the loading screen keeps its own picture. A failure is not retried until the next launch.
    if (bundles_.size() <= static_cast<size_t>(kLoadingPicturesBundle)) co_return;
    const int index = kLoadingPicturesBundle;
    const Bundle& bundle = bundles_[static_cast<size_t>(index)];
    const std::string url = Address(index);
    AssetBundleCache cache(CacheFolder());
    std::string error;
    std::shared_ptr<AssetBundle> opened;
    // A copy that is absent, unreadable or refused by Open leaves opened null and leads on to the
    // download. The main sequence differs here: it stops when a cached file cannot be read.
    if (AssetBundleCache::IsVersion(bundle.hashBundle) && cache.IsVersionCached(url, bundle.hashBundle))
        if (auto read = cache.Read(url, bundle.hashBundle)) opened = Open(index, read.Value(), error);
    if (!opened) {
        std::shared_ptr<services::HttpRequest> download = services::Platform::Get().http().Get(url);
        while (!download->Done()) co_await engine::NextFrame{};
        if (!download->Ok()) {
            engine::Log::Warning("loading pictures: {}",
                                 download->Error().empty() ? "HTTP " + std::to_string(download->StatusCode())
                                                           : download->Error());
            co_return;
        }
        opened = Open(index, download->Body(), error);
        if (!opened) {
            engine::Log::Warning("loading pictures: {}", error);
            co_return;
        }
        // Opened before it is stored, so refused bytes do not get into the cache. A failed store
        // costs no more than another download at a later launch.
        if (services::Status stored = cache.Store(url, bundle.hashBundle, download->Body()); !stored)
            engine::Log::Warning("{}", stored.Message());
    }
    loadingPictures_ = opened;
    // Each asset is one picture row of the art table, named as the loading screen asks for it.
    engine::PictureBook& book = engine::PictureBook::Get();
    for (const std::string& asset : opened->AssetNames()) {
        const std::string* row = opened->LoadAsset(asset);
        if (!row) continue;
        if (const std::string refused = book.AddRow(*row); !refused.empty())
            engine::Log::Warning("loading pictures: {}: {}", asset, refused);
    }
}

// "held" lists the bundle names by index, with an empty string where none is held yet. "error"
// belongs to the latest result and is empty when that did not fail.
std::string MyAssetBundleManager::DumpJson() const {
    nlohmann::json out = nlohmann::json::object();
    nlohmann::json held = nlohmann::json::array();
    for (const auto& bundle : held_) held.push_back(bundle ? bundle->name() : std::string());
    out["held"] = std::move(held);
    out["running"] = running_;
    out["finished"] = finished_;
    out["networkError"] = networkError_;
    out["error"] = lastResult_ && lastResult_->IsError() ? *lastResult_->Error() : std::string();
    return out.dump();
}

void MyAssetBundleManager::OnDestroy() {
    if (dumpSection_) {
        if (auto* driver = gameObject()->engine().FindModule<engine::AutomationDriver>())
            driver->RemoveDumpSection(dumpSection_);
    }
    // The audio module must not keep a table that goes with this object.
    if (ownSounds_) {
        engine::Engine* e = engine::Engine::CurrentOrNull();
        engine::Audio* audio = e ? e->FindModule<engine::Audio>() : nullptr;
        // The table is taken out only if it is still the one installed; a table set by someone
        // else since then stays.
        if (audio && audio->events() == ownSounds_.get()) audio->SetEvents(nullptr);
    }
}

// Begins again at index 0. Bundles cached before the failure are read from there and, being held
// already, are not applied a second time.
void MyAssetBundleManager::Retry() {
    if (running_) return;  // the dialog is hidden while a sequence runs
    ShowErrorDialog(false);
    StartCoroutine(LoadAllAsset());
}

// The address is also the cache key, so another base, platform, path or file name means a separate
// cache entry and a new download.
std::string MyAssetBundleManager::Address(const std::string& base, const std::string& platform,
                                          const Bundle& bundle) {
    // The values go in as they stand: they are the build's own fixed names.
    return base + "/SaveDataUser.php?AssetBundle=1&platform=" + platform + "&path=" + bundle.assetBundleLink +
           "&filename=" + bundle.fileName;
}

std::string MyAssetBundleManager::Address(int index) const {
    // at() throws for an index outside the list.
    return Address(BaseUrl(), platform, bundles_.at(static_cast<size_t>(index)));
}

// With both sizes known, this is whole bytes received over the total: 1000 bytes at 0.5 out of
// 4000 give 500 / 4000 = 0.125. Otherwise the request's own fraction is used. The result stays
// within 0 to 1.
float MyAssetBundleManager::DownloadProgress(int64_t fileSize, float requestProgress, int64_t totalSize) {
    double progress = requestProgress;
    if (totalSize > 0 && fileSize > 0)
        progress =
            std::floor(static_cast<double>(fileSize) * requestProgress) / static_cast<double>(totalSize);
    if (!(progress >= 0)) progress = 0;  // NaN too
    return static_cast<float>(std::min(progress, 1.0));
}

// The first address that is not empty wins: this object's own, then the platform's, then the
// launch settings'.
std::string MyAssetBundleManager::BaseUrl() const {
    if (!baseUrl.empty()) return baseUrl;
    const std::string& platformUrl = services::Platform::Get().backendUrl();
    if (!platformUrl.empty()) return platformUrl;
    return engine::LaunchSettings::Get().backendUrl;
}

std::filesystem::path MyAssetBundleManager::CacheFolder() const {
    // The override is the whole path; kCacheFolder is not added to it.
    if (!cacheFolder.empty()) return cacheFolder;
    return std::filesystem::path(services::Platform::Get().dataDir()) / kCacheFolder;
}

// Patch enters a skeleton once both its records are read; one that is not in the map gives an
// empty string.
std::string MyAssetBundleManager::AtlasOf(const engine::SkeletonData* data) const {
    auto it = atlases_.find(data);
    return it == atlases_.end() ? std::string() : it->second;
}

engine::Routine MyAssetBundleManager::LoadAllAsset() {
    running_ = true;
    // This flag is how a failed load is noticed below. Left set from an earlier attempt, it would
    // stop a retry after its first bundle.
    networkError_ = false;
    // The smaller count keeps the index inside bundles_; bundles from countAssetBundle on are not
    // part of this sequence.
    const int count = std::min(countAssetBundle, static_cast<int>(bundles_.size()));
    for (int i = 0; i < count; ++i) {
        auto result = std::make_shared<AsyncResult>();
        lastResult_ = result;
        co_await LoadAssetBundleCoroutine(Address(i), result, i);
        if (networkError_) {
            running_ = false;
            co_return;  // the dialog waits for the player's retry
        }
    }
    running_ = false;
    finished_ = true;
    // The scene is also loaded directly below, so this step works without a loading controller.
    if (ILoadingController* loading = _loadingController.Get()) loading->SetTypeOfLoading(0);
    engine::Engine::Current().scenes().LoadScene("Login");
}

// Goes from version check to cache, then HEAD for the size, GET for the bytes, Open, and the cache
// store. Each way out marks the result done, through Fail or with the bundle set, so a routine
// waiting on it always gets to go on.
engine::Routine MyAssetBundleManager::LoadAssetBundleCoroutine(std::string url,
                                                               std::shared_ptr<AsyncResult> result,
                                                               int index) {
    engine::Log::Info("content bundle {}: {}", index, url);
    // This reference is used across the waits below, so bundles_ must not change while the routine
    // runs.
    const Bundle& bundle = bundles_[static_cast<size_t>(index)];
    if (!AssetBundleCache::IsVersion(bundle.hashBundle)) {
        Fail(*result, "the content bundle '" + bundle.fileName + "' has no valid version");
        co_return;
    }
    AssetBundleCache cache(CacheFolder());

    if (cache.IsVersionCached(url, bundle.hashBundle)) {
        engine::Log::Info("content bundle {} is in the cache", bundle.fileName);
        auto read = cache.Read(url, bundle.hashBundle);
        co_await engine::NextFrame{};
        if (!read) {
            // A cache that cannot be read stops the sequence like a failed download.
            Fail(*result, read.Message());
            co_await engine::NextFrame{};
            co_return;
        }
        std::string error;
        std::shared_ptr<AssetBundle> opened = Open(index, read.Value(), error);
        if (opened) {
            // On a retry the bundle may be held already; another Hold would patch the skeletons or
            // add the sounds again. The result gets the held copy, not the one just opened.
            if (!held_[static_cast<size_t>(index)]) Hold(index, opened);
            result->SetAssetBundles({held_[static_cast<size_t>(index)]});
            result->SetDone(true);
            co_return;
        }
        // A damaged cached copy is dropped and fetched again.
        engine::Log::Warning("{}; downloading it again", error);
        // Left in place, the file would still count as cached, and the download loop below would
        // show no progress.
        cache.Remove(url, bundle.hashBundle);
    }

    services::HttpClient& http = services::Platform::Get().http();
    std::shared_ptr<services::HttpRequest> head = http.Head(url);
    co_await services::WaitForReply(head);
    // An HTTP error passes this test because it has a status code, which the next check reports
    // together with the address.
    if (head->GetOutcome() != services::HttpRequest::Outcome::Success &&
        head->GetOutcome() != services::HttpRequest::Outcome::HttpError) {
        Fail(*result, head->Error());
        co_return;
    }
    // Anything but 200 stops the load here, other success codes included.
    if (head->StatusCode() != 200) {
        Fail(*result, url + ", HTTP " + std::to_string(head->StatusCode()));
        co_return;
    }
    const int64_t fileSize = ContentLength(*head);
    // Starting from 0 for each bundle makes the total this bundle's size alone, so the progress
    // runs from 0 to 1 once per bundle.
    totalSize_ = 0;
    totalSize_ += fileSize;

    std::shared_ptr<services::HttpRequest> download = http.Get(url);
    // Counts from 1 for the player: index 0 of 4 bundles shows "Patch:1/4".
    const std::string patchText =
        "Patch:" + std::to_string(index + 1) + "/" + std::to_string(countAssetBundle);
    while (!download->Done()) {
        const float progress = DownloadProgress(fileSize, download->DownloadProgress(), totalSize_);
        result->SetProgress(progress);
        if (!cache.IsVersionCached(url, bundle.hashBundle)) {
            if (ILoadingController* loading = _loadingController.Get())
                loading->SetProgressLoading(progress, totalSize_);
            if (engine::Text* text = _textPatch.Get()) text->SetText(patchText);
        }
        co_await engine::NextFrame{};
    }
    if (download->GetOutcome() == services::HttpRequest::Outcome::HttpError) {
        Fail(*result, url + ", HTTP " + std::to_string(download->StatusCode()));
        co_return;
    }
    if (!download->Ok()) {
        Fail(*result, download->Error());
        co_return;
    }
    std::string error;
    // Comes before the store, so bytes that fail the digest or the parsing are not cached.
    std::shared_ptr<AssetBundle> opened = Open(index, download->Body(), error);
    if (!opened) {
        Fail(*result, error);
        co_return;
    }
    services::Status stored = cache.Store(url, bundle.hashBundle, download->Body());
    // The bundle in memory is good to use even if it could not be cached, so the load still
    // succeeds.
    if (!stored) engine::Log::Warning("{}", stored.Message());
    // Done before the result is marked, so that held_ is filled by the time a waiting routine goes
    // on.
    Hold(index, opened);
    result->SetAssetBundles({opened});
    result->SetDone(true);
}

// Returns null with the reason in error, which is left alone on success. The digest is compared
// first, so the parser sees only bytes that match the pin.
std::shared_ptr<AssetBundle> MyAssetBundleManager::Open(int index, const std::string& bytes,
                                                        std::string& error) const {
    const Bundle& bundle = bundles_[static_cast<size_t>(index)];
    std::string pinned = bundle.sha256;
    // The digests are compared as text, so a pin written in capitals has to be lowered first.
    std::transform(pinned.begin(), pinned.end(), pinned.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const std::string digest = Sha256::Hex(bytes);
    if (digest != pinned) {
        error = "the content bundle '" + bundle.fileName + "' does not match its pinned SHA-256 (got " +
                digest + ")";
        return nullptr;
    }
    auto parsed = AssetBundle::Parse(bytes);
    if (!parsed) {
        error = "the content bundle '" + bundle.fileName + "': " + parsed.Message();
        return nullptr;
    }
    return std::make_shared<AssetBundle>(parsed.TakeValue());
}

// networkError_ stops LoadAllAsset, while the result carries the message to DumpJson and to
// whoever waits. The message is set before the done mark, so a finished result already has it.
void MyAssetBundleManager::Fail(AsyncResult& result, const std::string& message) {
    engine::Log::Error("{}", message);
    networkError_ = true;
    ShowErrorDialog(true);
    result.SetError(message);
    result.SetDone(true);
}

void MyAssetBundleManager::ShowErrorDialog(bool shown) {
    if (engine::GameObject* dialog = _dialogErrorConnect.Get()) dialog->SetActive(shown);
}

void MyAssetBundleManager::Hold(int index, std::shared_ptr<AssetBundle> bundle) {
    // Must come before PostStep, whose work reads the bundle back out of held_.
    held_[static_cast<size_t>(index)] = std::move(bundle);
    PostStep(index);
}

// The cases are positions in the pin list: 0 feeds the map skeletons, 2 the other skeletons and 3
// the sounds; the rest are just held. The routines started here read held_[0] and held_[2] by
// number, so a change in the pins' order must be followed in both places.
void MyAssetBundleManager::PostStep(int index) {
    switch (index) {
        case 0:
            StartCoroutine(ConvertMapSkeleton());
            break;
        case 2:
            StartCoroutine(LoadSkeletonBundle());
            StartCoroutine(ConvertSkeleton());
            break;
        case 3:
            AddSoundGroup(*held_[3]);
            break;
        default:
            break;
    }
}

engine::Routine MyAssetBundleManager::LoadSkeletonBundle() {
    // Each skeleton here is looked up by its own path name, unlike those in ConvertSkeleton, which
    // go by position.
    for (auto& ref : _skeLoadBundles)
        if (engine::SkeletonData* data = ref.Get()) Patch(data, AssetName(*data), *held_[2]);
    // A co_await is what makes this function a coroutine; the patching is finished before it.
    co_await engine::NextFrame{};
}

engine::Routine MyAssetBundleManager::ConvertSkeleton() {
    for (size_t i = 0; i < convertSkeleton.size(); ++i) {
        engine::SkeletonData* data = convertSkeleton[i].Get();
        // An empty slot still uses up its number, so the later skeletons keep their names.
        if (!data) continue;
        // There are eight names, so a ninth skeleton is logged and left as it is.
        if (i >= nameConvert.size()) {
            engine::Log::Error("no conversion name for hero skeleton {}", i);
            continue;
        }
        Patch(data, nameConvert[i], *held_[2]);
    }
    co_await engine::NextFrame{};
}

engine::Routine MyAssetBundleManager::ConvertMapSkeleton() {
    for (auto& ref : convertMapSkeleton) {
        engine::SkeletonData* data = ref.Get();
        if (!data) continue;
        engine::Log::Info("map skeleton {}", AssetName(*data));
        Patch(data, AssetName(*data), *held_[0]);
    }
    co_await engine::NextFrame{};
}

// Overwrites the skeleton in place, so everything that refers to it gets the new data. The name is
// cut at its first "_": "knight_SkeletonData" reads the asset "knight" and then "knight_Atlas".
void MyAssetBundleManager::Patch(engine::SkeletonData* data, const std::string& name,
                                 const AssetBundle& bundle) {
    const size_t cut = name.find('_');
    if (cut == std::string::npos) {
        engine::Log::Error("skeleton '{}': a patched name needs a \"_\"", name);
        return;
    }
    const std::string prefix = name.substr(0, cut);
    const std::string atlasName = prefix + "_Atlas";
    const std::string* skeleton = bundle.LoadAsset(prefix);
    const std::string* atlas = bundle.LoadAsset(atlasName);
    // Both assets are looked up before anything is written, so a bundle lacking one leaves the
    // skeleton untouched.
    if (!skeleton || !atlas) {
        engine::Log::Error("bundle '{}' lacks '{}' for the skeleton '{}'", bundle.name(),
                           skeleton ? atlasName : prefix, name);
        return;
    }
    // Both records are read through the skeleton's own Fields, and so fill the same object.
    const engine::RecordAccess access{[data](engine::FieldVisitor& f) { data->Fields(f); }};
    for (const std::string* text : {skeleton, atlas}) {
        services::Status read = services::JsonRecord::RecordFromJson(*text, access);
        if (!read) {
            engine::Log::Error("bundle '{}', skeleton '{}': {}", bundle.name(), name, read.Message());
            return;
        }
    }
    // Reached only when both records were read, so OnLoaded does not run on a skeleton whose
    // reading failed.
    data->OnLoaded();
    atlases_[data] = atlasName;
}

void MyAssetBundleManager::AddSoundGroup(const AssetBundle& bundle) {
    const std::string* text = bundle.LoadAsset(kSoundGroupAsset);
    if (!text) return;  // a sound bundle without a sound group is accepted
    // Gives the JSON reader the shape of the asset: an object with a list named "events".
    struct SoundTable {
        std::vector<engine::AudioEventEntry> events;
        void Fields(engine::FieldVisitor& f) { f("events", events); }
    } table;
    services::Status read = services::JsonRecord::FromJson(*text, table);
    if (!read) {
        engine::Log::Error("bundle '{}', {}: {}", bundle.name(), kSoundGroupAsset, read.Message());
        return;
    }
    // The bundle's events join the game's own table, or make the table when the game has none.
    engine::Audio& audio = engine::Engine::Current().Module<engine::Audio>();
    engine::AudioEvents* events = audio.events();
    if (!events) {
        // This object owns the table and the audio module is given a plain pointer, which is why
        // OnDestroy has to take it out again.
        ownSounds_ = std::make_unique<engine::AudioEvents>();
        events = ownSounds_.get();
        audio.SetEvents(events);
    }
    for (engine::AudioEventEntry& entry : table.events) events->Set(std::move(entry));
}
