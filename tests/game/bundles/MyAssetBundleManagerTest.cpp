// The content download of the start-up scene, against a local content server.
#include "game/bundles/MyAssetBundleManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include <unistd.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/animation/SkeletonData.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioEvents.h"
#include "engine/render/PictureBook.h"
#include "engine/ui/Text.h"
#include "game/bundles/AssetBundleCache.h"
#include "game/bundles/ContentBundlePins.h"
#include "game/bundles/Sha256.h"
#include "game/bundles/TestContentServer.h"
#include "support/TestWorld.h"

// The loading screen, recording what the download tells it.
class BundleProbeLoading : public engine::Behaviour, public ILoadingController {
public:
    // Calls are kept in order, so the last pair belongs to the bundle that was downloaded last.
    void SetProgressLoading(float progress, int64_t totalSize) override {
        calls.emplace_back(progress, totalSize);
    }
    void SetTypeOfLoading(int type) override { typeOfLoading = type; }
    std::vector<std::pair<float, int64_t>> calls;
    // Starts at -1 so that the 0 expected after a start can only come from a call by the manager.
    int typeOfLoading = -1;
};
ENGINE_COMPONENT(BundleProbeLoading);

namespace {

using bundle_test::QueryValue;
using bundle_test::TestContentServer;
using bundle_test::TestReply;
using bundle_test::TestRequest;
namespace fs = std::filesystem;

// The four bundles of the tests, with what the post-steps use.
std::vector<std::pair<std::string, std::string>> BundleTexts() {
    const std::string sounds = R"({"events":[{"name":"BundleEvent","sounds":["UISFX/click"],"volume":0.5}]})";
    // The order matters: the fixture pairs these with its links by position, and the tests use the
    // same positions, 0 for "ui" up to 3 for "_sounds".
    return {
        {"ui", AssetBundle::Write("ui", {{"map", R"({"animations":[{"name":"walk","duration":2.0}]})"},
                                         {"map_Atlas", R"({"shape":"circle"})"}})},
        {"bggp", AssetBundle::Write("bggp", {{"Prefabs/Lane", "lane bytes \x01\x02"}})},
        {"_player",
         AssetBundle::Write("_player",
                            {{"knight", R"({"animations":[{"name":"idle","duration":1.0,"loop":true}]})"},
                             {"knight_Atlas", R"({"shape":"circle","color":{"r":1,"g":0,"b":0,"a":1}})"},
                             {"archer", R"({"animations":[{"name":"shoot","duration":0.7}]})"},
                             {"archer_Atlas", R"({"size":{"x":2,"y":3}})"}})},
        {"_sounds", AssetBundle::Write("_sounds", {{"SoundGroup", sounds}})},
    };
}

class MyAssetBundleManagerTest : public testing::Test {
protected:
    MyAssetBundleManagerTest() : server([this](const TestRequest& r) { return Serve(r); }) {
        const char* links[] = {"Texture/ui", "Prefabs/bggp", "Texture/_player", "Sound/_sounds"};
        size_t i = 0;
        for (auto& [name, text] : BundleTexts()) {
            served[name] = text;
            const std::string sha = Sha256::Hex(text);
            // The version is the first 32 of the digest's 64 digits, and the whole digest is the
            // pin. Both come from the text as built here, so a test that later changes what is
            // served makes the bytes disagree with the pin.
            specs.push_back({name, links[i++], sha.substr(0, 32), sha});
        }
        engine::Log::SetQuiet(true);
    }
    ~MyAssetBundleManagerTest() override { engine::Log::SetQuiet(false); }

    // Requests are picked by the filename in the query. The lock covers the served texts and
    // headFailure, which tests change between runs. A bundle named in headFailure fails its HEAD
    // request only; a GET for it would still be answered.
    TestReply Serve(const TestRequest& r) {
        std::lock_guard<std::mutex> lock(mutex);
        const std::string name = QueryValue(r.target, "filename");
        if (QueryValue(r.target, "AssetBundle") != "1" || !served.count(name)) return {404, "0"};
        if (r.method == "HEAD" && name == headFailure) return {404, "0"};
        return {200, served[name], sendLength};
    }

    // A fresh run of the game: a new engine, the start-up objects and the manager, not yet started.
    MyAssetBundleManager* Start() {
        // Cleared first because the manager lives in the world that the next line destroys.
        manager = nullptr;
        world.reset();  // engines end newest first
        world = std::make_unique<TestWorld>(TestWorld::Fixtures("bundles"));
        // The sequence ends by loading the Login scene; without this mark the load would destroy
        // the objects that the tests look at afterwards.
        auto keep = [](engine::GameObject* o) {
            o->DontDestroyOnLoad();
            return o;
        };
        engine::GameObject* text = keep(world->Create("TextPatch"));
        patchText = text->AddComponent<engine::Text>();
        dialog = keep(world->Create("DialogErrorConnect"));
        // Closed from the start, so an open dialog later means that the manager opened it.
        dialog->SetActive(false);
        loading = keep(world->Create("Loading"))->AddComponent<BundleProbeLoading>();
        engine::Resources& r = world->resources();
        auto skeleton = [&r](const char* path) { return r.Load<engine::SkeletonData>(path); };

        manager = keep(world->Create("AssetBundleManager"))->AddComponent<MyAssetBundleManager>();
        // These settings are in place before the first frame runs, and a test may still replace
        // one between Start and RunSequence, as those for the loading pictures and the missing
        // server do.
        manager->bundles() = specs;
        manager->baseUrl = server.Url();
        // Every start within a test uses the same folder, so a second start finds what the first
        // one stored.
        manager->cacheFolder = cache;
        manager->_loadingController = loading;
        manager->_textPatch = patchText;
        manager->_dialogErrorConnect = dialog;
        manager->_skeLoadBundles = {skeleton("skeletons/knight_SkeletonData")};
        manager->convertSkeleton = {skeleton("skeletons/heroA"), skeleton("skeletons/heroB")};
        manager->convertMapSkeleton = {skeleton("skeletons/map_SkeletonData")};
        return manager;
    }

    // Frames (with real time for the requests) until the sequence has ended.
    void RunSequence() {
        // The limit is in real time because the requests take real time, however many frames pass;
        // a sequence that hangs fails after 20 seconds instead of blocking the run.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // One frame goes first so that the manager can begin; otherwise the loop could see it not
        // running and stop at once.
        world->Frame();
        while (manager->running() && std::chrono::steady_clock::now() < until) {
            world->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        world->Frame();  // a scene load takes effect at the end of a frame
        // A failed assertion here leaves this helper only, and the calling test carries on with
        // its own checks.
        ASSERT_FALSE(manager->running()) << "the download did not end";
    }

    // A folder that does not exist sets the error code, which ends the loop at once and gives 0
    // instead of throwing.
    size_t CachedFiles() const {
        std::error_code ec;
        size_t n = 0;
        for (auto it = fs::directory_iterator(cache, ec); !ec && it != fs::directory_iterator(); ++it) ++n;
        return n;
    }
    std::string scene() { return world->engine().scenes().activeScene(); }

    TestContentServer server;
    std::mutex mutex;
    std::map<std::string, std::string> served;
    std::string headFailure;
    bool sendLength = true;
    std::vector<MyAssetBundleManager::Bundle> specs;
    // The process id and the test's name keep tests that run side by side out of each other's
    // cache.
    fs::path cache =
        fs::temp_directory_path() / ("ravude-bundle-cache-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<TestWorld> world;
    MyAssetBundleManager* manager = nullptr;
    engine::Text* patchText = nullptr;
    engine::GameObject* dialog = nullptr;
    BundleProbeLoading* loading = nullptr;

    void TearDown() override {
        // The world goes before the folder, so no manager is left that could still use the files
        // being removed.
        world.reset();
        std::error_code ec;
        fs::remove_all(cache, ec);
    }
};

TEST_F(MyAssetBundleManagerTest, AFirstStartDownloadsEveryBundleWithProgressThenLoadsLogin) {
    Start();
    RunSequence();
    EXPECT_TRUE(manager->finished());
    EXPECT_FALSE(manager->networkError());
    EXPECT_EQ(scene(), "Login");
    EXPECT_EQ(loading->typeOfLoading, 0);
    EXPECT_FALSE(dialog->activeSelf());

    // A size request, then the download, for each bundle in turn, on the query of the content server.
    std::vector<TestRequest> requests = server.Requests();
    // Four bundles with two requests each make eight.
    ASSERT_EQ(requests.size(), 8u);
    const char* queries[] = {"platform=MacOS&path=Texture/ui&filename=ui",
                             "platform=MacOS&path=Prefabs/bggp&filename=bggp",
                             "platform=MacOS&path=Texture/_player&filename=_player",
                             "platform=MacOS&path=Sound/_sounds&filename=_sounds"};
    // Bundle i owns requests 2i and 2i + 1: for "_player", i is 2, so its HEAD is request 4 and
    // its GET request 5. This also proves that one bundle is finished before the next is asked
    // for.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(requests[2 * i].method, "HEAD");
        EXPECT_EQ(requests[2 * i + 1].method, "GET");
        EXPECT_EQ(requests[2 * i].target, std::string("/SaveDataUser.php?AssetBundle=1&") + queries[i]);
        EXPECT_EQ(requests[2 * i + 1].target, requests[2 * i].target);
    }
    EXPECT_EQ(patchText->text(), "Patch:4/4");
    ASSERT_FALSE(loading->calls.empty());
    for (auto [progress, total] : loading->calls) {
        EXPECT_GE(progress, 0.0f);
        EXPECT_LE(progress, 1.0f);
        EXPECT_GT(total, 0);
    }
    // The total passed to the loading screen is the size of the current bundle, not the sum of all
    // four, so the last call carries the size of "_sounds".
    EXPECT_EQ(loading->calls.back().second, static_cast<int64_t>(served["_sounds"].size()));
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(manager->held(i)) << i;
    EXPECT_EQ(manager->_prefabBundle()->name(), "bggp");
    EXPECT_EQ(CachedFiles(), 4u);
    EXPECT_TRUE(manager->lastResult()->Done());
    EXPECT_FALSE(manager->lastResult()->IsError());
}

TEST_F(MyAssetBundleManagerTest, TheLoadingPicturesComeInTheirOwnCheckedBundleBesideTheOthers) {
    const std::string row =
        R"({"name": "Loading/loadingTest", "kind": "scene", "icon": "pine-tree", "color": "#5FA8E0"})";
    struct Case {
        const char* name;
        bool tampered;
        bool pictured;
    };
    for (const Case c : {Case{"served as pinned", false, true}, Case{"tampered on the way", true, false}}) {
        SCOPED_TRACE(c.name);
        const std::string text = AssetBundle::Write("loading", {{"loadingTest", row}});
        const std::string sha = Sha256::Hex(text);
        // The altered text gains a single space after the JSON, which means the same to a reader
        // but changes the digest, while the pin below stays that of the unaltered text.
        served["loading"] = c.tampered ? AssetBundle::Write("loading", {{"loadingTest", row + " "}}) : text;
        std::vector<MyAssetBundleManager::Bundle> five = specs;
        five.push_back({"loading", "Loading/loading", sha.substr(0, 32), sha});
        std::error_code ec;
        fs::remove_all(cache, ec);  // each case downloads
        Start();
        // Start has just set the four usual bundles, so the list with the fifth has to be put in
        // after it and before the first frame.
        manager->bundles() = five;
        RunSequence();
        // The start-up went on as always: the loading pictures never hold it up or stop it.
        EXPECT_TRUE(manager->finished());
        EXPECT_FALSE(dialog->activeSelf());
        // The sequence can finish while the loading bundle is still on its way, so frames have to
        // go on running for its reply to be handled.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        auto fetched = [this] {
            for (const TestRequest& r : server.Requests())
                if (QueryValue(r.target, "filename") == "loading") return true;
            return false;
        };
        while (std::chrono::steady_clock::now() < until && !fetched()) {
            world->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The reply comes back within moments of reaching the server.
        until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        // The altered bundle never gives a picture, so that case uses up the whole half second;
        // the other leaves as soon as the picture is there.
        while (std::chrono::steady_clock::now() < until &&
               !engine::PictureBook::Get().Has("Loading/loadingTest")) {
            world->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(fetched());
        EXPECT_EQ(engine::PictureBook::Get().Has("Loading/loadingTest"), c.pictured);
    }
}

TEST_F(MyAssetBundleManagerTest, TheBundlesPatchTheSkeletonsAndAddTheirSounds) {
    Start();
    RunSequence();
    engine::Resources& r = world->resources();
    // Loading by the same paths gives the skeletons that Start handed to the manager, so the
    // changes made by the bundles show here.
    auto* knight = r.Load<engine::SkeletonData>("skeletons/knight_SkeletonData");
    auto* heroA = r.Load<engine::SkeletonData>("skeletons/heroA");
    auto* heroB = r.Load<engine::SkeletonData>("skeletons/heroB");
    auto* map = r.Load<engine::SkeletonData>("skeletons/map_SkeletonData");
    // By its own name from "_player": "knight" and "knight_Atlas".
    EXPECT_NE(knight->FindAnimation("idle"), nullptr);
    EXPECT_EQ(knight->FindAnimation("old"), nullptr);
    EXPECT_EQ(knight->shape(), engine::SkeletonData::Shape::Circle);
    EXPECT_EQ(knight->color(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(manager->AtlasOf(knight), "knight_Atlas");
    // By the conversion names, in list order.
    EXPECT_NE(heroA->FindAnimation("idle"), nullptr);
    // "idle" is found only in the knight asset and "shoot" only in the archer one, so these two
    // lines show which asset each hero received.
    EXPECT_NE(heroB->FindAnimation("shoot"), nullptr);
    EXPECT_EQ(heroB->size(), engine::Vector2(2, 3));
    EXPECT_EQ(manager->AtlasOf(heroB), "archer_Atlas");
    // The map skeleton from "ui".
    EXPECT_NE(map->FindAnimation("walk"), nullptr);
    EXPECT_EQ(manager->AtlasOf(map), "map_Atlas");
    // The sound group joins the audio events.
    engine::AudioEvents* events = world->engine().Module<engine::Audio>().events();
    ASSERT_NE(events, nullptr);
    const engine::AudioEventEntry* entry = events->Find("BundleEvent");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->sounds, std::vector<std::string>{"UISFX/click"});
}

TEST_F(MyAssetBundleManagerTest, LaterStartsTakeEveryBundleFromTheCacheWithoutARequest) {
    Start();
    RunSequence();
    ASSERT_TRUE(manager->finished());
    const size_t requests = server.Requests().size();

    // A new engine and manager, but the same server and cache folder. The server's list keeps
    // growing over a test, so an unchanged length means that no request was made.
    Start();
    RunSequence();
    EXPECT_TRUE(manager->finished());
    EXPECT_EQ(scene(), "Login");
    EXPECT_EQ(server.Requests().size(), requests);
    // Neither the patch text nor the progress is touched when nothing has to be downloaded.
    EXPECT_EQ(patchText->text(), "");
    EXPECT_TRUE(loading->calls.empty());
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(manager->held(i)) << i;
    // The steps after the download still run for bundles out of the cache, so the skeletons are
    // patched in a new engine too.
    EXPECT_NE(world->resources().Load<engine::SkeletonData>("skeletons/heroA")->FindAnimation("idle"),
              nullptr);
}

TEST_F(MyAssetBundleManagerTest, AFailedSizeRequestStopsUntilRetryWhichResumesFromTheCache) {
    // "_player" is the third bundle, so "ui" and "bggp" complete before the stop and "_sounds" is
    // never asked for.
    headFailure = "_player";
    Start();
    RunSequence();
    EXPECT_FALSE(manager->finished());
    EXPECT_TRUE(manager->networkError());
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_NE(scene(), "Login");
    EXPECT_TRUE(manager->held(0) && manager->held(1));
    EXPECT_FALSE(manager->held(2) || manager->held(3));
    ASSERT_TRUE(manager->lastResult()->IsError());
    EXPECT_EQ(*manager->lastResult()->Error(), manager->Address(2) + ", HTTP 404");
    EXPECT_EQ(server.Count("HEAD"), 3);
    // Nothing more happens without the player.
    world->Frames(30);
    // Two complete bundles make four requests and the failed HEAD is the fifth; 30 more frames add
    // none, as there is no automatic retry.
    EXPECT_EQ(server.Requests().size(), 5u);

    // The bare pointer is kept only to compare identity after the retry.
    const AssetBundle* first = manager->held(0).get();
    {
        std::lock_guard<std::mutex> lock(mutex);
        headFailure.clear();
    }
    manager->Retry();
    EXPECT_FALSE(dialog->activeSelf());
    RunSequence();
    EXPECT_TRUE(manager->finished());
    EXPECT_EQ(scene(), "Login");
    // Three HEAD requests before the retry, then one each for "_player" and "_sounds".
    EXPECT_EQ(server.Count("HEAD"), 5);        // bundles 0 and 1 came from the cache
    EXPECT_EQ(manager->held(0).get(), first);  // kept, not replaced
}

TEST_F(MyAssetBundleManagerTest, AChangedVersionMissesTheCache) {
    Start();
    RunSequence();
    // Only the version changes; the served bytes and their digest stay the same, so the new
    // download passes the digest check. The version therefore acts as the cache key here and is
    // not compared with the bytes.
    specs[1].hashBundle = "00000000000000000000000000000001";
    Start();
    RunSequence();
    EXPECT_TRUE(manager->finished());
    // Four from the first start and one for the changed bundle; the other three are still found in
    // the cache.
    EXPECT_EQ(server.Count("HEAD"), 5);
    EXPECT_EQ(CachedFiles(), 4u);  // the new version replaced the old one
}

TEST_F(MyAssetBundleManagerTest, ABundleThatDoesNotMatchItsPinnedDigestIsRefused) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        // The replacement is a well-formed bundle with the right name, so it is the digest that
        // gives it away.
        served["bggp"] = AssetBundle::Write("bggp", {{"Prefabs/Lane", "tampered"}});
    }
    Start();
    RunSequence();
    EXPECT_FALSE(manager->finished());
    EXPECT_TRUE(manager->networkError());
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_FALSE(manager->held(1));
    ASSERT_TRUE(manager->lastResult()->IsError());
    EXPECT_NE(manager->lastResult()->Error()->find("does not match its pinned SHA-256"), std::string::npos);
    AssetBundleCache files(cache);
    // The refused bytes were not stored, so a later start cannot pick them up, while the bundle
    // before it stays cached.
    EXPECT_FALSE(files.IsVersionCached(manager->Address(1), specs[1].hashBundle));
    EXPECT_TRUE(files.IsVersionCached(manager->Address(0), specs[0].hashBundle));
}

TEST_F(MyAssetBundleManagerTest, ADamagedCachedBundleIsFetchedAgain) {
    Start();
    RunSequence();
    AssetBundleCache files(cache);
    {
        // The file keeps a bundle's header, name and end but has lost its entries. The inner block
        // closes the stream, so the text is on disk before the next start reads it.
        std::ofstream damage(files.FileOf(manager->Address(2), specs[2].hashBundle), std::ios::trunc);
        damage << "RAVUDE-BUNDLE 1\nname _player\nend\n";
    }
    const int heads = server.Count("HEAD");
    Start();
    RunSequence();
    EXPECT_TRUE(manager->finished());
    // One more HEAD, for the damaged bundle alone; finding "knight" again shows that the full
    // bundle took its place.
    EXPECT_EQ(server.Count("HEAD"), heads + 1);
    EXPECT_NE(manager->held(2)->LoadAsset("knight"), nullptr);
}

TEST_F(MyAssetBundleManagerTest, ACacheThatCannotBeOpenedStopsTheSequence) {
    Start();
    AssetBundleCache files(cache);
    // A directory stands where the cached file belongs. Start comes first because the manager
    // supplies the address, but no frame has run, so the cache has not been read yet. Unlike a
    // damaged file, which is fetched again, this ends the sequence with no request at all.
    fs::create_directories(files.FileOf(manager->Address(0), specs[0].hashBundle));  // not a readable file
    RunSequence();
    EXPECT_FALSE(manager->finished());
    EXPECT_TRUE(manager->networkError());
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_NE(scene(), "Login");
    EXPECT_EQ(server.Requests().size(), 0u);
}

TEST_F(MyAssetBundleManagerTest, AnUnknownSizeStillGivesProgressWithinRange) {
    // Without a length in the replies the total is reported as 0, and a plain division by it would
    // give infinity or not-a-number; the checks below rule out both.
    sendLength = false;
    Start();
    RunSequence();
    EXPECT_TRUE(manager->finished());
    ASSERT_FALSE(loading->calls.empty());
    for (auto [progress, total] : loading->calls) {
        EXPECT_TRUE(std::isfinite(progress));
        EXPECT_GE(progress, 0.0f);
        EXPECT_LE(progress, 1.0f);
        EXPECT_EQ(total, 0);
    }
}

TEST_F(MyAssetBundleManagerTest, NoServerIsANetworkError) {
    Start();
    // Set after Start, which would otherwise overwrite it with the address of the test server.
    manager->baseUrl = "http://127.0.0.1:1";
    RunSequence();
    EXPECT_TRUE(manager->networkError());
    EXPECT_TRUE(dialog->activeSelf());
    ASSERT_TRUE(manager->lastResult()->IsError());
    EXPECT_FALSE(manager->lastResult()->Error()->empty());
}

TEST(MyAssetBundleManagerProgressTest, ProgressIsAFractionOfTheTotalSizeEvenWhenItIsUnknown) {
    struct Case {
        int64_t fileSize;
        float requestProgress;
        int64_t totalSize;
        float expected;
    };
    // The share of the file is cut to whole bytes and then divided by the total: 3 bytes at 0.5
    // give 1.5, cut to 1, so 1/3. With a total of 0 the request's own progress is used instead,
    // and not-a-number becomes 0. The last row needs 64-bit counts, as half of 2^40 does not fit
    // in 32 bits.
    const Case cases[] = {
        {1000, 0.5f, 1000, 0.5f},
        {1000, 0.3337f, 1000, 0.333f},  // the byte count is cut to a whole number first
        {3, 0.5f, 3, 1.0f / 3},
        {0, 0.4f, 0, 0.4f},  // the size is unknown: the request's own progress
        {500, 0.25f, 0, 0.25f},
        {0, 0.0f, 0, 0.0f},
        {1000, 1.5f, 1000, 1.0f},  // never above 1
        {1000, -0.5f, 1000, 0.0f},
        {0, std::nanf(""), 0, 0.0f},
        {int64_t{1} << 40, 0.5f, int64_t{1} << 40, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MyAssetBundleManager::DownloadProgress(c.fileSize, c.requestProgress, c.totalSize),
                        c.expected)
            << c.fileSize << " " << c.requestProgress << " " << c.totalSize;
}

TEST(MyAssetBundleManagerConfigTest, TheBuildPinsItsBundlesByDigest) {
    // The four of the start-up, then the loading screen's pictures.
    ASSERT_EQ(kContentBundlePins.size(), 5u);
    const char* names[] = {"ui", "bggp", "_player", "_sounds", "loading"};
    const char* links[] = {"Texture/ui", "Prefabs/bggp", "Texture/_player", "Sound/_sounds",
                           "Loading/loading"};
    // The order is part of the check, since the start-up tests address the first four bundles by
    // these same positions.
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_STREQ(kContentBundlePins[i].fileName, names[i]);
        EXPECT_STREQ(kContentBundlePins[i].assetBundleLink, links[i]);
        EXPECT_TRUE(AssetBundleCache::IsVersion(kContentBundlePins[i].hashBundle));
        // SHA-256 has 256 bits, which is 64 hexadecimal digits.
        EXPECT_EQ(std::string(kContentBundlePins[i].sha256).size(), 64u);
    }
    TestWorld world;
    auto* m = world.Create()->AddComponent<MyAssetBundleManager>();
    // A manager that nobody has configured already holds the pinned list, one bundle for each pin.
    EXPECT_EQ(m->bundles().size(), 5u);
    // The link fills "path" and the file name fills "filename", with the slash in the link left as
    // it is.
    EXPECT_EQ(MyAssetBundleManager::Address("http://h", "MacOS", m->bundles()[0]),
              "http://h/SaveDataUser.php?AssetBundle=1&platform=MacOS&path=Texture/ui&filename=ui");
}

TEST(AsyncResultTest, SettingDoneAlwaysMarksItDoneWithFullProgress) {
    AsyncResult result;
    result.SetProgress(0.25f);
    EXPECT_FALSE(result.Done());
    EXPECT_FALSE(result.Wait().await_ready());
    // Even false marks the result as done and lifts the progress from 0.25 to 1, so the argument
    // cannot be used to reopen a result.
    result.SetDone(false);
    EXPECT_TRUE(result.Done());
    EXPECT_EQ(result.Progress(), 1.0f);
    // Ready now means that a coroutine awaiting the result goes straight on; before, it would have
    // been suspended.
    EXPECT_TRUE(result.Wait().await_ready());
    EXPECT_FALSE(result.IsError());
    // Being done is not the same as having succeeded: an error can still be set afterwards, and
    // IsError then reports it.
    result.SetError("boom");
    EXPECT_TRUE(result.IsError());
}

}  // namespace
