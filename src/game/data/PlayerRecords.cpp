/*
 * Fills the shared DataController lists from the tables and then adds the records the player's
 * profile lacks. FillFromTables has to succeed before Complete has rows to work from, and
 * EnsureFilled runs the two in that order. Complete mostly uses a list's length to decide what is
 * missing, so a record's position stands for its id.
 */
#include "game/data/PlayerRecords.h"

#include <array>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/data/CSVReader.h"
#include "game/data/DataController.h"
#include "game/data/HeroInfo.h"
#include "game/data/HeroStat.h"
#include "game/data/InfoSkin.h"
#include "game/data/MissionMain.h"
#include "game/data/SkinRavude.h"
#include "game/data/StageTexts.h"
#include "game/profile/GameManager.h"

namespace PlayerRecords {
namespace {

// Indexed by hero id: id 6 starts with quality 2, id 15 with 1.
constexpr std::array<int, 18> kQualityAtCreation{0, 0, 0, 0, 0, 0, 2, 0, 0, 2, 0, 0, 0, 2, 2, 1, 0, 2};
constexpr size_t kMissionSystemFull = 82;
constexpr int kFirstDailyMission = 1000;

}  // namespace

bool FillFromTables() {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (!e) return false;
    DataController& data = DataController::Get();
    if (data.ListStatEnemies.empty()) {
        // Rows already read are used again; otherwise a temporary object hosts the reader
        // component, and the outcome is taken from the static LastReading.
        if (CSVReader::Rows().dataStage.empty()) {
            engine::GameObject* reader = e->CreateGameObject("TableReader");
            reader->AddComponent<CSVReader>();
            engine::Destroy(reader);
            if (!CSVReader::LastReading()) {
                engine::Log::Error("the data tables did not read: {}", CSVReader::LastReading().Message());
                return false;
            }
        }
        auto texts = StageTexts::Load(e->resources());
        if (!texts) {
            engine::Log::Error("the stage texts did not read: {}", texts.GetStatus().Message());
            return false;
        }
        // Reached only once tables and stage texts have both loaded, so an earlier failure appends
        // nothing.
        if (auto appended = data.AppendTableRecords(texts.Value()); !appended) {
            engine::Log::Error("the record lists were not filled: {}", appended.Message());
            return false;
        }
    }
    // Runs even when the lists were already filled.
    data.PadMissionLists(GameManager::Get().levelHero.size());
    return true;
}

int HeroQualityAtCreation(int heroId) {
    if (heroId < 0 || heroId >= static_cast<int>(kQualityAtCreation.size())) return 0;
    return kQualityAtCreation[static_cast<size_t>(heroId)];
}

void Complete() {
    DataController& data = DataController::Get();
    // Starts at the current length: with 5 records and 18 stat rows it adds ids 5 to 17. A null
    // stat row still gets a record, with energy 0, so later positions keep matching their ids.
    for (size_t id = data.ListHeroInfo.size(); id < data.ListHeroStat.size(); ++id) {
        const auto& stat = data.ListHeroStat[id];
        const int hero = static_cast<int>(id);
        data.ListHeroInfo.push_back(
            HeroInfo::Create(hero, 1, stat ? stat->curEnergy : 0.0f, HeroQualityAtCreation(hero), 0, 0,
                             std::vector<int>(6, 0), std::vector<int>(6, 0), std::vector<int>(3, 0),
                             std::vector<int>(3, 0), std::vector<int>(3, 0), 0));
    }

    auto freshSkin = [&data](size_t index) {
        const auto& info = data.ListInfoSkin[index];
        return SkinRavude::Create(static_cast<int>(index), 0, info ? info->heroID : 0, info ? info->type : 0);
    };
    for (size_t index = data.ListSkinRavude.size(); index < data.ListInfoSkin.size(); ++index)
        data.ListSkinRavude.push_back(freshSkin(index));
    // Bounded by both lengths, because the saved list may be longer than the catalogue.
    for (size_t index = 0; index < data.ListSkinRavude.size() && index < data.ListInfoSkin.size(); ++index)
        if (!data.ListSkinRavude[index]) data.ListSkinRavude[index] = freshSkin(index);

    // Returning here skips the daily missions too.
    if (data.ListMissionSystem.size() > kMissionSystemFull) return;
    for (const DataMission& row : CSVReader::Rows().dataMission) {
        if (row.id < kFirstDailyMission) {
            // With 5 records held, ids 0 to 4 are skipped and id 5 is appended. Positions equal
            // ids only while the table's ids rise one by one from 0.
            if (data.ListMissionSystem.size() <= static_cast<size_t>(row.id))
                data.ListMissionSystem.push_back(MissionMain::Create(row.id, row.type, 0, 0, 0));
        } else if (data.ListMissionDaily.size() <= static_cast<size_t>(row.id - kFirstDailyMission)) {
            // Daily ids count from 1000, so mission 1003 belongs at position 3.
            data.ListMissionDaily.push_back(MissionMain::Create(row.id, row.type, 0, 0, 0));
        }
    }
}

void EnsureFilled() {
    // When filling fails, nothing is completed from the empty lists.
    if (DataController::Get().ListHeroStat.empty() && !FillFromTables()) return;
    // Completing again is harmless and catches a profile loaded again since (records already there stay).
    Complete();
}

}  // namespace PlayerRecords
