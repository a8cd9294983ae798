#pragma once
// The team talent tree's rules over the profile: 39 talents in three groups (attack 14, defence 12,
// support 13), levels 0 to 3, bought with talent points under a team level and a prerequisite, and the
// reset for gems. The support talent 11 gives every owned hero skill points as it rises; each hero's
// share is recorded (GameManager::talentSkillPoints) so that the reset takes back just that. The tree
// screen only calls these and draws what they leave; every refusal changes nothing.
#include <array>
#include <string>
#include <vector>

class DataController;
class GameManager;

namespace talent_tree {

enum Kind { kAttack = 0, kDefence = 1, kSupport = 2 };
inline constexpr int kKinds = 3;
inline constexpr std::array<int, kKinds> kCount = {14, 12, 13};
inline constexpr int kMaxLevel = 3;
inline constexpr int kResetGems = 600;
inline constexpr int kSkillPointTalent = 11;  // of the support group
// The skill points the support talent 11 has given each owned hero in all at levels 0 to 3.
inline constexpr std::array<int, kMaxLevel + 1> kSkillPointsAt = {0, 2, 3, 5};
// The missions an upgrade raises, by kind.
inline constexpr std::array<int, kKinds> kMission = {68, 69, 70};

// One node of the tree: its prerequisites (ids of the same group, -1 none) and the team level it needs.
struct Node {
    int kind = 0;
    int id = 0;
    int condition1 = -1;
    int condition2 = -1;
    int levelRequired = 1;
};
// The tree: each group in rows of two, the first row open from the start; a talent opens once either
// talent of the row above it on its side (or, for the left one, the right one of that row) is learnt.
const std::vector<Node>& Nodes();
// The node of (kind, id); nullptr when there is none.
const Node* Find(int kind, int id);

// A talent's level, 0 for a group or id the profile does not hold, and stored values taken into 0 to 3.
int Level(const GameManager& gm, int kind, int id);

// The upgrade button shows: the talent is below level 3 and it is a root (id 0 or 1) or either
// prerequisite is learnt. The team level is checked by the upgrade alone.
bool Opens(const GameManager& gm, const Node& node);

enum class Refusal { None, NoTalent, AtMax, Closed, TeamLevel, NoPoint };
// The localized key of a refusal's notice ("" for None, NoTalent, AtMax and Closed, which no shown
// button can ask for).
std::string NoticeKey(Refusal refusal);
// The checks an upgrade makes, in order: the talent exists, is below level 3, is open, the team level,
// a talent point.
Refusal CanUpgrade(const GameManager& gm, int kind, int id);
// Pays one point and raises the talent; the support talent 11 gives each owned hero its points and
// records them; the battle copies follow the new levels.
Refusal Upgrade(GameManager& gm, DataController& data, int kind, int id);

// The reset: refused (notice 13) with fewer than 600 gems; 0 when it may go ahead.
int CanReset(const GameManager& gm);
// Takes back the recorded skill points, pays 600 gems (even with nothing learnt), gives back levelTeam - 1
// points and puts every level and copy to 0. Gives CanReset's notice, or 0.
int Reset(GameManager& gm, DataController& data);
// Takes back from each hero the points the support talent 11 gave it: its unspent points first, then skill
// levels, but never more skill levels than the hero bought beyond the points its own levels gave it.
void TakeBackSkillPoints(GameManager& gm, DataController& data);

// The copies of the three level arrays that the battle and the prices read follow the levels.
void CopyToBattle(GameManager& gm);

// The description numbers: table 0 (the first number) or 1 (the second, 0 where there is none) of the
// talent at level 1, 2 or 3; 0 outside the tables.
float Value(int table, int kind, int id, int level);
// The three level values joined with "/", the current level's plain and the others grey; "" for a level
// outside 0 to 3.
std::string ValueString(int table, int kind, int id, int level);
// The talent's description: its format text filled with the value strings (the second only where the
// talent has one).
std::string Description(const std::string& format, int kind, int id, int level);

// The pictures of a talent and of a group.
std::string PictureOf(int kind, int id);
std::string KindPicture(int kind);

// The text keys of a talent's name and description.
std::string NameKey(int kind, int id);
std::string DescriptionKey(int kind, int id);

}  // namespace talent_tree
