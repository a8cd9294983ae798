#pragma once
// ItemBalanceTables: the constant tables of equipment: item type names, upgrade chances and materials,
// awakening thresholds and bonuses, artifact gates and effects, and set bonuses. The profile holder exposes
// them as its own static members; nothing changes them.
#include <array>

#include "game/profile/BalanceRows.h"

namespace balance::item {
using balance::Runs;
// Upgrade material counts, [type][colour][upgrade level]; "3 x4" is written {3, 4}.
inline constexpr auto kNone9 = Runs<9>({{0, 9}});
inline constexpr auto kNone10 = Runs<10>({{0, 10}});
inline constexpr auto kNone11 = Runs<11>({{0, 11}});
inline constexpr auto kNone12 = Runs<12>({{0, 12}});
inline constexpr auto kNone15 = Runs<15>({{0, 15}});
inline constexpr auto kWeapon1 = Runs<13>({{3, 4}, {6, 4}, {9, 5}});
inline constexpr auto kWeapon2 = Runs<16>({{3, 4}, {6, 4}, {9, 4}, {12, 4}});
inline constexpr auto kLight1 = Runs<13>({{1, 4}, {2, 4}, {3, 5}});  // helmet, gloves, body, shoes
inline constexpr auto kLight2 = Runs<16>({{1, 4}, {2, 4}, {3, 4}, {4, 4}});
inline constexpr auto kHeavy1 = Runs<13>({{2, 4}, {4, 4}, {6, 5}});  // ring, cloak
inline constexpr auto kHeavy2 = Runs<16>({{2, 4}, {4, 4}, {6, 4}, {8, 4}});

// Awakening experience by colour, [colour][awaken level].
inline constexpr std::array<int, 11> kAwaken0 = {52, 62, 75, 90, 108, 129, 155, 186, 224, 268, 400};
inline constexpr std::array<int, 21> kAwaken1 = {106, 127, 153,  183,  220,  264,  317,  380,  456,  547, 656,
                                                 788, 945, 1134, 1361, 1633, 1960, 2352, 2822, 3386, 4000};
inline constexpr std::array<int, 31> kAwaken2 = {
    186,  223,  268,  321,  386,  463,  555,   666,   800,   960,   1152,  1382,  1658,  1990,  2388, 2866,
    3439, 4127, 4952, 5942, 7131, 8557, 10268, 12322, 14786, 17744, 21292, 25551, 30661, 36793, 40000};

// Artifact effect by hero, [hero][artifact level].
inline constexpr std::array<float, 12> kArt0 = {0, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 0};
inline constexpr std::array<float, 12> kArt1 = {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 0};
inline constexpr std::array<float, 12> kArt2 = {0, 10, 11, 12, 13, 14, 15, 15.5f, 16, 16.5f, 17, 0};
inline constexpr std::array<float, 12> kArt3 = {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 0};
inline constexpr std::array<float, 12> kArt4 = {0, 120, 146, 172, 198, 224, 250, 276, 302, 328, 354, 0};
inline constexpr std::array<float, 12> kArt5 = {0, 10, 13, 16, 19, 22, 25, 28, 31, 34, 37, 0};
inline constexpr std::array<float, 12> kArt6 = {0, 95, 107, 119, 131, 143, 155, 167, 179, 191, 203, 0};
inline constexpr std::array<float, 12> kArt7 = {0, 144, 165, 186, 207, 228, 249, 270, 291, 312, 333, 0};
inline constexpr std::array<float, 12> kArt8 = {0, 30, 40, 50, 60, 70, 80, 85, 90, 95, 100, 0};
inline constexpr std::array<float, 12> kArt9 = {0, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 0};
inline constexpr std::array<float, 12> kArt10 = {0, 30, 36, 42, 48, 54, 60, 66, 72, 78, 84, 0};
inline constexpr std::array<float, 12> kArt11 = {0, 30, 40, 50, 60, 70, 80, 85, 90, 95, 100, 0};
inline constexpr std::array<float, 12> kArt12 = {0, 50, 54, 58, 62, 66, 70, 74, 78, 82, 86, 0};
inline constexpr std::array<float, 12> kArt13 = {0, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 0};
inline constexpr std::array<float, 12> kArt14 = {0, 10, 12, 14, 16, 18, 20, 21, 22, 23, 24, 0};
inline constexpr std::array<float, 12> kArt15 = {0, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 0};
inline constexpr std::array<float, 11> kArt16 = {124, 138, 152, 166, 180, 194, 208, 222, 236, 250, 0};
inline constexpr std::array<float, 11> kArt17 = {10, 12, 14, 16, 17, 18, 19, 20, 21, 22, 0};
}  // namespace balance::item

struct ItemBalanceTables {
    // Item type words, the middle part of the item text keys.
    static constexpr std::array<const char*, 9> nameItemType = {
        "Weapon", "RedItem", "Artifact", "Helmet", "Ring", "Gloves", "Cloak", "Body", "Shoes"};

    // [colour][upgrade level]: the base upgrade chance in whole percent (artifacts are upgraded elsewhere).
    static constexpr std::array<std::array<int, 15>, 4> percent = {{
        {{100, 80, 80, 60, 60, 40, 40, 40, 30, 20, 0, 0, 0, 0, 0}},
        {{100, 80, 80, 60, 60, 40, 40, 40, 30, 20, 10, 10, 0, 0, 0}},
        {{50, 50, 50, 50, 40, 40, 40, 30, 30, 30, 20, 10, 5, 5, 1}},
        {{50, 50, 50, 50, 40, 40, 40, 30, 30, 30, 20, 10, 5, 5, 1}},
    }};

    // [colour][type]: the entry of the profile's upgrade materials an upgrade consumes (colours 1 and 2
    // only).
    static constexpr std::array<std::array<int, 9>, 3> idMaterialItem = {{
        {{0, 0, 0, 1, 2, 1, 2, 1, 1}},
        {{0, 0, 0, 1, 2, 1, 2, 1, 1}},
        {{3, 0, 0, 4, 5, 4, 5, 4, 4}},
    }};

    // [type][colour][upgrade level]: how many of that material the upgrade from the level consumes.
    static constexpr std::array<std::array<balance::IntRow, 4>, 9> conditionMaterial = {{
        {{balance::item::kNone11, balance::item::kWeapon1, balance::item::kWeapon2, balance::item::kNone9}},
        {{balance::item::kNone10, balance::item::kNone12, balance::item::kNone15, balance::item::kNone9}},
        {{balance::item::kNone10, balance::item::kNone12, balance::item::kNone15, balance::item::kNone9}},
        {{balance::item::kNone11, balance::item::kLight1, balance::item::kLight2, balance::item::kNone9}},
        {{balance::item::kNone10, balance::item::kHeavy1, balance::item::kHeavy2, balance::item::kNone9}},
        {{balance::item::kNone11, balance::item::kLight1, balance::item::kLight2, balance::item::kNone9}},
        {{balance::item::kNone11, balance::item::kHeavy1, balance::item::kHeavy2, balance::item::kNone9}},
        {{balance::item::kNone11, balance::item::kLight1, balance::item::kLight2, balance::item::kNone9}},
        {{balance::item::kNone10, balance::item::kLight1, balance::item::kLight2, balance::item::kNone9}},
    }};

    // [colour][awaken level]: the awakening experience to the next level; the top level is colour x 10 + 10.
    static constexpr std::array<balance::IntRow, 3> maxExpItemAwaken = {
        balance::item::kAwaken0, balance::item::kAwaken1, balance::item::kAwaken2};

    // [awaken level 0 to 30]: the percentage added to an item's awakened stat.
    static constexpr std::array<float, 31> percentItemAwaken = {
        0,     1.2f,  1.4f, 1.8f,  2.2f,  2.6f,  3.2f,  3.8f,  4.4f, 5.2f,  6,
        6.8f,  7.6f,  8.4f, 9.2f,  10,    10.8f, 11.6f, 12.8f, 14,   15.2f, 16.4f,
        18.6f, 19.8f, 21,   22.6f, 24.2f, 25.8f, 28.4f, 31,    36.4f};

    // The artifact level from which affix slot k counts (the sixth entry is read by nothing).
    static constexpr std::array<int, 6> levelConditionArtifact = {1, 3, 5, 7, 9, 10};

    // [hero][artifact level]: the artifact's own effect.
    static constexpr std::array<balance::FloatRow, 18> attributeEffectArtfact = {
        balance::item::kArt0,  balance::item::kArt1,  balance::item::kArt2,  balance::item::kArt3,
        balance::item::kArt4,  balance::item::kArt5,  balance::item::kArt6,  balance::item::kArt7,
        balance::item::kArt8,  balance::item::kArt9,  balance::item::kArt10, balance::item::kArt11,
        balance::item::kArt12, balance::item::kArt13, balance::item::kArt14, balance::item::kArt15,
        balance::item::kArt16, balance::item::kArt17};

    // [set][bonus for 2, 4 and 6 worn pieces]: the stat receiving the bonus (0 attack, 1 health, 2 speed,
    // 3 critical chance, 4 armour, 5 magic resistance, 6 attack speed, 7 dodge) and the bonus in percent.
    static constexpr std::array<std::array<int, 3>, 13> idCsSet = {{
        {{4, 1, 0}},
        {{4, 1, 5}},
        {{3, 6, 0}},
        {{4, 1, 5}},
        {{3, 6, 0}},
        {{4, 1, 5}},
        {{3, 6, 0}},
        {{4, 1, 5}},
        {{3, 6, 0}},
        {{4, 1, 5}},
        {{3, 6, 0}},
        {{4, 1, 5}},
        {{3, 6, 0}},
    }};
    static constexpr std::array<std::array<float, 3>, 13> CsSetItem = {{
        {{1, 1, 1}},
        {{3, 3, 3}},
        {{3, 3, 3}},
        {{5, 5, 5}},
        {{5, 5, 5}},
        {{7, 7, 7}},
        {{7, 7, 7}},
        {{9, 9, 9}},
        {{9, 9, 9}},
        {{11, 11, 11}},
        {{11, 11, 11}},
        {{15, 15, 15}},
        {{15, 15, 15}},
    }};

    // The top awaken level of a colour 0 to 2.
    static constexpr int MaxAwakenLevel(int colour) { return colour * 10 + 10; }
};
