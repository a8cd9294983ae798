#pragma once
// SpawnEnemiesData: one row of the stage wave table, in column order.
#include <string>

struct SpawnEnemiesData {
    int id = 0;  // campaign stage id (map x 12 + stage)
    int Monsterlevel = 0;
    int MonsterlevelAP = 0;
    int MonsterlevelHP = 0;
    int MonsterlevelArmor = 0;
    int MonsterlevelHard = 0;
    int MonsterlevelAPHard = 0;
    int MonsterlevelHPHard = 0;
    int MonsterlevelArmorHard = 0;
    int MonsterlevelHell = 0;
    int MonsterlevelAPHell = 0;
    int MonsterlevelHPHell = 0;
    int MonsterlevelArmorHell = 0;
    std::string MonsterSpawn;  // pool: "id_count,id_count"
    int NumberWave = 0;
    std::string NumberSpawnWave1;  // turn counts of wave 1: "3_3_4"
    std::string NumberSpawnWave2;
    std::string NumberSpawnWave3;
};
