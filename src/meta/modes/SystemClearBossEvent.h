#pragma once
// SystemClearBossEvent: the boss fight's result (template "UIGP/systemClearBossEvent", 120 s clock): the
// damage dealt, and what the fight paid: a win the boss level's rewards, with the boss moved to its next
// level; a defeat 300 coins. There is no Replay: the boss window is reached again through the events hub.
#include "meta/modes/SideModeResult.h"

class SystemClearBossEvent : public SideModeResult {
public:
    static constexpr const char* kTemplate = "UIGP/systemClearBossEvent";

    SystemClearBossEvent() : SideModeResult(120, 0, 10) {}

    long long damage = 0;
    engine::Ref<engine::Text> textDamage;
    engine::Ref<engine::GameObject> _posRewards;

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Credit(const ModeOutcome& outcome) override;

private:
    void ShowBonusMulti(const std::vector<int>& ids, const std::vector<int>& counts);
};
