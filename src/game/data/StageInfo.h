#pragma once
// StageInfo: one campaign stage: its reward text, its cup texts per difficulty and its energy costs.
#include <memory>
#include <string>

#include "engine/Reflection.h"

class StageInfo {
public:
    int idStage = 0;  // position of the stage's row among the read rows of the stage table
    int index = 0;
    std::string bonusData;  // reward text {"bonus":[...]}, one for every difficulty
    std::string cupData;    // cup text {"cup":[...]} for normal
    std::string cupDataHard;
    std::string cupDataHell;
    int energy = 0;  // hero energy a normal run costs
    int energyHard = 0;
    int energyHell = 0;

    static std::shared_ptr<StageInfo> Create(int idStage, int index, std::string bonusData,
                                             std::string cupData, std::string cupDataHard,
                                             std::string cupDataHell, int energy, int energyHard,
                                             int energyHell);

    // The cup text and the energy cost of a difficulty (0 normal, 1 hard, 2 hell); other values give the
    // empty text and 0.
    const std::string& CupText(int difficulty) const;
    int EnergyCost(int difficulty) const;

    void Fields(engine::FieldVisitor& f) {
        f("idStage", idStage);
        f("index", index);
        f("bonusData", bonusData);
        f("cupData", cupData);
        f("cupDataHard", cupDataHard);
        f("cupDataHell", cupDataHell);
        f("energy", energy);
        f("energyHard", energyHard);
        f("energyHell", energyHell);
    }
};
