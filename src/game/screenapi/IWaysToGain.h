#pragma once
// IWaysToGain: the panel that lists where a reward can be won, opened by the reward information dialog
// from the template kTemplate. The dialog makes the template over itself and hands the panel the reward
// id; when no such template exists the dialog offers no ways-to-gain button.
class IWaysToGain {
public:
    static constexpr const char* kTemplate = "SelectMap/WayGainMaterial";

    virtual ~IWaysToGain() = default;
    virtual void ShowFor(int rewardId) = 0;
};
