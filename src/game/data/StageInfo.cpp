/*
 * Fills a stage record and picks its cup text or energy cost by difficulty.
 */
#include "game/data/StageInfo.h"

std::shared_ptr<StageInfo> StageInfo::Create(int idStage, int index, std::string bonusData,
                                             std::string cupData, std::string cupDataHard,
                                             std::string cupDataHell, int energy, int energyHard,
                                             int energyHell) {
    auto r = std::make_shared<StageInfo>();
    r->idStage = idStage;
    r->index = index;
    r->bonusData = std::move(bonusData);
    r->cupData = std::move(cupData);
    r->cupDataHard = std::move(cupDataHard);
    r->cupDataHell = std::move(cupDataHell);
    r->energy = energy;
    r->energyHard = energyHard;
    r->energyHell = energyHell;
    return r;
}

// The result refers to a member, so it is valid only while this StageInfo lives and that text is
// not changed.
const std::string& StageInfo::CupText(int difficulty) const {
    // Static, so that the reference returned for an unknown difficulty outlives the call.
    static const std::string none;
    switch (difficulty) {
        case 0:
            return cupData;
        case 1:
            return cupDataHard;
        case 2:
            return cupDataHell;
        default:
            return none;
    }
}

// A result of 0 can mean an unknown difficulty as well as a stage whose stored cost is 0.
int StageInfo::EnergyCost(int difficulty) const {
    switch (difficulty) {
        case 0:
            return energy;
        case 1:
            return energyHard;
        case 2:
            return energyHell;
        default:
            return 0;
    }
}
