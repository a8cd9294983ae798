#pragma once
// HeroBalanceTables: the constant tables of the 18 heroes and of hero and team growth: names and templates
// by hero id, fragment kinds, experience thresholds, skill level requirements and awakening costs.
// The profile holder exposes them as its own static members; nothing changes them.
#include <array>

#include "game/profile/BalanceRows.h"

namespace balance::hero {
// Awakening costs by quality: qualities 0 and 1 have steps 0 to 5, qualities 2 and 3 steps 0 to 10.
inline constexpr std::array<int, 6> kGold0 = {300, 550, 922, 1340, 2224, 4448};
inline constexpr std::array<int, 6> kGold1 = {2762, 3460, 4300, 5500, 6999, 13998};
inline constexpr std::array<int, 11> kGold2 = {7899,  9760,  11302, 15321, 19219, 23600,
                                               30225, 37320, 44000, 51222, 128055};
inline constexpr std::array<int, 11> kGold3 = {64521,  71645,  78769,  85893,  93017, 100141,
                                               107265, 114389, 121513, 128637, 257274};
inline constexpr std::array<int, 6> kToken0 = Runs<6>({{0, 6}});
inline constexpr std::array<int, 6> kToken1 = Runs<6>({{0, 6}});
inline constexpr std::array<int, 11> kToken2 = {133, 160, 192, 230, 276, 331, 397, 477, 572, 686, 1372};
inline constexpr std::array<int, 11> kToken3 = {712, 783, 862, 948, 1042, 1147, 1261, 1387, 1526, 1679, 3358};
inline constexpr std::array<int, 6> kStone0 = {10, 20, 30, 50, 100, 200};
inline constexpr std::array<int, 6> kStone1 = {143, 186, 242, 314, 408, 1020};
inline constexpr std::array<int, 11> kStone2 = {509, 560, 616, 677, 745, 820, 902, 992, 1091, 1200, 2400};
inline constexpr std::array<int, 11> kStone3 = {1344, 1478, 1626, 1789, 1968, 2165,
                                                2381, 2619, 2881, 3169, 6338};
inline constexpr std::array<int, 6> kFragment0 = {0, 0, 1, 3, 5, 8};
inline constexpr std::array<int, 6> kFragment1 = {7, 9, 12, 15, 20, 50};
inline constexpr std::array<int, 11> kFragment2 = {31, 37, 45, 54, 64, 77, 93, 111, 133, 160, 480};
inline constexpr std::array<int, 11> kFragment3 = {188, 226, 271, 325, 390, 468, 561, 674, 808, 970, 2910};
inline constexpr std::array<int, 6> kSoul0 = Runs<6>({{0, 5}, {10, 1}});
inline constexpr std::array<int, 6> kSoul1 = Runs<6>({{0, 5}, {50, 1}});
inline constexpr std::array<int, 11> kSoul2 = Runs<11>({{0, 10}, {150, 1}});
inline constexpr std::array<int, 11> kSoul3 = Runs<11>({{0, 10}, {320, 1}});
}  // namespace balance::hero

struct HeroBalanceTables {
    static constexpr int kHeroCount = 18;
    static constexpr int kMaxHeroLevel = 45;
    static constexpr int kMaxTeamLevel = 70;
    static constexpr int kMaxSkillLevel = 10;
    static constexpr int kMaxQuality = 4;

    // Display names, put directly into texts.
    static constexpr std::array<const char*, kHeroCount> nameAllheroes = {
        "Voruziri",  "Millia", "Galah",   "Katerine", "Kazel",  "Piwi",  "Ginji", "Zod",  "Brad",
        "Dire Dice", "Zena",   "Kritcat", "Genling",  "Shimon", "Azula", "Genji", "Chiu", "Wuku"};
    // The word of the hero's text keys ("HeroSkill/" + word + "_skillName_" + slot).
    static constexpr std::array<const char*, kHeroCount> nameHeroI2 = {
        "Knight", "Archer", "Tanker",  "Assassin", "Witch",  "Doctor", "Samurai", "Kamadier", "Brad",
        "Dice",   "Zena",   "Kritcat", "Genling",  "Shimon", "Azula",  "Genji",   "Chiu",     "Wuku"};
    // Battle templates under "BaseFramework/Prefabs/Ravude-Fixed/" (hero 13's is "Hero_Simon").
    static constexpr std::array<const char*, kHeroCount> nameLoadResourceRavude = {
        "Hero_Voruziri", "Hero_Millia", "Hero_Galah", "Hero_Katerine", "Hero_Kazel", "Hero_Piwi",
        "Hero_Ginji",    "Hero_Zod",    "Hero_Brad",  "Hero_DireDice", "Hero_Zena",  "Hero_Kritcat",
        "Hero_Genling",  "Hero_Simon",  "Hero_Azula", "Hero_Genji",    "Hero_Chiu",  "Hero_Wuku"};
    // The entry of the profile's fragment counts that each hero's awakening consumes.
    static constexpr std::array<int, kHeroCount> idMedalRavude = {1, 0, 1, 0, 0, 2, 0, 1, 2,
                                                                  0, 2, 0, 2, 1, 1, 0, 2, 0};

    // Entry L - 1: the experience to rise from hero level L to L + 1 (the last entry only bounds the table).
    static constexpr std::array<float, kMaxHeroLevel> maxExpLevelHero = {
        70,      94,      255,     455,     684,     955,     1236,    1544,    1833,
        2256,    2623,    3488,    4250,    5774,    8300,    11190,   13446,   15254,
        16544,   17800,   19500,   21231,   23765,   25524,   30033,   40500,   50800,
        60522,   70200,   81400,   102700,  144600,  202000,  278000,  350000,  522600,
        1002000, 1780000, 2600000, 3400000, 4200000, 5000000, 6000000, 7000000, 10000000};
    // Entry L - 1: the team experience to rise from team level L to L + 1.
    static constexpr std::array<float, kMaxTeamLevel> maxExpLevelTeam = {
        4,    10,   16,   24,   35,   40,    46,    53,    61,    70,    81,    93,    107,    123,
        142,  163,  187,  215,  248,  285,   327,   376,   433,   498,   573,   658,   757,    871,
        1001, 1101, 1212, 1333, 1466, 1613,  1774,  1951,  2146,  2361,  2597,  2857,  3143,   3457,
        3802, 4183, 4225, 4267, 4309, 4353,  4396,  4440,  4484,  4529,  4575,  4620,  4667,   4713,
        4760, 4808, 4856, 6313, 8838, 12373, 17322, 24251, 33952, 47533, 66546, 93164, 130430, 150000};

    // [skill slot][current skill level]: the hero level needed to raise the skill from that level.
    static constexpr std::array<std::array<int, kMaxSkillLevel>, 6> levelRequiedSkill = {{
        {{1, 4, 9, 15, 24, 28, 33, 36, 43, 49}},
        {{1, 4, 9, 15, 24, 27, 31, 35, 42, 46}},
        {{1, 4, 9, 15, 24, 27, 31, 35, 43, 48}},
        {{3, 7, 13, 19, 26, 29, 34, 39, 45, 50}},
        {{2, 5, 10, 17, 24, 28, 33, 38, 45, 50}},
        {{2, 5, 10, 17, 24, 27, 32, 37, 44, 48}},
    }};

    // [quality 0 to 3][step]: the cost of taking that awakening step.
    static constexpr std::array<balance::IntRow, 4> priceGoldUp = {
        balance::hero::kGold0, balance::hero::kGold1, balance::hero::kGold2, balance::hero::kGold3};
    static constexpr std::array<balance::IntRow, 4> priceAncientToken = {
        balance::hero::kToken0, balance::hero::kToken1, balance::hero::kToken2, balance::hero::kToken3};
    static constexpr std::array<balance::IntRow, 4> priceSoulStone = {
        balance::hero::kStone0, balance::hero::kStone1, balance::hero::kStone2, balance::hero::kStone3};
    static constexpr std::array<balance::IntRow, 4> priceFragment = {
        balance::hero::kFragment0, balance::hero::kFragment1, balance::hero::kFragment2,
        balance::hero::kFragment3};
    static constexpr std::array<balance::IntRow, 4> priceSoulRavude = {
        balance::hero::kSoul0, balance::hero::kSoul1, balance::hero::kSoul2, balance::hero::kSoul3};

    // The highest step within each quality 0 to 4 (quality 4 takes no further step).
    static constexpr int LastAwakeningStep(int quality) { return quality <= 1 ? 5 : (quality <= 3 ? 10 : 0); }
};
