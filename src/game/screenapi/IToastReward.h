#pragma once
// IToastReward: the component of the reward toast template that shows one reward (material id, count).
class IToastReward {
public:
    virtual ~IToastReward() = default;
    virtual void ShowToast(int id, int count) = 0;
};
