/*
 * Enter stops the skills and restarts the clock, Execute runs it down and changes state, and Exit
 * hands the boss to CloseWindow, so the window closes however the state is left.
 */
#include "battle/actors/bosses/BossVulnerableState.h"

#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/states/ActorCastSkillState.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/Reflection.h"
#include "engine/Time.h"

namespace Framework::Character {

void BossVulnerableState::Fields(engine::FieldVisitor& f) {
    State::Fields(f);
    f("_animation", _animation);
    f("_duration", _duration);
}

void BossVulnerableState::Enter() {
    State::Enter();
    // The state can be entered again, and an old time would cut the next window short.
    _timer = 0;
    machine()->SkillEngine()->InterrupAllSkills();
}

void BossVulnerableState::Execute() {
    State::Execute();
    Actor* boss = machine();
    boss->AnimationEngine()->ChangeAnimation(_animation, true);
    _timer += engine::Time::deltaTime();
    // With _duration 0 the first Execute already leaves.
    if (_timer >= _duration) boss->ChangeState<ActorCastSkillState>();
}

void BossVulnerableState::Exit() {
    State::Exit();
    if (Actor* boss = machine()) CloseWindow(*boss);
}

}  // namespace Framework::Character
