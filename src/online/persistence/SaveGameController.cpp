#include "online/persistence/SaveGameController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/automation/AutomationDriver.h"
#include "game/profile/GameManager.h"
#include "online/persistence/ProfileStore.h"
#include "services/Platform.h"

ENGINE_COMPONENT(SaveGameController);
ENGINE_METHOD(SaveGameController, SaveGame);

engine::Ref<SaveGameController> SaveGameController::instance_;

SaveGameController::~SaveGameController() = default;

void SaveGameController::Awake() {
    if (instance_.Get() && instance_.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
    registered_ = true;
    gameObject()->DontDestroyOnLoad();

    engine::Engine& e = gameObject()->engine();
    sceneListener_ = e.scenes().AddSceneLoaded([this](const std::string& scene) { OnSceneLoaded(scene); });
    dumpSection_ = e.Module<engine::AutomationDriver>().AddDumpSection(
        kDumpSection, [] { return ProfileStore::ProfileJson(); });
    profileWriter_ = e.Module<engine::AutomationDriver>().SetProfileWriter([this](const std::string& keys) {
        services::PreferencesStore* store = services::Platform::Get().preferences();
        if (!store) return std::string("no device store to write the profile to");
        // The live profile goes to the store first, so what the run changed and did not save yet
        // survives the load below.
        SaveGame();
        std::string refused = ProfileStore::StoreKeys(*store, keys);
        if (!refused.empty()) return refused;
        LoadGame();
        SaveGame();
        return std::string();
    });
    GameLaunch();
}

void SaveGameController::OnDestroy() {
    if (!registered_) return;
    engine::Engine& e = gameObject()->engine();
    e.scenes().RemoveSceneLoaded(sceneListener_);
    if (auto* driver = e.FindModule<engine::AutomationDriver>()) {
        driver->RemoveDumpSection(dumpSection_);
        driver->ClearProfileWriter(profileWriter_);
    }
    if (instance_.Get() == this) instance_ = nullptr;
}

void SaveGameController::GameLaunch() {
    services::PreferencesStore* store = services::Platform::Get().preferences();
    if (!store) {
        engine::Log::Error("no device store: the profile will not be loaded or saved ({})",
                           services::Platform::Get().PreferencesError());
        return;
    }
    if (store->GetInt(ProfileStore::kFirstGameKey, 0) != 0) {
        LoadGame();
    } else {
        SaveGame();
        store->SetInt(ProfileStore::kFirstGameKey, 1);
        services::Status saved = store->Save();
        if (!saved) engine::Log::Error("the launch marker could not be saved: {}", saved.Message());
        FixTime();
    }
    // The server-mail fetch of the launch belongs to the save-server protocol and starts here once it
    // exists.
}

void SaveGameController::SaveGame() {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (!e) return;
    services::PreferencesStore* store = services::Platform::Get().preferences();
    if (!store) {
        engine::Log::Error("no device store: the profile is not saved");
        return;
    }
    ProfileStore::Save(*store);
}

void SaveGameController::LoadGame() {
    services::Platform& platform = services::Platform::Get();
    services::PreferencesStore* store = platform.preferences();
    if (!store) return;
    ProfileStore::Load(*store, platform.clock());
    engine::Audio& audio = gameObject()->engine().Module<engine::Audio>();
    audio.SetMusicVolume(GameManager::Get().key_music / 1.4f);
    audio.SetSoundVolume(GameManager::Get().key_sound);
}

void SaveGameController::FixTime() {
    if (!engine::Engine::CurrentOrNull()) return;
    ProfileStore::FixTime(services::Platform::Get().clock());
}

void SaveGameController::Update() {
    if (!registered_) return;
    if (GameManager::Get().countDailyCollect < kDailyCollectLimit)
        GameManager::Get().countDailyCollect += engine::Time::deltaTime();
}

void SaveGameController::OnApplicationPause(bool paused) {
    if (!registered_ || !paused) return;
    if (gameObject()->engine().scenes().activeScene() == "LoadingFirst") return;
    SaveGame();
}

void SaveGameController::OnApplicationQuit() {
    if (registered_) SaveGame();
}

void SaveGameController::OnSceneLoaded(const std::string& scene) {
    if (scene == "Loading") SaveGame();
}
