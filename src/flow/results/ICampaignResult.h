#pragma once
// ICampaignResult: what the campaign battle hands to the result screen it opens from a template (the win
// or the defeat screen): the stage, the battle itself and the results of the stage's three missions. The
// screens live above the battle and are known to it only through this.
#include <array>
#include <memory>

class StageInfo;
class UIGamePlayTest;

class ICampaignResult {
public:
    virtual ~ICampaignResult() = default;
    virtual void SetUp(int curStage, UIGamePlayTest* battle, std::shared_ptr<StageInfo> stageInfo,
                       const std::array<int, 3>& isCompleteMission) = 0;
};
