#pragma once
// SystemClearGoldDungeon: the gold-dungeon run's result (template "UIGP/systemClearGoldDungeon", 90 s
// clock). The gold was credited as it was picked up; the screen shows it, and with the coin pet equipped
// pays and shows the pet's bonus of a tenth of it. Replay reopens the gold-dungeon lobby from the menu.
#include "meta/modes/SideModeResult.h"

class SystemClearGoldDungeon : public SideModeResult {
public:
    static constexpr const char* kTemplate = "UIGP/systemClearGoldDungeon";
    // The pet whose bonus is a tenth of the gold picked up in the dungeon.
    static constexpr int kCoinPet = 5;

    SystemClearGoldDungeon() : SideModeResult(90, 4, 0) {}

    engine::Ref<engine::Text> textGoldCollect;
    int petBonus = 0;  // the pet's bonus paid by this screen

    // A tenth of the gold picked up (whole division) with the coin pet equipped, else 0.
    static int PetBonus(int coinStage, int idPet);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Credit(const ModeOutcome& outcome) override;
};
