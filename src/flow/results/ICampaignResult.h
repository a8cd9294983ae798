#pragma once
// ICampaignResult: what the campaign battle hands to the result screen it opens from a template (the win
// or the defeat screen): the stage, the battle itself (as ICampaignResultOwner) and the results of the
// stage's three missions. The screens live above the battle and are known to it only through this.
#include <array>
#include <memory>

#include "flow/results/ICampaignResultOwner.h"

class StageInfo;

class ICampaignResult {
public:
    virtual ~ICampaignResult() = default;
    virtual void SetUp(int curStage, ICampaignResultOwner* battle, std::shared_ptr<StageInfo> stageInfo,
                       const std::array<int, 3>& isCompleteMission) = 0;
};
