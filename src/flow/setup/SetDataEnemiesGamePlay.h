#pragma once
// SetDataEnemiesGamePlay: the enemy stat calculator of a battle scene. SetDataInfo(id, lvAP, lvHP, lvArmor)
// computes one monster from its stat row grown by separate attack, health and armour levels; the seven
// main bosses (80 to 86) take fixed values by difficulty instead. Spawners copy the fields into the new
// actor before the next call.
#include <array>
#include <memory>

#include "engine/Component.h"

class EnemiesStat;

class SetDataEnemiesGamePlay : public engine::Behaviour {
public:
    // False when the monster has no stat row (every field is then 0 and _StatEnemies none).
    bool SetDataInfo(int id, int lvAP, int lvHP, int lvArmor);
    // The anti-magic the actor gets: the rating in percent as a fraction, held below 1 so that no
    // monster is ever wholly immune to magic.
    float AntiMagicFraction() const;

    int atk = 0;
    int armor = 0;
    float hp = 0, crit = 0, critDamage = 0, speed = 0, atkSpeed = 0, speedTrust = 0, antiMagic = 0, dodge = 0,
          timeAtk = 0, percentMove = 0;
    std::shared_ptr<EnemiesStat> _StatEnemies;
    // The battle's difficulty (0 normal, 1 hard, 2 hell), which picks the bosses' values; the spawner sets
    // it from its battle request before every monster.
    int difficulty = 0;

    static constexpr int kFirstBoss = 80;
    static constexpr int kLastBossRow = 86;
    static constexpr int kLastBossId = 99;
    static constexpr float kMaxAntiMagic = 0.99f;
    // [boss id - 80][difficulty]
    static constexpr std::array<std::array<float, 3>, 7> curHPBoss = {{{{7000, 21000, 90000}},
                                                                       {{7000, 30000, 130000}},
                                                                       {{15000, 42000, 170000}},
                                                                       {{22000, 51000, 210000}},
                                                                       {{35000, 88000, 251000}},
                                                                       {{223000, 512500, 890000}},
                                                                       {{533000, 1125000, 3490000}}}};
    static constexpr std::array<std::array<float, 3>, 7> curAttackBoss = {{{{50, 100, 250}},
                                                                           {{155, 360, 620}},
                                                                           {{220, 294, 410}},
                                                                           {{250, 345, 488}},
                                                                           {{288, 384, 576}},
                                                                           {{474, 584, 776}},
                                                                           {{674, 784, 976}}}};
    static constexpr std::array<std::array<float, 3>, 7> curArmorBoss = {{{{15, 30, 70}},
                                                                          {{22, 38, 78}},
                                                                          {{22, 42, 82}},
                                                                          {{28, 50, 102}},
                                                                          {{50, 176, 232}},
                                                                          {{88, 276, 432}},
                                                                          {{288, 476, 732}}}};
};
