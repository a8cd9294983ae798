#pragma once
// StageData: one row of the stage table.
struct StageData {
    int Id = 0;     // not used to key the stage: the row's position is the stage id
    int index = 0;  // carried into the stage record
    int energy = 0;
    int energyHard = 0;
    int energyHell = 0;
};
