#pragma once
// The campaign lobby's rules as plain functions over the profile: which maps and difficulties are open,
// which map the campaign map reveals, which stage a stage window selects, the cup chest's state and the
// stage information block's enemy and material lists. The screens only call these and draw the result.
#include <string>
#include <string_view>
#include <vector>

class GameManager;

namespace campaign {

inline constexpr int kMapCount = 7;
inline constexpr int kStagesPerMap = 12;
inline constexpr int kStageCount = kMapCount * kStagesPerMap;  // stages 0 to 83
// The island button opens once the normal campaign has unlocked stage 18.
inline constexpr int kIslandStage = 18;

// The first stage of a map.
constexpr int FirstStage(int map) {
    return map * kStagesPerMap;
}

// ---------------------------------------------------------------- campaign map
// Map m can be tapped once stage 12·m of the normal difficulty is unlocked.
bool MapOpen(int keyStageEasy, int map);
bool IslandOpen(int keyStageEasy);

// What the campaign map plays for the map in view on a visit.
enum class MapShow {
    Unlock,      // the pending map's reveal: "idle", then "unlock"
    ShowActive,  // a map reached before: "born"
    NoAnimation  // the last map: banner and name at once
};
struct Reveal {
    bool island = false;  // the island's reveal instead of a map's
    int map = 0;          // the map brought into view (the island's reveal leaves it 0)
    MapShow show = MapShow::ShowActive;
    // The counters after the visit: they only grow.
    int keyUnlockMap = 0;
    int keyMapExtension = 0;
};
// The visit's reveal from the profile's counters and the stage to bring back into view (-1 none).
Reveal PlanReveal(int keyStageEasy, int keyUnlockMap, int keyMapExtension, int indexPickStage);
// Whether the pending map's button is left as created on this visit (neither opened nor locked).
bool LeftForReveal(int map, int keyStageEasy, int keyUnlockMap);

// ---------------------------------------------------------------- stage window
// The highest unlocked stage, stars and chest flag of a difficulty (0 normal, 1 hard, 2 hell); another
// difficulty gives -1 for the key and 0 for the rest. Stage numbers outside 0 to 83 give 0.
int KeyStage(const GameManager& gm, int difficulty);
int Stars(const GameManager& gm, int difficulty, int stage);
int ChestFlag(const GameManager& gm, int difficulty, int stage);

// A difficulty tab's gate on a map: open, or the numbered notice that refuses it (-1 for a difficulty
// that is no tab: it is neither open nor refused).
struct Gate {
    bool open = false;
    int notice = -1;
};
Gate DifficultyGate(int difficulty, int map, int keyStageEasy, int keyStageHard, int keyStageHell);

// The stage a freshly built list selects: a preselected stage on this map, else the highest unlocked
// one when it lies on this map, else the map's first stage.
int PickStage(int indexPickStage, int map, int keyStage);
// The slot (0 to 11) drawn as selected when the list is built; slot 0 once the map is cleared and
// during the cup tutorial (step 4).
int SelectedSlot(int selectedStage, int map, int tutorial);
// The tutorial on the campaign map: at saved steps 1, 4, 5 and 6 the map's first button is the step's,
// its tap the step table's row (step, 1), with tip 4 (and its picture on the first visit, step 1).
inline constexpr int kMapTutorialSubStep = 1, kMapTutorialTip = 4, kMapTutorialPicture = 2,
                     kMapArrivalTip = 3;
bool MapTutorialStep(int tutorial);
// What the stage window teaches once its list is built: the start button (steps 1, 5 and 6) or the cup
// chest (step 4).
enum class WindowTutorial { None, Start, Cup };
WindowTutorial WindowTutorialOf(int tutorial);
// The sub-step the start button's tap is matched under (its row of the step table).
int StartTutorialSubStep(int tutorial);
inline constexpr int kCupTutorialSubStep = 2;

// Whether the built list scrolls to its end (the selected stage lies in the map's second half).
bool ScrollsToEnd(int selectedStage, int map);

// The challenge tab does not exist on normal: numbered notice 19.
inline constexpr int kNoticeNoChallengeOnNormal = 19;
bool ChallengeTabAllowed(int tab, int difficulty);

enum class Chest { NotCollectable, Collectable, Collected };
Chest ChestState(int stars, int chestFlag);
// The cup mark on a stage button: five stars and the chest not yet collected.
inline bool CupMark(int stars, int chestFlag) {
    return ChestState(stars, chestFlag) == Chest::Collectable;
}

// The map's name key ("UIText/txt_AUI_Map..."); empty for a number that is no map.
std::string MapNameKey(int map);

// ---------------------------------------------------------------- stage information block
// The enemy ids of a spawn pool "id_count,id_count,...": every token at an even position of the flat
// token list, in order; a repeated id is listed again. Tokens that are not whole numbers are skipped.
std::vector<int> EnemyIds(std::string_view pool);
// The material cells under the enemies: one per enemy (bosses, ids 80 and up, only on hard and hell),
// then the difficulty's own materials.
std::vector<int> MaterialCells(const std::vector<int>& enemyIds, int difficulty);
// The reward code a material cell shows, and its picture.
int MaterialRewardCode(int cell);
std::string MaterialPicture(int cell);
// The enemy portrait's uniform scale.
float PortraitScale(int enemyId);

}  // namespace campaign
