/*
 * Builds the wave row of one stage and answers queries on it by difficulty or wave. The pool and
 * turn counts stay as text in the record and are parsed through ItemController::ParseList on each
 * call, so a malformed text shows up as an empty optional when it is asked for, not when the row
 * is created.
 */
#include "game/data/SpawnEnemiesStg.h"

#include "game/data/ItemController.h"

// The level values arrive one difficulty after another, while the members are declared one
// quantity after another. Assigning by name bridges the two orders; two swapped int arguments
// would still compile.
std::shared_ptr<SpawnEnemiesStg> SpawnEnemiesStg::Create(
    int id, int Monsterlevel, int MonsterlevelAP, int MonsterlevelHP, int MonsterlevelArmor,
    int MonsterlevelHard, int MonsterlevelAPHard, int MonsterlevelHPHard, int MonsterlevelArmorHard,
    int MonsterlevelHell, int MonsterlevelAPHell, int MonsterlevelHPHell, int MonsterlevelArmorHell,
    std::string MonsterSpawn, int NumberWave, std::string NumberSpawnWave1, std::string NumberSpawnWave2,
    std::string NumberSpawnWave3) {
    auto r = std::make_shared<SpawnEnemiesStg>();
    r->id = id;
    r->Monsterlevel = Monsterlevel;
    r->MonsterlevelAP = MonsterlevelAP;
    r->MonsterlevelHP = MonsterlevelHP;
    r->MonsterlevelArmor = MonsterlevelArmor;
    r->MonsterlevelHard = MonsterlevelHard;
    r->MonsterlevelAPHard = MonsterlevelAPHard;
    r->MonsterlevelHPHard = MonsterlevelHPHard;
    r->MonsterlevelArmorHard = MonsterlevelArmorHard;
    r->MonsterlevelHell = MonsterlevelHell;
    r->MonsterlevelAPHell = MonsterlevelAPHell;
    r->MonsterlevelHPHell = MonsterlevelHPHell;
    r->MonsterlevelArmorHell = MonsterlevelArmorHell;
    r->MonsterSpawn = std::move(MonsterSpawn);
    r->NumberWave = NumberWave;
    r->NumberSpawnWave1 = std::move(NumberSpawnWave1);
    r->NumberSpawnWave2 = std::move(NumberSpawnWave2);
    r->NumberSpawnWave3 = std::move(NumberSpawnWave3);
    return r;
}

// Each list fills Levels in the order level, attack, hp, armor, so difficulty 1 takes its attack
// from MonsterlevelAPHard.
SpawnEnemiesStg::Levels SpawnEnemiesStg::LevelsOf(int difficulty) const {
    switch (difficulty) {
        case 0:
            return {Monsterlevel, MonsterlevelAP, MonsterlevelHP, MonsterlevelArmor};
        case 1:
            return {MonsterlevelHard, MonsterlevelAPHard, MonsterlevelHPHard, MonsterlevelArmorHard};
        case 2:
            return {MonsterlevelHell, MonsterlevelAPHell, MonsterlevelHPHell, MonsterlevelArmorHell};
        default:
            return {};
    }
}

// The position runs on across commas, so parity is judged over the whole text: "101_5,102_3" gives
// ids 101, 102 and counts 5, 3. An odd total of parts leaves ids one longer than counts.
std::optional<SpawnEnemiesStg::Pool> SpawnEnemiesStg::MonsterPool() const {
    Pool pool;
    size_t position = 0;
    size_t start = 0;
    const std::string& text = MonsterSpawn;
    while (true) {
        size_t comma = text.find(',', start);
        std::string entry =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        auto parts = ItemController::ParseList(entry);
        // One unreadable entry discards the whole pool, including parts already collected.
        if (!parts) return std::nullopt;
        for (int part : *parts) {
            (position % 2 == 0 ? pool.ids : pool.counts).push_back(part);
            ++position;
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return pool;
}

// The argument counts from 0 and the member names from 1, so wave 0 reads NumberSpawnWave1.
// NumberWave is not consulted.
std::optional<std::vector<int>> SpawnEnemiesStg::WaveTurns(int wave) const {
    switch (wave) {
        case 0:
            return ItemController::ParseList(NumberSpawnWave1);
        case 1:
            return ItemController::ParseList(NumberSpawnWave2);
        case 2:
            return ItemController::ParseList(NumberSpawnWave3);
        default:
            return std::nullopt;
    }
}

// A new member needs a line here as well as in Create, or visitors will not see it.
void SpawnEnemiesStg::Fields(engine::FieldVisitor& f) {
    f("id", id);
    f("Monsterlevel", Monsterlevel);
    f("MonsterlevelHard", MonsterlevelHard);
    f("MonsterlevelHell", MonsterlevelHell);
    f("MonsterlevelAP", MonsterlevelAP);
    f("MonsterlevelAPHard", MonsterlevelAPHard);
    f("MonsterlevelAPHell", MonsterlevelAPHell);
    f("MonsterlevelHP", MonsterlevelHP);
    f("MonsterlevelHPHard", MonsterlevelHPHard);
    f("MonsterlevelHPHell", MonsterlevelHPHell);
    f("MonsterlevelArmor", MonsterlevelArmor);
    f("MonsterlevelArmorHard", MonsterlevelArmorHard);
    f("MonsterlevelArmorHell", MonsterlevelArmorHell);
    f("MonsterSpawn", MonsterSpawn);
    f("NumberWave", NumberWave);
    f("NumberSpawnWave1", NumberSpawnWave1);
    f("NumberSpawnWave2", NumberSpawnWave2);
    f("NumberSpawnWave3", NumberSpawnWave3);
}
