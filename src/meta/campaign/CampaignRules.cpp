/*
 * Answers the campaign screens' questions from plain numbers and a read-only profile, and changes
 * nothing itself. Stages count through all the maps in twelves, so stage / 12 gives the map and
 * FirstStage the way back. PlanReveal hands back advanced counters for the caller to store. For
 * the stage information block, EnemyIds parses a spawn pool, MaterialCells turns the ids into
 * cells, and MaterialRewardCode and MaterialPicture translate a cell.
 */
#include "meta/campaign/CampaignRules.h"

#include <array>
#include <charconv>

#include "game/data/MapNames.h"
#include "game/profile/GameManager.h"

namespace campaign {

namespace {

constexpr int kLastMap = kMapCount - 1;
constexpr int kBossId = 80;

// An index outside the list reads as 0, so a profile list shorter than the stage count means no
// stars and an uncollected chest.
int At(const std::vector<int>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return 0;
    return list[static_cast<size_t>(index)];
}

}  // namespace

bool MapOpen(int keyStageEasy, int map) {
    return map >= 0 && map < kMapCount && keyStageEasy >= FirstStage(map);
}

bool IslandOpen(int keyStageEasy) {
    return keyStageEasy >= kIslandStage;
}

// The island goes first and returns early with keyUnlockMap untouched, so a map reveal that is
// also pending waits for the next visit. Setting keyMapExtension to 1 makes the island play once.
Reveal PlanReveal(int keyStageEasy, int keyUnlockMap, int keyMapExtension, int indexPickStage) {
    Reveal r;
    r.keyUnlockMap = keyUnlockMap;
    r.keyMapExtension = keyMapExtension;
    if (keyStageEasy >= kIslandStage && keyMapExtension == 0) {
        r.island = true;
        r.show = MapShow::Unlock;
        r.keyMapExtension = 1;
        return r;
    }
    // A stage to come back to wins over the highest unlocked one. Stage 84, reached when all maps
    // are done, is past the table and falls to the last map.
    const int s = indexPickStage >= 0 ? indexPickStage : keyStageEasy;
    r.map = s < kStageCount ? s / kStagesPerMap : kLastMap;
    if (r.map < 0) r.map = 0;
    // Tested before the pending map, so the last map neither plays the unlock nor advances the
    // counter.
    if (r.map == kLastMap) {
        r.show = MapShow::NoAnimation;
    } else if (r.map == keyUnlockMap) {
        // With keyStageEasy 24 and keyUnlockMap 2, map 2 unlocks and the counter becomes 3; the
        // next visit finds 2 against 3 and plays ShowActive.
        r.show = MapShow::Unlock;
        r.keyUnlockMap = keyUnlockMap + 1;
    } else {
        r.show = MapShow::ShowActive;
    }
    return r;
}

// Takes the counter from before the visit. At stage 24 with counter 2, map 2 is left alone; with
// the advanced counter 3 nothing would match, as map 3 needs stage 36.
bool LeftForReveal(int map, int keyStageEasy, int keyUnlockMap) {
    return MapOpen(keyStageEasy, map) && map == keyUnlockMap;
}

int KeyStage(const GameManager& gm, int difficulty) {
    switch (difficulty) {
        case 0:
            return gm.key_stageEasy;
        case 1:
            return gm.key_stageHard;
        case 2:
            return gm.key_stageHell;
        default:
            return -1;
    }
}

int Stars(const GameManager& gm, int difficulty, int stage) {
    switch (difficulty) {
        case 0:
            return At(gm.key_starEasy, stage);
        case 1:
            return At(gm.key_starHard, stage);
        case 2:
            return At(gm.key_starHell, stage);
        default:
            return 0;
    }
}

int ChestFlag(const GameManager& gm, int difficulty, int stage) {
    switch (difficulty) {
        case 0:
            return At(gm.bonusEasy, stage);
        case 1:
            return At(gm.bonusHard, stage);
        case 2:
            return At(gm.bonusHell, stage);
        default:
            return 0;
    }
}

// The easier difficulty is checked first, so its notice wins when both conditions fail. Hard on
// map 1 needs normal at 24, past the map's last stage 23, and then hard itself at 12 or more.
Gate DifficultyGate(int difficulty, int map, int keyStageEasy, int keyStageHard, int keyStageHell) {
    const int first = FirstStage(map);
    switch (difficulty) {
        case 0:
            return {true, -1};
        case 1:
            if (keyStageEasy < first + kStagesPerMap) return {false, 0};
            if (keyStageHard < first) return {false, 10};
            return {true, -1};
        case 2:
            if (keyStageHard < first + kStagesPerMap) return {false, 1};
            if (keyStageHell < first) return {false, 10};
            return {true, -1};
        default:
            return {false, -1};
    }
}

// Expects keyStage to have reached this map, since a lower one is returned as it is. On map 2, key
// 30 selects 30, while key 40 lies beyond the map and selects 24. The sign test matters because -5
// / 12 is 0 and would pass for map 0.
int PickStage(int indexPickStage, int map, int keyStage) {
    if (indexPickStage >= 0 && indexPickStage / kStagesPerMap == map) return indexPickStage;
    const int first = FirstStage(map);
    return keyStage < first + kStagesPerMap ? keyStage : first;
}

bool MapTutorialStep(int tutorial) {
    return tutorial == 1 || tutorial == 4 || tutorial == 5 || tutorial == 6;
}

WindowTutorial WindowTutorialOf(int tutorial) {
    if (tutorial == 4) return WindowTutorial::Cup;
    return tutorial == 1 || tutorial == 5 || tutorial == 6 ? WindowTutorial::Start : WindowTutorial::None;
}

int StartTutorialSubStep(int tutorial) {
    // Step 5 comes to the start button from the cup chest's energy lesson, with sub-step 10.
    return tutorial == 5 ? 10 : 2;
}

// Stage 17 on map 1 is slot 5. A stage before the map's first would give a negative slot.
int SelectedSlot(int selectedStage, int map, int tutorial) {
    const int first = FirstStage(map);
    if (selectedStage >= first + kStagesPerMap || tutorial == 4) return 0;
    return selectedStage - first;
}

bool ScrollsToEnd(int selectedStage, int map) {
    const int first = FirstStage(map);
    return selectedStage >= first + 6 && selectedStage < first + kStagesPerMap;
}

bool ChallengeTabAllowed(int tab, int difficulty) {
    return !(tab == 1 && difficulty == 0);
}

// The stars decide first: below five the chest is not collectable, whatever its flag says.
Chest ChestState(int stars, int chestFlag) {
    if (stars < 5) return Chest::NotCollectable;
    return chestFlag == 0 ? Chest::Collectable : Chest::Collected;
}

std::string MapNameKey(int map) {
    return CampaignMapNameKey(map);
}

// "3_10,81_1" splits into 3, 10, 81, 1 and gives 3 and 81. Empty tokens stay in the list because
// position tells ids from counts: dropping the one in "3_,5_2" would make 2 an id instead of 5.
std::vector<int> EnemyIds(std::string_view pool) {
    std::vector<std::string_view> tokens;
    size_t start = 0;
    while (start <= pool.size()) {
        size_t end = pool.find_first_of(",_", start);
        if (end == std::string_view::npos) end = pool.size();
        tokens.push_back(pool.substr(start, end - start));
        start = end + 1;
    }
    std::vector<int> ids;
    for (size_t i = 0; i < tokens.size(); i += 2) {
        int id = 0;
        const auto t = tokens[i];
        auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), id);
        // The whole token must be consumed, so "12a" is skipped, as is a number too large for int.
        if (ec == std::errc() && ptr == t.data() + t.size() && !t.empty()) ids.push_back(id);
    }
    return ids;
}

std::vector<int> MaterialCells(const std::vector<int>& enemyIds, int difficulty) {
    std::vector<int> cells;
    for (int id : enemyIds)
        if (id < kBossId || difficulty == 1 || difficulty == 2) cells.push_back(id);
    if (difficulty == 1) cells.insert(cells.end(), {2000, 100, 101, 102, 1000});
    if (difficulty == 2) cells.insert(cells.end(), {2000, 100, 101, 102, 103, 104, 105, 1000, 1001});
    return cells;
}

// Enemy ids up to 99 move to 200 and above, so enemy 5 gives 205 and stays apart from materials
// 100 to 105, which keep their number.
int MaterialRewardCode(int cell) {
    if (cell >= 0 && cell < 100) return 200 + cell;
    if (cell >= 100 && cell <= 105) return cell;
    if (cell == 1000) return 3;
    if (cell == 1001) return 4;
    if (cell == 2000) return 9;
    return -1;
}

std::string MaterialPicture(int cell) {
    return "ImageMaterial/Material" + std::to_string(cell);
}

float PortraitScale(int enemyId) {
    if (enemyId == 83) return 1.5f;
    if (enemyId == 81 || enemyId == 82 || enemyId == 84 || enemyId == 85) return 1.75f;
    return 2.2f;
}

}  // namespace campaign
