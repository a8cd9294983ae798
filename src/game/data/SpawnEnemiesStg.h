#pragma once
// SpawnEnemiesStg: the wave row of one campaign stage: the monster levels of the three difficulties, the
// monster pool, the number of waves and the turn counts of each wave. Fields are grouped by quantity; the
// factory takes the values in the table's column order.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Reflection.h"

class SpawnEnemiesStg {
public:
    int id = 0;  // campaign stage id
    int Monsterlevel = 0, MonsterlevelHard = 0, MonsterlevelHell = 0;
    int MonsterlevelAP = 0, MonsterlevelAPHard = 0, MonsterlevelAPHell = 0;
    int MonsterlevelHP = 0, MonsterlevelHPHard = 0, MonsterlevelHPHell = 0;
    int MonsterlevelArmor = 0, MonsterlevelArmorHard = 0, MonsterlevelArmorHell = 0;
    std::string MonsterSpawn;  // pool: "id_count,id_count"
    int NumberWave = 0;
    std::string NumberSpawnWave1, NumberSpawnWave2, NumberSpawnWave3;  // turn counts: "3_3_4"

    static std::shared_ptr<SpawnEnemiesStg> Create(
        int id, int Monsterlevel, int MonsterlevelAP, int MonsterlevelHP, int MonsterlevelArmor,
        int MonsterlevelHard, int MonsterlevelAPHard, int MonsterlevelHPHard, int MonsterlevelArmorHard,
        int MonsterlevelHell, int MonsterlevelAPHell, int MonsterlevelHPHell, int MonsterlevelArmorHell,
        std::string MonsterSpawn, int NumberWave, std::string NumberSpawnWave1, std::string NumberSpawnWave2,
        std::string NumberSpawnWave3);

    // The levels of one difficulty (0 normal, 1 hard, 2 hell; any other value gives zeros).
    struct Levels {
        int level = 0, attack = 0, hp = 0, armor = 0;
    };
    Levels LevelsOf(int difficulty) const;

    // The pool as parallel lists: the text is split on "," and each entry on "_", parts at even positions
    // are monster ids and parts at odd positions counts. None when a part is not a whole number.
    struct Pool {
        std::vector<int> ids, counts;
    };
    std::optional<Pool> MonsterPool() const;
    // The turn counts of wave 0 to 2; none when the text is not a list of whole numbers.
    std::optional<std::vector<int>> WaveTurns(int wave) const;

    void Fields(engine::FieldVisitor& f);
};
