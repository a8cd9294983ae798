/*
 * Turns a material into the buttons that show where it drops, and a tap on one into a stage pick
 * or a way to the campaign map. SourcesOf looks up the stages, SourceFor works out lock,
 * difficulty and text for each, and Tap acts on the finished Source. The lock is a snapshot: Tap
 * trusts the stored value and does not read the progress again, so sources must be rebuilt after
 * progress changes. Stage numbers count from 1, while the picks written to the profile count from
 * 0.
 */
#include "meta/workshop/MaterialSources.h"

#include <array>
#include <cstddef>

#include "game/profile/GameManager.h"
#include "ui/kit/ScreenParts.h"

namespace material_sources {

namespace {

// The drop stages of crafting materials 0 to 36; 37 to 79 drop nowhere; 80 to 86 on one map's last stage.
const std::vector<std::vector<int>>& StageTable() {
    // Built once, on the first call, and shared afterwards; a row's position is the material
    // index, so inserting a row shifts all later materials.
    static const std::vector<std::vector<int>> table = [] {
        std::vector<std::vector<int>> t = {
            {1, 5, 7, 8, 10},     {2, 4, 8, 9, 10},     {6, 8, 9, 11},        {4, 5, 7, 8, 9},
            {8, 10, 11},          {13, 14, 15, 17, 18}, {14, 15, 16, 22, 23}, {16, 17, 19, 21, 23},
            {18, 19, 20, 23},     {20, 21, 22, 23},     {25, 26, 27, 30, 31}, {26, 27, 28, 33, 35},
            {30, 32, 33, 34, 35}, {28, 29, 30, 31, 34}, {32, 33, 34, 35},     {37, 38, 39, 41, 42},
            {38, 39, 40, 43, 44}, {40, 41, 42, 46, 47}, {42, 43, 44, 45, 47}, {43, 44, 45, 46},
            {44, 45, 46, 47},     {49, 50, 51, 53, 54}, {50, 51, 52, 55, 57}, {54, 56, 57, 58, 59},
            {52, 53, 54, 58, 59}, {56, 57, 58, 59},     {61, 62, 63, 65, 66}, {62, 63, 64, 65, 67},
            {64, 65, 66, 67, 70}, {66, 67, 68, 69, 70}, {67, 68, 69, 70},     {68, 69, 70, 71},
            {73, 74, 75, 77, 78}, {75, 77, 79, 81, 83}, {74, 75, 76, 78, 79}, {76, 77, 78, 79, 80},
            {80, 81, 82, 83}};
        while (t.size() < 80) t.push_back({0, 0, 0, 0, 0});
        // The padding to 80 rows must come first: it puts stage 12 at index 80, stage 24 at 81 and
        // so on up to stage 84 at 86.
        for (int last = 12; last <= 84; last += 12) t.push_back({last});
        return t;
    }();
    return table;
}

std::string L(const char* key) {
    return ravude::ui::Localized(key);
}

// Ends with an open bracket that the caller closes after the difficulty words.
std::string MapAndStage(int idStage) {
    return L("UIText/txt_AUI_Map") + " " + std::to_string(MapOf(idStage)) + " - " +
           L("UIText/txt_AUI_Stage") + " " + std::to_string(StageInMap(idStage)) + "\n (";
}

// Brings its own closing bracket, so callers must not add another.
std::string HardAndHell() {
    return L("UIText/txt_AUI_Hard") + ", " + L("UIText/txt_AUI_Hell") + ")";
}

}  // namespace

std::vector<int> StagesOf(int materialIndex) {
    const auto& table = StageTable();
    std::vector<int> stages;
    if (materialIndex < 0 || static_cast<size_t>(materialIndex) >= table.size()) return stages;
    // Dropping the zeros leaves padded materials with an empty list, and so with no buttons.
    for (int stage : table[static_cast<size_t>(materialIndex)])
        if (stage > 0) stages.push_back(stage);
    return stages;
}

int MapOf(int idStage) {
    // One is subtracted before dividing so that a map's last stage stays in its map: 12 gives 11 /
    // 12 + 1 = 1 and 13 gives 12 / 12 + 1 = 2. Stage numbers must be at least 1.
    return (idStage - 1) / kStagesPerMap + 1;
}

int StageInMap(int idStage) {
    // The same shift makes stage 12 the 12th of its map instead of the 0th, and stage 13 the 1st
    // of the next.
    return (idStage - 1) % kStagesPerMap + 1;
}

// The meaning of idStage depends on type: a stage number for kStage, a material index for the two
// any-stage kinds. An unknown type or a stage below 1 comes back with valid false, which Tap
// ignores.
Source SourceFor(int idStage, int type, const GameManager& gm) {
    Source s;
    s.idStage = idStage;
    s.type = type;
    if (type == kStage) {
        if (idStage < 1) return s;
        s.valid = true;
        if (idStage % kStagesPerMap != 0) {
            // A stage opens once the one before it is reached: stage 14 needs a normal progress of
            // 13.
            s.locked = gm.key_stageEasy < idStage - 1;
            s.difficulty = 0;
            s.text = MapAndStage(idStage) + L("UIText/txt_Button_Normal") + ")";
        } else {
            // A map's last stage is measured by hard progress instead: stage 24 needs
            // key_stageHard of at least 23.
            s.locked = gm.key_stageHard < idStage - 1;
            s.difficulty = 1;
            s.text = MapAndStage(idStage) + HardAndHell();
        }
        return s;
    }
    if (type != kUpgradeAnyStage && type != kLampAnyStage) return s;
    s.valid = true;
    // Upgrade materials up to index 2 and lamp 0 drop from hard on; higher indexes need hell,
    // whose lock looks at hard progress.
    const bool onHard = type == kUpgradeAnyStage ? idStage <= 2 : idStage == 0;
    s.locked = onHard ? gm.key_stageEasy < kStagesPerMap : gm.key_stageHard < kStagesPerMap;
    s.difficulty = onHard ? 1 : 2;
    s.text =
        L("UIText/txt_AUI_AnyStage") + "\n (" + (onHard ? HardAndHell() : L("UIText/txt_AUI_Hell") + ")");
    return s;
}

AwakenSource AwakenSourceFor(int kind, const GameManager& gm) {
    AwakenSource s;
    switch (kind) {
        case kAwakenStages:
            s.locked = gm.key_stageEasy < kStagesPerMap;
            s.text = L("UIText/txt_AUI_AnyStage") + "\n (" + L("UIText/txt_AUI_Hard") + "," +
                     L("UIText/txt_AUI_Hell") + ")";
            break;
        case kAwakenChaosGate:
            s.locked = gm.key_stageEasy < kStagesPerMap;
            s.text = L("UIText/txt_AUI_ChaoGate");
            break;
        case kAwakenSummon:
            // The summon has no lock rule here, so lockKept tells the caller to ignore locked,
            // which stays false.
            s.lockKept = true;
            s.text = L("UIText/txt_AUI_SummonRelic");
            break;
        default:
            // An unknown kind returns before valid is set.
            return s;
    }
    s.valid = true;
    return s;
}

std::vector<Source> SourcesOf(int family, int materialIndex, const GameManager& gm) {
    std::vector<Source> list;
    if (family == kCraftMaterial) {
        for (int stage : StagesOf(materialIndex)) {
            // Stops at five buttons, however many stages a table row may list.
            if (static_cast<int>(list.size()) == kMaxButtons) break;
            list.push_back(SourceFor(stage, kStage, gm));
        }
    } else if (family == kUpgradeMaterial || family == kSoulLamp) {
        // One button stands for all stages, so the material index itself is passed as idStage. A
        // negative index gives an empty list.
        if (materialIndex >= 0)
            list.push_back(
                SourceFor(materialIndex, family == kUpgradeMaterial ? kUpgradeAnyStage : kLampAnyStage, gm));
    }
    return list;
}

int Tap(const Source& source, GameManager& gm) {
    // Checked before any write, so a locked or invalid source leaves the earlier stage pick in
    // place.
    if (!source.valid || source.locked) return kNothing;
    if (source.type == kStage) {
        gm.key_EasyHardHelll = source.difficulty;
        gm.indexPickStage = source.idStage - 1;
        // The map index counts from 0, unlike MapOf: stage 24 stores pick 23 and returns 23 / 12 =
        // 1, while MapOf gives 2.
        return (source.idStage - 1) / kStagesPerMap;
    }
    // The -1 clears an earlier stage pick; the difficulty in the profile is left as it was.
    gm.indexPickStage = -1;
    return kToCampaignMap;
}

std::string PicturePath(int family, int materialIndex) {
    // The offsets keep the families' pictures apart: index 2 gives Material2, Material102 or
    // Material1002. An unknown family falls back to the crafting number.
    const int offset = family == kUpgradeMaterial ? 100 : family == kSoulLamp ? 1000 : 0;
    return "ImageMaterial/Material" + std::to_string(materialIndex + offset);
}

std::string FamilyWord(int family) {
    // The order must match the family constants, which serve as the index.
    static const std::array<const char*, 3> words = {"Material", "MaterialUpgrade", "MaterialSpecial"};
    return family >= 0 && family < 3 ? words[static_cast<size_t>(family)] : "";
}

bool MaterialOfReward(int rewardId, Material& out) {
    constexpr int kCraftReward = 200, kCraftRewardEnd = 299, kUpgradeReward = 100, kUpgradeRewardEnd = 105,
                  kLampReward = 3, kLampRewardEnd = 4;
    // Both ends are inclusive: 205 gives crafting material 5. An id such as 299 gives index 99,
    // beyond the stage table, so it is a material with no drop stages.
    if (rewardId >= kCraftReward && rewardId <= kCraftRewardEnd) {
        out = {kCraftMaterial, rewardId - kCraftReward};
        return true;
    }
    if (rewardId >= kUpgradeReward && rewardId <= kUpgradeRewardEnd) {
        out = {kUpgradeMaterial, rewardId - kUpgradeReward};
        return true;
    }
    if (rewardId >= kLampReward && rewardId <= kLampRewardEnd) {
        out = {kSoulLamp, rewardId - kLampReward};
        return true;
    }
    // On false, out keeps what the caller had in it.
    return false;
}

}  // namespace material_sources
