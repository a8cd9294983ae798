#pragma once
// HeroInfoObs: the stored twin of a hero record, used in saves, uploads and arena teams.
#include "game/data/HeroInfoFields.h"

struct HeroInfoObs : HeroInfoFields {
    // Takes the given arrays as they are (no caller in the game).
    static HeroInfoObs Create(int id, int pointLevel, float energy, int quality, int levelQuality, int soul,
                              std::vector<int> lvlSk, std::vector<int> heSk, std::vector<int> lvlHeSk1,
                              std::vector<int> lvlHeSk2, std::vector<int> lvlHeSk3, int skin);
};
