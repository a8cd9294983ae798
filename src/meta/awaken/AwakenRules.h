#pragma once
// Hero awakening's rules over the profile: the price of a hero's next step (coins, soul stones, fragments
// of the hero's kind, ancient tokens, the hero's own souls), the step with its star at the last step of a
// quality, the reward codes of the cost rows' info buttons and the list of awakening materials held.
// Stored qualities and steps are read into their ranges (quality 0 to 4, step 0 to the quality's last).
// Every refusal is a numbered notice and changes nothing.
#include <optional>
#include <vector>

class DataController;
class GameManager;
class HeroInfo;

namespace awaken {

inline constexpr int kMaxQuality = 4;
// Refusal notices.
inline constexpr int kNoticeNotOwned = 20;
inline constexpr int kNoticeMaxQuality = 35;
inline constexpr int kNoticeFewCoins = 6;
inline constexpr int kNoticeFewMaterials = 16;

// The last step of each quality (its payment gives the next star); 0 at the top quality.
int LastStep(int quality);
// (quality, step) read into range.
struct Stage {
    int quality = 0;
    int step = 0;
};
Stage StageOf(const HeroInfo& info);
// The next payment gives a star.
bool GivesStar(int quality, int step);

struct Cost {
    int coins = 0, stones = 0, fragments = 0, tokens = 0, souls = 0;
};
// The price of the step at (quality, step); none at the top quality or outside the tables.
std::optional<Cost> CostOf(int quality, int step);

// The fragment kind a hero pays with (0 for an id outside the table).
int FragmentKind(int idHr);
int Fragments(const GameManager& gm, int idHr);

// The materials test of the step (coins are tested apart): every price is held.
bool HasMaterials(const GameManager& gm, const HeroInfo& info, const Cost& cost);

struct Step {
    int notice = 0;     // 0: paid
    bool star = false;  // the step gave the next star
};
// One paid step for hero idHr: refused unowned (20), at the top quality (35), for coins (6), for materials
// (16); else every price is paid, the step counted and, after a quality's last step, the next star given.
Step Pay(GameManager& gm, DataController& data, int idHr);

// The reward code shown by cost row id's info button: 2 soul stones, 9 ancient tokens, 150 + the hero's
// fragment kind, 300 + the hero id for its souls; 0 for any other row.
int InfoCode(int row, int idHr);

// One awakening material the player holds, for the materials list: kind 0 ancient tokens, 1 fragments
// (type = fragment kind), 2 a hero's souls (type = hero id).
struct Held {
    int kind = 0;
    int type = 0;
    int count = 0;
    int code = 0;  // its reward code
};
// Ancient tokens, then fragments by kind, then souls by hero id; only counts above 0.
std::vector<Held> HeldMaterials(const GameManager& gm, DataController& data);

}  // namespace awaken
