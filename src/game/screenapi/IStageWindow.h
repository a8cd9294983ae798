#pragma once
// IStageWindow: what the screens opened over the campaign stage window call back when they close (the
// cup cards after the chest was collected, the raid result, the energy refill dialog). IWinRaid: the raid
// result screen's hand-over, given by the stage window when a raid has been paid.
#include <memory>

namespace engine {
class GameObject;
}
class StageInfo;

class IStageWindow {
public:
    virtual ~IStageWindow() = default;
    virtual void AfterCollectBonus() = 0;
    virtual void SetAgainAfterRaid() = 0;
    virtual void SetTextEnergyHero() = 0;
};

class IWinRaid {
public:
    virtual ~IWinRaid() = default;
    // The raided stage, its record and the window to call back on close (its IStageWindow).
    virtual void SetRaid(int curStage, std::shared_ptr<StageInfo> stageInfo,
                         engine::GameObject* windowStage) = 0;
};
