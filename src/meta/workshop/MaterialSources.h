#pragma once
// MaterialSources: where a material can be won, as the ways-to-gain buttons show it. A crafting material
// drops on listed campaign stages (the button names map and stage and opens the stage window there); the
// upgrade materials and soul lamps drop on any hard or hell stage (the button sends the player to the
// campaign map). A button is locked until the campaign progress reaches its source. Plain functions over
// the profile; the ways-to-gain panel only calls them.
#include <string>
#include <vector>

class GameManager;

namespace material_sources {

// Material families of the information panel.
inline constexpr int kCraftMaterial = 0, kUpgradeMaterial = 1, kSoulLamp = 2;
// Source kinds of a button.
inline constexpr int kStage = 0, kUpgradeAnyStage = 1, kLampAnyStage = 2;
inline constexpr int kStagesPerMap = 12;
inline constexpr int kMaxButtons = 5;

// The stage numbers (from 1) where crafting material index (id - 1) drops, without the table's empty
// entries; none for an index outside the table.
std::vector<int> StagesOf(int materialIndex);

// Map (from 1) and stage within it (1 to 12) of a stage number.
int MapOf(int idStage);
int StageInMap(int idStage);

struct Source {
    bool valid = false;  // a kind the buttons know
    int idStage = 0;
    int type = 0;
    bool locked = false;
    int difficulty = 0;  // 0 normal, 1 hard, 2 hell
    std::string text;    // localized
};
// The button of stage number or material index idStage of a kind: for a stage, normal below a map's last
// stage (locked while key_stageEasy < idStage - 1), hard for a map's last stage (locked while key_stageHard
// < idStage - 1); upgrade materials 0 to 2 and soul lamp 0 open on hard and hell with normal progress 12,
// the others on hell with hard progress 12.
Source SourceFor(int idStage, int type, const GameManager& gm);

// The awakening screen's ways to gain its materials, by kind: any hard or hell stage (the campaign map),
// the chaos gate and the summon. The first two are locked while key_stageEasy < 12; the summon's button
// keeps the lock it has (lockKept).
inline constexpr int kAwakenStages = 0, kAwakenChaosGate = 1, kAwakenSummon = 2;
struct AwakenSource {
    bool valid = false;
    bool locked = false;
    bool lockKept = false;
    std::string text;  // localized
};
AwakenSource AwakenSourceFor(int kind, const GameManager& gm);

// The buttons of a material of a family, at most five: one per stage for a crafting material, one for the
// others.
std::vector<Source> SourcesOf(int family, int materialIndex, const GameManager& gm);

// A tap on an open button: a stage writes its difficulty and stage (idStage - 1) into the profile and
// returns the map index (idStage - 1) / 12 of its stage window; the others clear the stage pick and return
// -1 (the way is the campaign map). A locked or unknown button changes nothing and returns -2.
inline constexpr int kToCampaignMap = -1, kNothing = -2;
int Tap(const Source& source, GameManager& gm);

// The family and index of a reward id: 200 to 299 crafting material id - 200, 100 to 105 upgrade material
// id - 100, 3 and 4 soul lamps 0 and 1. False for a reward that is no material of the workshop.
struct Material {
    int family = 0;
    int index = 0;
};
bool MaterialOfReward(int rewardId, Material& out);

// The picture path of a material: "ImageMaterial/Material" + its number (a crafting material its index, an
// upgrade material index + 100, a soul lamp index + 1000).
std::string PicturePath(int family, int materialIndex);
// The family's word of the text keys ("Material", "MaterialUpgrade", "MaterialSpecial"); empty for another.
std::string FamilyWord(int family);

}  // namespace material_sources
