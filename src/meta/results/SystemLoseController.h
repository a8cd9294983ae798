#pragma once
// SystemLoseController: the campaign defeat screen (template "UIGP/systemLose"). It credits nothing: it
// shows the coins picked up in the battle (already credited when they were picked up), the drops, the
// three missions and the elapsed time, logs the loss, and offers Replay, Menu and Map.
#include "meta/results/CampaignResultScreen.h"

class SystemLoseController : public CampaignResultScreen {
public:
    static constexpr float kTimeCount = 2.0f;

    engine::Ref<engine::GameObject> bonusCoin;

    // The defeat's app event name: "LoseStage_" and stage + 100 x difficulty.
    static std::string LoseEventName(int stage, int difficulty);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void PreShow() override;
    void AnimComplete() override;
    float CountSeconds() const override { return kTimeCount; }
    // A mission that asks for the stage won is not met by a lost one, whatever the battle counted.
    bool MissionMet(int slot) const override;

private:
    void SetTextCoin();
    void LogLoseStageEvent();
    engine::Routine AfterAnim();
};
