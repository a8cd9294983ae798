#pragma once
// LootRoller: what a dying campaign enemy leaves on the lane. Each roll returns the drops it places, as
// the pick-up tag the heroes' collectors recognise, the amount (coins, gems, soul stones) and the code
// (material code, item colour). Draws go through the given seeded source: r is a float in [0, 100] and
// tested r < t with t in percent; whole numbers are drawn with both ends included.
#include <string>
#include <vector>

namespace engine {
class RandomSource;
}

struct LootDrop {
    std::string tag;  // the pick-up tag of the drop (see CollectAllItems)
    int number = 0;   // coins, gems or soul stones
    int type = 0;     // material code, or the item colour of an item drop
    bool operator==(const LootDrop&) const = default;
};

class LootRoller {
public:
    // Whose kills are rolled: a battle's, or a raid's simulated ones. A raid rolls every kill whatever the
    // tutorial step, a boss's material at 10d - 5 percent instead of 20d, and, while the profile's event
    // runs, the event items (candy, snowball, hat; at most 5 a raid) in place of the battle's change-item
    // and boss-key drops.
    enum class Rules { Battle, Raid };

    // difficulty: 0 normal, 1 hard, 2 hell; monsterLevel: the stage's monster level at that difficulty.
    LootRoller(engine::RandomSource& rng, int difficulty, int monsterLevel, Rules rules = Rules::Battle);

    // Loot class of a monster id.
    enum class Class { None, Ordinary, Boss, Elite, BlackGhost, Totem, OpenInventory };
    static Class ClassOf(int monsterId);

    // The loot of a dead enemy of that id (minions: summoned actors). Reads the tutorial step, the forced
    // tutorial drop counter (and advances it) and the weekly event kind of the profile.
    std::vector<LootDrop> Roll(int monsterId, bool isMinion);
    std::vector<LootDrop> Ordinary(int monsterId, bool isMinion);
    std::vector<LootDrop> Boss(int monsterId);
    std::vector<LootDrop> Elite();
    std::vector<LootDrop> WhiteGhost();
    // The rune template (0 to 5) a black ghost leaves.
    int RuneIndex();

    // Change-item and boss-key drops placed in this battle (at most two come per battle); a raid's event
    // items.
    int countDropEvent = 0;
    static constexpr int kRaidEventItems = 5;

private:
    float Draw();
    int Whole(int a, int b);
    void Gold(std::vector<LootDrop>& out, int kind);
    void Material(std::vector<LootDrop>& out, int monsterId, bool boss);
    void EventRolls(std::vector<LootDrop>& out, int typeEnemy);
    void RaidEventRoll(std::vector<LootDrop>& out, int typeEnemy);

    engine::RandomSource& _rng;
    int _d;
    int _ml;
    Rules _rules;
};
