#pragma once
// The tower's rules as plain functions: the floor the lobby shows, the rule text and enemies of a floor,
// its three fixed rewards (the tower's own reward ids) and their credit, and the lobby's start checks. The
// tower lobby and the tower result only call these and draw.
#include <array>
#include <string>

class GameManager;
class SetDataItemsInGame;

namespace tower {

inline constexpr int kFloors = 26;
// key_floorsTower once every floor is cleared.
inline constexpr int kComplete = 27;
// Reward ids 15 and 16 are one new weapon each, of item level id 1 and 2.
inline constexpr int kItemLevel1 = 15, kItemLevel2 = 16;

struct Reward {
    int id = -1;  // the tower's reward id (0 coins ... 16), -1 none
    int count = 0;
};

// The floor the lobby shows: the profile's, raised to 1 when below.
int ShownFloor(int floorsTower);
// The rule text number of a floor (1 to 27; 27, the complete tower, reads the last entry).
int RuleNumber(int floor);
std::string RuleKey(int floor);
// The number painted on the tower's i-th floor picture for the floor shown; -1 past the last floor,
// where the picture reads "coming soon".
int FloorNumber(int i, int floor);

// The enemies shown beside the tower: three skeleton ids (-1 hidden) and the floors not under a cloud.
struct Elites {
    std::array<int, 3> ids{-1, -1, -1};
    int shown = 0;
};
Elites ElitesOf(int floor);

// The three rewards of floor index 0 to 25; none (ids -1) for any other index.
std::array<Reward, 3> Rewards(int floorIndex);
// The reward code of the game-wide code list that pictures a tower reward id (items: -1).
int PictureCode(int id);
// Credits one reward by its id into the profile; items through the roller into the bag. Ids outside the
// table grant nothing.
void Credit(GameManager& profile, SetDataItemsInGame& roller, const Reward& reward);
// A won floor: its three rewards credited and the next floor opened. A floor past the last pays nothing
// and opens nothing. Gives the rewards credited.
std::array<Reward, 3> WinFloor(GameManager& profile, SetDataItemsInGame& roller, int floor);

enum class StartCheck {
    Complete,    // every floor cleared: nothing happens
    BagFull,     // the full-bag banner
    ShowPicker,  // the first tap of a visit slides the team picker in
    FillTeam,    // empty team: hero 0 joins
    Go,          // indexLoading written: load the loading gate
};
// The tower start in its order. numberStart: 0 until the picker was slid in this visit (then 1).
StartCheck Start(GameManager& profile, int numberStart);

}  // namespace tower
