#pragma once
// SaveGameController: the one persistence service of a run, a scene object of the start-up chain that
// survives every scene change. When it is created it writes the built-in profile (first launch on the
// device, marked by "FirstGame") or loads the stored one; afterwards it saves the whole profile every time
// the scene "Loading" has been loaded, when the application is paused (not while "LoadingFirst" is active)
// and when it quits. Every frame it counts the seconds of play toward the timed daily collect. It also
// adds the "profile" section to the automation dump: every stored profile field by its name, and takes
// the automation's "set_profile" steps: the keys are written to the store, then the profile is loaded
// from it and saved, as a launch and a save would.
//
// A store that holds a profile is never taken for a first launch, whatever became of "FirstGame" (the
// marker is written again). What a load could not read (ProfileStore::LastLoad) and a save that failed are
// told to the player in a notice, each once a run: a save failure again only after a save has succeeded
// since. A notice waits for a scene the player stays in (not "Boot", "LoadingFirst" or "Loading"). A
// failed save also fails the automation step that caused it (AutomationDriver::ReportFault), and a
// "set_profile" step fails when a save it makes does.
//
// A second object of this type destroys itself on creation and runs nothing.
#include <set>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "online/persistence/CloudUpload.h"

class NotificeController;

class SaveGameController : public engine::Behaviour {
public:
    static constexpr float kDailyCollectLimit = 22000;
    static constexpr const char* kDumpSection = "profile";

    ~SaveGameController() override;

    // The registered service, none before the first one is created (and after it is gone).
    static SaveGameController* Instance() { return instance_.Get(); }

    // The launch: a first save of the built-in profile with "FirstGame" = 1 and the time fill-ins, or the
    // load of the stored profile. Runs once, when the registered service is created.
    void GameLaunch();
    // Writes the whole profile to the device store in one transaction. Does nothing (with an error line)
    // when the store cannot be opened. False when the profile did not reach the store.
    static bool SaveGame();
    // Replaces the live profile with the stored one, fills the empty time stamps and applies the volumes.
    void LoadGame();
    static void FixTime();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // The background upload of the profile to its cloud copy (see CloudUpload): after a summon, an arena
    // purchase paid with gems and a world-boss result. Returns at once; the outcome goes to the log.
    CloudUpload::Outcome UpdateUserData();
    const CloudUpload& Upload() const { return upload_; }

    // The notices given to the player this run, in order (shown, or waiting for a scene to show them in).
    const std::vector<std::string>& NoticesTold() const { return told_; }

    static constexpr const char* kValuesUnreadableText = "Notification/profileValuesUnreadable";
    static constexpr const char* kListKeptAsideText = "Notification/profileListKeptAside";
    static constexpr const char* kListNotCopiedText = "Notification/profileListNotCopied";
    static constexpr const char* kSaveFailedText = "Notification/saveFailed";

private:
    void OnSceneLoaded(const std::string& scene);
    void SaveResult(bool saved, const std::string& why);
    void TellLoadReport();
    void Tell(std::string text);
    void ShowWaitingNotices();
    std::string WriteProfileKeys(const std::string& keys);

    static engine::Ref<SaveGameController> instance_;
    int sceneListener_ = 0;
    int dumpSection_ = 0;
    int profileWriter_ = 0;
    bool registered_ = false;
    bool saveFailureTold_ = false;
    std::set<std::string> reportedKeys_;  // unreadable values and lists already told of
    std::vector<std::string> told_;
    std::vector<std::string> waiting_;
    engine::Ref<NotificeController> notice_;
    CloudUpload upload_;
};
