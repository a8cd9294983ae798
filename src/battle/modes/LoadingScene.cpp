/*
 * Start runs the steps in a fixed order: take a waiting hand-over, make sure the data lists are
 * filled, then load the scene for the mode number. The hand-over comes first because it can
 * replace that mode number. The steps pass their results through the GameManager and
 * DataController singletons rather than through return values.
 */
#include "battle/modes/LoadingScene.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/SceneManager.h"
#include "game/data/CSVReader.h"
#include "game/data/DataController.h"
#include "game/data/StageTexts.h"
#include "game/profile/GameManager.h"
#include "services/Platform.h"
#include "services/PreferencesStore.h"

namespace {

// The mode key doubles as the marker that a hand-over is waiting; the other two are looked at only
// when it exists.
constexpr const char* kHandoverMode = "Handover/indexLoading";
constexpr const char* kHandoverStage = "Handover/stage";
constexpr const char* kHandoverDifficulty = "Handover/key_EasyHardHelll";

}  // namespace

std::string LoadingScene::SceneOf(int mode) {
    // Rejects numbers outside the table before indexing: 8 gives "BossEvent", while 9 and -1 give
    // an empty string.
    if (mode < 0 || mode >= static_cast<int>(std::size(kScenes))) return {};
    return kScenes[mode];
}

bool LoadingScene::EnsureDataLists() {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (!e) return false;
    // The enemy stats stand for all the tables: once that list has entries, nothing is read again.
    if (DataController::Get().ListStatEnemies.empty()) {
        engine::GameObject* reader = e->CreateGameObject("TableReader");
        reader->AddComponent<CSVReader>();
        // The outcome is asked for straight after AddComponent, so this relies on the reader doing
        // its work as it is added. The object is then no longer needed.
        const bool read = static_cast<bool>(CSVReader::LastReading());
        engine::Destroy(reader);
        if (!read) {
            engine::Log::Error("Loading: the data tables did not read: {}", CSVReader::LastReading().Message());
            return false;
        }
        auto texts = StageTexts::Load(e->resources());
        if (!texts) {
            engine::Log::Error("Loading: the stage texts did not read: {}", texts.GetStatus().Message());
            return false;
        }
        if (auto appended = DataController::Get().AppendTableRecords(texts.Value()); !appended) {
            engine::Log::Error("Loading: the data lists were not filled: {}", appended.Message());
            return false;
        }
    }
    // A profile without its hero records gets a fresh record for every hero of the stat table.
    for (const auto& stat : DataController::Get().ListHeroStat) {
        // Heroes that already have a record keep it, so repeated calls add no duplicates.
        if (!stat || DataController::Get().GetHeroByID(stat->id)) continue;
        // The level only feeds the energy cap. A stored 0 is raised to 1, and an id beyond the end
        // of levelHero also counts as level 1; a negative id becomes huge in the cast and ends up
        // there too.
        const int level = static_cast<size_t>(stat->id) < GameManager::Get().levelHero.size()
                              ? std::max(GameManager::Get().levelHero[stat->id], 1)
                              : 1;
        DataController::Get().ListHeroInfo.push_back(HeroInfo::Create(
            stat->id, 0, stat->EnergyCap(level), 0, 0, 0, std::vector<int>(6, 1), std::vector<int>(6, 0),
            std::vector<int>(3, 0), std::vector<int>(3, 0), std::vector<int>(3, 0), 0));
    }
    return true;
}

void LoadingScene::TakeHandover() {
    services::PreferencesStore* store = services::Platform::Get().preferences();
    if (!store || !store->HasKey(kHandoverMode)) return;
    // The current value is the default, so a missing stage or difficulty key leaves that setting
    // as it was.
    GameManager::Get().indexLoading = store->GetInt(kHandoverMode, GameManager::Get().indexLoading);
    GameManager::Get().stage = store->GetInt(kHandoverStage, GameManager::Get().stage);
    GameManager::Get().key_EasyHardHelll =
        store->GetInt(kHandoverDifficulty, GameManager::Get().key_EasyHardHelll);
    // What the lobby's map screen does as it opens: the battle copies of the talent tree from the profile.
    GameManager& gm = GameManager::Get();
    gm.levelTalentAtkFake = gm.levelTalentAtk;
    gm.levelTalentDefFake = gm.levelTalentDef;
    gm.levelTalentSupportFake = gm.levelTalentSupport;
    // Deleting the keys and saving makes the hand-over count once; otherwise the next arrival
    // would apply it again.
    store->DeleteKey(kHandoverMode);
    store->DeleteKey(kHandoverStage);
    store->DeleteKey(kHandoverDifficulty);
    store->Save();
}

void LoadingScene::Start() {
    TakeHandover();
    EnsureDataLists();
    const std::string scene = SceneOf(GameManager::Get().indexLoading);
    if (scene.empty()) {
        engine::Log::Error("Loading: mode {} names no scene", GameManager::Get().indexLoading);
        return;
    }
    if (!gameObject()->engine().scenes().LoadScene(scene))
        engine::Log::Error("Loading: scene \"{}\" could not be loaded", scene);
}

ENGINE_COMPONENT(LoadingScene);
