// The whole player profile written to and read from the device store, with a well-played profile: a full
// bag, every hero, every mission list and a mail-sized comment history; beside it, SQLite's own smallest
// commit on the same disk with the store's settings, the floor a save that changes one value could reach.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "game/profile/MailBox.h"
#include "online/persistence/ProfileStore.h"
#include "services/Clock.h"
#include "services/PreferencesStore.h"

namespace {

namespace fs = std::filesystem;

// Fills the profile of the running engine's game context (a fresh engine starts from the built-in one).
void FillProfile() {
    for (int i = 0; i < 300; ++i) {
        auto item = std::make_shared<ItemController>();
        item->ItemID = i;
        item->nameImage = "item_" + std::to_string(i);
        item->stringsubATK = "10-20";
        item->ATK = 12.5f + static_cast<float>(i);
        DataController::Get().ItemBags.push_back(item);
    }
    for (int id = 0; id < 18; ++id) {
        auto hero = std::make_shared<HeroInfo>();
        hero->id = id;
        hero->soul = id * 3;
        DataController::Get().ListHeroInfo.push_back(hero);
        DataController::Get().ListMissionSpecial.push_back(MissionMain::Create(id, 4, 0, 0, 0));
    }
    for (int i = 0; i < 83; ++i)
        DataController::Get().ListMissionSystem.push_back(MissionMain::Create(i, 1, 2, i, 0));
    for (int i = 0; i < 14; ++i)
        DataController::Get().ListMissionEvent.push_back(MissionMain::Create(i, 3, 0, 0, 0));
    for (int i = 0; i < 12; ++i)
        DataController::Get().ListItemRefresh.push_back(std::make_shared<ItemsRefresh>());
    for (int i = 0; i < 60; ++i) DataController::Get().ListNewMonster.push_back(i);
    for (int i = 0; i < 200; ++i) GameManager::Get()._listLikeComment.push_back(1000 + i);
    for (int i = 0; i < 30; ++i) GameManager::Get()._listNewFriends.push_back("friend-" + std::to_string(i));
    GameManager::Get().key_starEasy.assign(84, 5);
    for (int i = 0; i < 40; ++i)
        MailBox::Get().listMail.push_back(std::make_shared<MailSystem>(
            i, 0, "UIText/txt_Mail_TitleTeamLevelUp", "05-01-2024", "Level " + std::to_string(i),
            std::vector<int>{1, 2}, std::vector<int>{20, 30}, i % 2));
}

class StoreFolder {
public:
    StoreFolder() {
        std::string pattern = (fs::temp_directory_path() / "ravude-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
        auto opened = services::PreferencesStore::Open(path_);
        if (opened) store_ = opened.TakeValue();
    }
    ~StoreFolder() {
        store_.reset();
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    services::PreferencesStore* store() { return store_.get(); }

private:
    fs::path path_;
    std::unique_ptr<services::PreferencesStore> store_;
};

// Every save serialises and writes the whole profile; here one value changed since the last save, as after
// a typical scene change.
void BM_ProfileSaveAfterOneChange(benchmark::State& state) {
    StoreFolder folder;
    if (!folder.store()) return state.SkipWithError("no store");
    engine::Engine engine;
    FillProfile();
    ProfileStore::Save(*folder.store());
    for (auto _ : state) {
        ++GameManager::Get().totalCoin;
        benchmark::DoNotOptimize(ProfileStore::Save(*folder.store()));
    }
}
BENCHMARK(BM_ProfileSaveAfterOneChange)->Unit(benchmark::kMillisecond);

// A save when nothing changed since the last one, as at a scene change that touched nothing.
void BM_ProfileSaveNothingChanged(benchmark::State& state) {
    StoreFolder folder;
    if (!folder.store()) return state.SkipWithError("no store");
    engine::Engine engine;
    FillProfile();
    ProfileStore::Save(*folder.store());
    for (auto _ : state) benchmark::DoNotOptimize(ProfileStore::Save(*folder.store()));
}
BENCHMARK(BM_ProfileSaveNothingChanged)->Unit(benchmark::kMicrosecond);

// SQLite alone: one row of a key-value table updated in its own transaction, in a database of the
// store's settings (write-ahead log, synchronous NORMAL) in the same temporary folder.
void BM_SqliteMinimalCommit(benchmark::State& state) {
    const std::string path =
        (fs::temp_directory_path() / ("ravude-bench-sqlite-" + std::to_string(::getpid()))).string();
    fs::remove(path);
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return state.SkipWithError("cannot open the database");
    }
    auto exec = [&](const char* sql) {
        return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    };
    sqlite3_stmt* update = nullptr;
    if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=NORMAL") ||
        !exec("CREATE TABLE kv (key TEXT PRIMARY KEY, value) WITHOUT ROWID") ||
        !exec("INSERT INTO kv VALUES ('totalCoin', 0)") ||
        sqlite3_prepare_v2(db, "UPDATE kv SET value = ?1 WHERE key = 'totalCoin'", -1, &update, nullptr) !=
            SQLITE_OK) {
        state.SkipWithError("cannot set the database up");
    } else {
        int64_t n = 0;
        for (auto _ : state) {
            exec("BEGIN");
            sqlite3_bind_int64(update, 1, ++n);
            sqlite3_step(update);
            sqlite3_reset(update);
            exec("COMMIT");
        }
    }
    sqlite3_finalize(update);
    sqlite3_close(db);
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path + suffix);
}
BENCHMARK(BM_SqliteMinimalCommit)->Unit(benchmark::kMicrosecond);

// Every key changed: the bag, every list and every array are written again.
void BM_ProfileSaveEverythingChanged(benchmark::State& state) {
    StoreFolder folder;
    if (!folder.store()) return state.SkipWithError("no store");
    engine::Engine engine;
    FillProfile();
    int round = 0;
    for (auto _ : state) {
        ++round;
        GameManager::Get().totalCoin = round;
        for (int& v : GameManager::Get().NumberMaterial) v = round;
        for (auto& item : DataController::Get().ItemBags) item->levelItem = round;
        for (auto& hero : DataController::Get().ListHeroInfo) hero->soul = round;
        benchmark::DoNotOptimize(ProfileStore::Save(*folder.store()));
    }
}
BENCHMARK(BM_ProfileSaveEverythingChanged)->Unit(benchmark::kMillisecond);

// The launch's load: every key read, arrays decoded and fitted, record lists parsed and converted.
void BM_ProfileLoad(benchmark::State& state) {
    StoreFolder folder;
    if (!folder.store()) return state.SkipWithError("no store");
    engine::Engine engine;
    FillProfile();
    ProfileStore::Save(*folder.store());
    services::Clock clock;
    for (auto _ : state) {
        ProfileStore::Load(*folder.store(), clock);
        benchmark::DoNotOptimize(DataController::Get().ItemBags.size());
    }
}
BENCHMARK(BM_ProfileLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
