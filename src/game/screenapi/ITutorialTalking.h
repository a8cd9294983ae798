#pragma once
// ITutorialTalking: what the campaign battle uses of the tutorial's dialogue box (template
// "TutorialTalking"), which lives with the start-up screens above the battle. The box walks its chain of
// lines on OK and calls the battle back (ContinueBattleTut, RdGo, TutorialDragonGoAway) or leaves it.
namespace engine {
class GameObject;
}

class ITutorialTalking {
public:
    static constexpr const char* kTemplate = "TutorialTalking";

    virtual ~ITutorialTalking() = default;
    // The battle object whose campaign controller the chain calls back.
    virtual void SetBattle(engine::GameObject* battle) = 0;
    // Shows line typeText with speaker idCharacter.
    virtual void SettextTalking(int typeText, int idCharacter) = 0;
};
