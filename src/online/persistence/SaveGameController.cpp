/*
 * Ties the profile store to the engine's life cycle. Awake registers one instance, installs the
 * hooks through which other code saves and uploads, and ends in GameLaunch, which either saves the
 * live profile or loads the stored one. Later saves go through the static SaveGame, whose result
 * reaches the registered instance by SaveResult. Failed saves and unreadable stored values become
 * texts in waiting_, which stay queued until ShowWaitingNotices can open a dialog. OnDestroy takes
 * back the listener, the driver entries and the save and upload hooks.
 */
#include "online/persistence/SaveGameController.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileSaveHook.h"
#include "online/account/AccountSignIn.h"
#include "online/account/BackendSession.h"
#include "online/persistence/ProfileStore.h"
#include "services/Localization.h"
#include "services/Platform.h"
#include "ui/notices/NotificeController.h"

ENGINE_COMPONENT(SaveGameController);
ENGINE_METHOD(SaveGameController, SaveGame);

engine::Ref<SaveGameController> SaveGameController::instance_;

SaveGameController::~SaveGameController() = default;

// A duplicate returns before registered_ is set, so its Update, pause, quit and destroy handlers
// do nothing. For the first object instance_ must be set before GameLaunch runs, because SaveGame
// finds the object to report its result to through it.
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
    profileWriter_ = e.Module<engine::AutomationDriver>().SetProfileWriter(
        [this](const std::string& keys) { return WriteProfileKeys(keys); });
    AccountSignIn::Install(e);
    ProfileSaveHook::Install([] { return SaveGame(); });
    // The upload hook holds a Ref and looks the service up on each call, while the save hook needs
    // no object because SaveGame is static.
    engine::Ref<SaveGameController> self(this);
    ProfileSaveHook::InstallUpload([self] {
        if (SaveGameController* service = self.Get()) service->UpdateUserData();
    });
    GameLaunch();
}

// Returns an empty text on success, otherwise the reason. A refusal by StoreKeys comes back before
// the load, so the live profile is not replaced then.
std::string SaveGameController::WriteProfileKeys(const std::string& keys) {
    services::PreferencesStore* store = services::Platform::Get().preferences();
    if (!store) return std::string("no device store to write the profile to");
    // Every key is checked before anything is written. Then the live profile goes to the store first, so
    // what the run changed and did not save yet survives the load below.
    std::string refused = ProfileStore::StoreKeys(*store, keys, [] {
        return SaveGame() ? std::string() : std::string("the profile could not be saved before the keys");
    });
    if (!refused.empty()) return refused;
    LoadGame();
    // This save runs on the freshly loaded profile, so what the load filled in, such as empty time
    // stamps, reaches the store too.
    if (!SaveGame()) return std::string("the profile could not be saved");
    return std::string();
}

// Without this check, a duplicate destroying itself would clear the save and upload hooks that the
// registered service still depends on.
void SaveGameController::OnDestroy() {
    if (!registered_) return;
    engine::Engine& e = gameObject()->engine();
    e.scenes().RemoveSceneLoaded(sceneListener_);
    if (auto* driver = e.FindModule<engine::AutomationDriver>()) {
        driver->RemoveDumpSection(dumpSection_);
        driver->ClearProfileWriter(profileWriter_);
    }
    if (instance_.Get() == this) instance_ = nullptr;
    ProfileSaveHook::Install({});
    ProfileSaveHook::InstallUpload({});
}

void SaveGameController::GameLaunch() {
    services::PreferencesStore* store = services::Platform::Get().preferences();
    if (!store) {
        engine::Log::Error("no device store: the profile will not be loaded or saved ({})",
                           services::Platform::Get().PreferencesError());
        return;
    }
    const auto marker = store->KindOf(ProfileStore::kFirstGameKey);
    // The kind is checked before the value is read: a marker stored as the text "1", or as the
    // number 0, does not count as marked, and HoldsProfile then decides.
    const bool marked =
        marker == services::PreferencesStore::Kind::Int && store->GetInt(ProfileStore::kFirstGameKey) != 0;
    if (marked || ProfileStore::HoldsProfile(*store)) {
        if (!marked) {
            // The marker was deleted or damaged, but the player's profile is there: load it, never the
            // built-in one over it.
            engine::Log::Error("the launch marker \"{}\" is {}, but the store holds a profile: it is loaded",
                               ProfileStore::kFirstGameKey,
                               marker ? "not a whole number other than 0" : "missing");
            store->SetInt(ProfileStore::kFirstGameKey, 1);
            // A failure is passed to SaveResult here because this save bypasses SaveGame, which
            // would otherwise report it.
            services::Status saved = store->Save();
            if (!saved) SaveResult(false, saved.Message());
        }
        LoadGame();
    } else {
        // The profile is written before the marker. If the run ends between the two, the next
        // launch finds no marker but a stored profile, and takes the loading branch above.
        const bool saved = SaveGame();
        store->SetInt(ProfileStore::kFirstGameKey, 1);
        services::Status marked = store->Save();
        if (!marked) {
            engine::Log::Error("the launch marker could not be saved: {}", marked.Message());
            // Told only if the profile save went through; a failed one has already been reported
            // from within SaveGame.
            if (saved) SaveResult(false, marked.Message());
        }
        // Runs after the save, so the stamps it fills are in the live profile only and reach the
        // store with the next save.
        FixTime();
    }
    // The server-mail fetch of the launch belongs to the save-server protocol and starts here once it
    // exists.
}

bool SaveGameController::SaveGame() {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (!e) return false;
    services::PreferencesStore* store = services::Platform::Get().preferences();
    if (!store) {
        engine::Log::Error("no device store: the profile is not saved");
        return false;
    }
    services::Status saved = ProfileStore::Save(*store);
    // The save itself does not need a registered service; without one, the result is only returned
    // to the caller.
    if (SaveGameController* service = instance_.Get()) service->SaveResult(saved.Ok(), saved.Message());
    return saved.Ok();
}

// A success rearms the notice. With the results fail, fail, success, fail, the player is told at
// the first and the last failure, while a present automation driver hears of all three.
void SaveGameController::SaveResult(bool saved, const std::string& why) {
    if (saved) {
        saveFailureTold_ = false;
        return;
    }
    if (auto* driver = gameObject()->engine().FindModule<engine::AutomationDriver>())
        driver->ReportFault("the profile could not be saved: " + why);
    if (saveFailureTold_) return;
    saveFailureTold_ = true;
    Tell(services::Platform::Get().localization().Format(kSaveFailedText, why));
}

void SaveGameController::LoadGame() {
    services::Platform& platform = services::Platform::Get();
    services::PreferencesStore* store = platform.preferences();
    if (!store) return;
    ProfileStore::Load(*store, platform.clock());
    engine::Audio& audio = gameObject()->engine().Module<engine::Audio>();
    // The stored music setting is scaled down before it is applied: 0.7 gives a volume of 0.5. The
    // sound setting is used as it is.
    audio.SetMusicVolume(GameManager::Get().key_music / 1.4f);
    audio.SetSoundVolume(GameManager::Get().key_sound);
    TellLoadReport();
}

// Runs after each load, and reportedKeys_ keeps a repeated load from telling of the same key
// twice. Unreadable values share one notice, with keys joined as "a, b", while each damaged list
// gets its own, worded by whether a copy of its text was kept.
void SaveGameController::TellLoadReport() {
    const ProfileStore::LoadReport& report = ProfileStore::LastLoad();
    const services::Localization& texts = services::Platform::Get().localization();
    std::string values;
    for (const std::string& key : report.unreadable) {
        if (!reportedKeys_.insert(key).second) continue;
        values += values.empty() ? key : ", " + key;
    }
    if (!values.empty()) Tell(texts.Format(kValuesUnreadableText, values));
    for (const ProfileStore::ListDamage& list : report.lists) {
        if (!reportedKeys_.insert(list.key).second) continue;
        if (list.copy.empty())
            Tell(texts.Format(kListNotCopiedText, list.key, list.recordsKept, list.recordsLost));
        else
            Tell(texts.Format(kListKeptAsideText, list.key, list.recordsKept, list.recordsLost,
                              list.copy.string()));
    }
}

// told_ keeps the text for the whole run, whereas waiting_ holds it only until a dialog has taken
// it.
void SaveGameController::Tell(std::string text) {
    told_.push_back(text);
    waiting_.push_back(std::move(text));
    ShowWaitingNotices();
}

// The waiting notices go into one dialog (a new one would replace the last) in a scene the player stays in.
void SaveGameController::ShowWaitingNotices() {
    if (waiting_.empty()) return;
    engine::Engine& e = gameObject()->engine();
    const std::string& scene = e.scenes().activeScene();
    // Returning here loses nothing: the texts stay in waiting_, and OnSceneLoaded tries again
    // after the next scene change.
    if (scene.empty() || scene == "Boot" || scene == "LoadingFirst" || scene == "Loading") return;
    engine::Canvas* canvas = e.FindObjectOfType<engine::Canvas>();
    if (!canvas) return;
    std::string text;
    for (const std::string& notice : waiting_) text += text.empty() ? notice : "\n\n" + notice;
    // A dialog that is already closing is not merged, so its old text does not come back in the
    // new one.
    if (NotificeController* open = notice_.Get(); open && !open->closing()) {
        // One still open: it shows the new notices with the ones it holds.
        text = open->textNotifice.Get() ? open->textNotifice.Get()->text() + "\n\n" + text : text;
    }
    // The queue is emptied only after the dialog has opened; otherwise the notices wait for the
    // next attempt.
    if (!NotificeController::OpenText(notice_, canvas->gameObject(), text, 1, 0)) return;
    waiting_.clear();
}

void SaveGameController::FixTime() {
    if (!engine::Engine::CurrentOrNull()) return;
    ProfileStore::FixTime(services::Platform::Get().clock());
}

CloudUpload::Outcome SaveGameController::UpdateUserData() {
    services::Platform& platform = services::Platform::Get();
    services::PreferencesStore* store = platform.preferences();
    if (store == nullptr) return CloudUpload::Outcome::Offline;
    return upload_.Trigger(platform.http(), BackendSession::Url(), *store);
}

// Drives a running upload, which advances by one Poll per frame. The play time stops growing once
// it reaches the limit and can pass it by part of a frame: 21999.99 plus 0.02 ends at 22000.01.
void SaveGameController::Update() {
    if (!registered_) return;
    if (upload_.InFlight()) {
        services::Platform& platform = services::Platform::Get();
        if (services::PreferencesStore* store = platform.preferences())
            upload_.Poll(platform.http(), BackendSession::Url(), *store);
    }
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

// Loading "Loading" saves first, so a notice about a failure in that save is already queued when
// the notices are tried.
void SaveGameController::OnSceneLoaded(const std::string& scene) {
    if (scene == "Loading") SaveGame();
    ShowWaitingNotices();
}
