#pragma once
// ArenaSeeder: fills the arena's player table with generated opponents. For each index from min to
// max - 1, one at a time (each after the previous reply), it draws a star value of 0 or 1, team and hero
// levels by the star's band, a name with its country, and a team of two different heroes (ids 0 to 6)
// with skill levels 1 or 2, generated items and fixed talents, rates the team with the game's own stat
// sums and power formula, and posts it to PVPMode.php InsertBot. Replies are logged, never read; a failed
// post is logged as an error and the run goes on.
//
// Items (RandomItemFollowLevelHero): by the star value a colour and by the hero level a set; a star below
// 2 gives the weapon alone, 2 or more the weapon and the six armour pieces. Each item copies its main
// stats from the catalogue entry, raised by the team level, and draws one sub-stat (two different ones
// for colour 2) from the entry's ranges; an item carries only the sub-stats it drew values for.
//
// A bot's user id is "Bot_" and its name; a run never draws one name twice, so its bots never share an id
// (a run of more bots than names is refused). Each hero's record is a copy of the player's record of that
// hero, deep, so the player's own record is never changed.
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "flow/setup/ArenaRecord.h"
#include "services/HttpRequest.h"

class ItemController;
class HeroInfo;

namespace ravude::tools {

class AdminPost;

struct ArenaBot {
    std::string _name, _country, _avatar;
    int star = 0, levelTeam = 0, levelHero = 0, power = 0;
    InfoTeamArena _infoTeam;

    services::HttpFields Form() const;
};

class ArenaSeeder {
public:
    explicit ArenaSeeder(std::uint32_t seed) : random_(seed) {}

    int min = 0, max = 0;

    // The talents every bot carries: the first three of each list at level 1.
    static TalentArena SetTalentArena();
    // Team and hero level bands of a star value: {team low, team high, hero low, hero high}.
    struct Levels {
        int teamLow, teamHigh, heroLow, heroHigh;
    };
    static Levels LevelsOfStar(int star);
    // Colour by star value, and item set by hero level (none: draw).
    static int ColourOfStar(int star);

    // One bot of a star value (names drawn from those this run has not used).
    ArenaBot RandomFollowTOP(int star);
    // The run; the number of bots posted. None are posted (false, why set) when the run asks for more bots
    // than there are names.
    bool AddBot(AdminPost& post, int& posted, std::string& why);

    // The item generator's parts, on the seeder's working fields.
    std::vector<std::shared_ptr<ItemController>> RandomItemFollowLevelHero(int index, int idHero);
    std::shared_ptr<ItemController> CalculateItems(int i, int idHr, int type, int levelID, int colour);

    // The bot being built: its levels and star (set by RandomFollowTOP; tests may set them).
    int star = 0, levelTeam = 0, levelHero = 0;

private:
    int Draw(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    void SetInfoTeam(ArenaBot& bot);
    int levelIdWp = 0;
    std::mt19937 random_;
    std::vector<int> unusedNames_;
};

}  // namespace ravude::tools
