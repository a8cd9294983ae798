#pragma once
// A boss's vulnerable window: every skill stops, one animation loops for _duration seconds, then the
// machine goes on to the cast-skill state. Leaving closes the window (each boss says how, in
// CloseWindow). The three bosses' states derive from this one and differ only there.
#include <string>

#include "battle/actors/Actor.h"
#include "framework/statemachine/State.h"

namespace Framework::Character {

class BossVulnerableState : public BrackwynGames::StateMachine::State<Actor> {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    float Timer() const { return _timer; }
    float Duration() const { return _duration; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    // Clears the boss's Vulnerable flag (and what else its window kept).
    virtual void CloseWindow(Actor& boss) = 0;

private:
    std::string _animation;
    float _duration = 0;
    float _timer = 0;
};

}  // namespace Framework::Character
