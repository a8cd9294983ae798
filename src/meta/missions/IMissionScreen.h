#pragma once
// IMissionScreen: what a mission cell asks of the missions screen after a claim: the counters and the
// red dots of the screen and of the system tabs redrawn, with the reward fly for coins, gems and soul
// stones (fly 0 to 2, from the cell's point `from`; -1 none).
namespace engine {
class GameObject;
}

class IMissionScreen {
public:
    virtual ~IMissionScreen() = default;
    virtual void MissionClaimed(int fly, engine::GameObject* from) = 0;
};
