#pragma once
// HeroInfoFields: the twelve fields shared, in order, by a hero record and its stored twin.
#include <vector>

#include "engine/Reflection.h"

struct HeroInfoFields {
    int id = 0;          // hero id, the index of the profile's per-hero arrays
    int pointLevel = 0;  // unspent skill points
    float energy = 0;    // current stage energy
    int quality = 0;     // star tier
    int levelQuality = 0;
    int soul = 0;
    int skin = 0;                                     // 0 while the hero shows its quality's look
    std::vector<int> lvlSk = std::vector<int>(6, 0);  // level of each of the six skill slots
    std::vector<int> heSk = std::vector<int>(6, 0);   // 1 once a skill slot is awakened
    // Carried through every conversion and save; nothing reads them.
    std::vector<int> lvlHeSk1 = std::vector<int>(3, 0);
    std::vector<int> lvlHeSk2 = std::vector<int>(3, 0);
    std::vector<int> lvlHeSk3 = std::vector<int>(3, 0);
    bool operator==(const HeroInfoFields&) const = default;

    void Fields(engine::FieldVisitor& f) {
        f("id", id);
        f("pointLevel", pointLevel);
        f("energy", energy);
        f("quality", quality);
        f("levelQuality", levelQuality);
        f("soul", soul);
        f("skin", skin);
        f("lvlSk", lvlSk);
        f("heSk", heSk);
        f("lvlHeSk1", lvlHeSk1);
        f("lvlHeSk2", lvlHeSk2);
        f("lvlHeSk3", lvlHeSk3);
    }
};
