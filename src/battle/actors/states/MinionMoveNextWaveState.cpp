/*
 * Moves a minion into its master's next movement bound. The event handler, which listens while the
 * component is enabled, prepares everything: it raises the flag for the brain, copies the bound
 * and sets the destination. Enter therefore only restarts the wait, and Execute relies on the
 * destination already being there. Exit clears the flag and puts the bound back in force.
 */
#include "battle/actors/states/MinionMoveNextWaveState.h"

#include "battle/actors/BattleEvents.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/minions/Minion.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Framework::Character {

void MinionMoveNextWaveState::Fields(engine::FieldVisitor& f) {
    f("_delayBackToDefault", _delayBackToDefault);
}

void MinionMoveNextWaveState::OnEnable() {
    State<Actor>::OnEnable();
    BattleEvents::Listen(BattleEvents::Key::START_MOVING_NEXT_WAVE,
                         BattleEvents::ActorHandler(this, &MinionMoveNextWaveState::OnMasterMovesOn));
}

void MinionMoveNextWaveState::OnDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::START_MOVING_NEXT_WAVE,
                           BattleEvents::ActorHandler(this, &MinionMoveNextWaveState::OnMasterMovesOn));
    State<Actor>::OnDisable();
}

void MinionMoveNextWaveState::Initialize() {
    State<Actor>::Initialize();
    _minion = gameObject()->GetComponent<Minion>();
}

void MinionMoveNextWaveState::OnMasterMovesOn(Actor* hero) {
    // The event can arrive before Initialize has cached the component, so the lookup is repeated
    // while the reference is empty.
    if (!_minion.Get()) _minion = gameObject()->GetComponent<Minion>();
    Minion* minion = _minion.Get();
    Actor* actor = machine();
    // Each minion hears every such event and reacts only to its own master's.
    if (!minion || !actor || !hero || minion->Master() != hero) return;
    IsMovingNextWave = true;
    IMovementEngine* movement = actor->MovementEngine();
    movement->SetUsingMovementBound(false);
    // The copy has to precede the centre, otherwise the minion would run to the middle of its old
    // bound. Lifting the bound first lets it cross the ground between the two.
    movement->MovementBound().Copy(hero->MovementEngine()->MovementBound());
    engine::Vector2 centre = movement->MovementBound().Center();
    _dest = {centre.x, centre.y, 0};
}

void MinionMoveNextWaveState::Enter() {
    State<Actor>::Enter();
    _timer = 0;
}

void MinionMoveNextWaveState::Execute() {
    State<Actor>::Execute();
    Actor* actor = machine();
    if (!actor) return;
    IMovementEngine* movement = actor->MovementEngine();
    actor->AnimationEngine()->ChangeAnimation("run", true);
    movement->MoveTo(_dest);
    // Time counts only in frames that end inside the bound, including those still spent running to
    // the centre. Stepping out pauses the timer without resetting it.
    if (!movement->MovementBound().Contains(actor->CachedTransform()->position())) return;
    _timer += engine::Time::deltaTime();
    if (_timer >= _delayBackToDefault) actor->BackToDefaultState();
}

void MinionMoveNextWaveState::Exit() {
    State<Actor>::Exit();
    IsMovingNextWave = false;
    Actor* actor = machine();
    if (!actor) return;
    actor->MovementEngine()->SetUsingMovementBound(true);
    actor->AnimationEngine()->ChangeAnimation("idle", true);
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::MinionMoveNextWaveState);
