#pragma once
// The raid's own rules as plain functions over the profile: the simulated kills of a stage's wave row with
// the battle's drop rolls, the heroes' share of the kills' experience and the stage reward for five stars.
// The hero team's experience and the coin bonuses are those of a won stage (meta/results/StageClear).
#include <memory>
#include <vector>

#include <string>

namespace engine {
class RandomSource;
}
class GameManager;
class ItemController;
class SetDataItemsInGame;
class SpawnEnemiesStg;

namespace raid {

inline constexpr int kStars = 5;

// What the simulated kills gave. Gems, materials, tokens, event items and bag items are credited as the
// kills happen; gold and soul stones wait for the coin step.
struct Kills {
    int numberMonster = 0;
    int monsterLevel = 0;
    std::vector<int> order;            // the monster ids in the order they died
    int coinDrop = 0;                  // gold of the kills
    int soulDrop = 0;                  // soul stones of the kills
    int gemDrop = 0;                   // gems of the kills (credited)
    std::vector<int> AllDropMaterial;  // one code per dropped non-currency reward, in drop order
    std::vector<std::shared_ptr<ItemController>> ListItemDrop;  // items put in the bag
    std::vector<std::shared_ptr<ItemController>> itemsMailed;   // items won while the bag was full
};

// Kills every monster of the wave row once, in random order, at the difficulty (0 normal, 1 hard, 2 hell),
// rolling each kill's drops and crediting them; the items are rolled with `roller` for the stage's band.
Kills SimulateKills(const SpawnEnemiesStg& row, int difficulty, int stage, engine::RandomSource& rng,
                    SetDataItemsInGame& roller);

// The kills' hero experience before the split: the whole part of kills × monster level × 1.5.
int HeroExpTotal(int numberMonster, int monsterLevel);
// Each team hero's share: all of it for one hero, the whole part of 4/5 for two and of 7/10 for three;
// doubled on a double-experience day.
int HeroExpShare(int total, int heroes, bool doubleExp);
// The stage reward of a raid: the reward text's entry for five stars, × 6 / 5 on hard and × 7 / 5 on hell,
// with no repeat decay. Zeros for a text without five entries.
struct StageReward {
    int coins = 0, souls = 0;
};
StageReward FiveStarReward(const std::string& bonusText, int difficulty);

}  // namespace raid
