/*
 * Turns joystick and button events into movement, state changes and casts for one actor, and hands
 * that actor over between the player and the AI. SetActive switches the AI, the movement engine
 * and the listeners at once, then raises a waiting flag that Tick clears; until then, stick
 * movement and casts are refused. Initialize supplies the actor and engines, SetButtons the
 * widgets, and SetButtons applies the current mode again so that new widgets are bound.
 */
#include "battle/actors/PlayerInput.h"

#include "battle/actors/Actor.h"
#include "battle/actors/AutoAttack.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/MovementEngine.h"
#include "battle/actors/PathFinder.h"
#include "battle/actors/states/ActorCastSkillState.h"
#include "battle/actors/states/ActorIdleState.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/tasks/Task.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "framework/util/HoldEventTrigger.h"

namespace Framework::Character {

PlayerInput::PlayerInput() = default;
PlayerInput::~PlayerInput() = default;

void PlayerInput::Fields(engine::FieldVisitor& f) {
    f("_active", _active);
    f("_semiAuto", _semiAuto);
    f("_ignoreTasks", _ignoreTasks);
}

void PlayerInput::Initialize(Actor* actor, const std::vector<IMovementEngine*>& engines) {
    _actor = actor;
    _movementEngine = nullptr;
    _pathFinder = nullptr;
    for (IMovementEngine* m : engines) {
        // The first engine of each type wins; later ones of the same type are ignored.
        if (auto* manual = dynamic_cast<MovementEngine*>(m); manual && !_movementEngine)
            _movementEngine = manual;
        if (auto* ai = dynamic_cast<PathFinder*>(m); ai && !_pathFinder) _pathFinder = ai;
    }
    _autoAttack = std::make_unique<AutoAttack>(actor);
    // The actor starts on its first movement engine; a hero the player does not steer walks on its path
    // finder from the start, or it runs straight into the first wall.
    UseMovementEngineOfMode();
}

void PlayerInput::UseMovementEngineOfMode() {
    Actor* actor = _actor.Get();
    if (!actor) return;
    IMovementEngine* wanted = nullptr;
    if (_active)
        wanted = _movementEngine.Get();
    else
        wanted = _pathFinder.Get();
    // If the engine for this mode is missing, the actor keeps the one it has.
    if (!wanted || actor->MovementEngine() == wanted) return;
    // The state must be copied before the switch, while the actor still returns the old engine.
    wanted->CopyState(actor->MovementEngine());
    actor->SetMovementEngine(wanted);
}

void PlayerInput::OnDestroy() {
    Unbind();
    _autoAttack.reset();  // unbinds its buttons
}

bool PlayerInput::IsHoldingAttackButton() const {
    auto* hold = _holdEventTrigger.Get();
    return hold && hold->IsHolding();
}

void PlayerInput::SetButtons(engine::Joystick* joystick, engine::Button* btnDash, engine::Button* btnAttack,
                             engine::Button* btnSkill0, engine::Button* btnSkill1,
                             engine::Button* btnSkill2) {
    // Must come before the references are replaced: Unbind reaches the old widgets through them,
    // and they would otherwise keep calling this object.
    Unbind();
    _joystick = joystick;
    _btnDash = btnDash;
    _btnAttack = btnAttack;
    _btnSkill0 = btnSkill0;
    _btnSkill1 = btnSkill1;
    _btnSkill2 = btnSkill2;
    _holdEventTrigger =
        btnAttack ? btnAttack->gameObject()->GetComponent<BrackwynGames::UI::HoldEventTrigger>() : nullptr;
    if (_autoAttack) _autoAttack->SetButtons(joystick, btnDash, btnAttack, btnSkill0, btnSkill1, btnSkill2);
    // Called with the unchanged value on purpose: it binds the new widgets in manual mode and
    // raises the matching waiting flag again.
    SetActive(_active);
    if (_active)
        if (Actor* actor = _actor.Get()) actor->ChangeState<ActorIdleState>();
}

void PlayerInput::Bind() {
    // Clearing first keeps each handler registered once, however often the mode is set; otherwise
    // one click would request several casts.
    Unbind();
    if (auto* j = _joystick.Get()) {
        j->onMoveStart.AddListener(this, &PlayerInput::OnMoveStart);
        j->onMove.AddListener(this, &PlayerInput::OnMove);
        j->onMoveEnd.AddListener(this, &PlayerInput::OnMoveEnd);
    }
    if (auto* h = _holdEventTrigger.Get()) h->OnHold().AddListener(this, &PlayerInput::OnHoldAttack);
    if (auto* b = _btnDash.Get()) b->onClick.AddListener(this, &PlayerInput::OnClickDash);
    if (auto* b = _btnSkill0.Get()) b->onClick.AddListener(this, &PlayerInput::OnClickSkill0);
    if (auto* b = _btnSkill1.Get()) b->onClick.AddListener(this, &PlayerInput::OnClickSkill1);
    if (auto* b = _btnSkill2.Get()) b->onClick.AddListener(this, &PlayerInput::OnClickSkill2);
}

void PlayerInput::Unbind() {
    if (auto* j = _joystick.Get()) {
        j->onMoveStart.RemoveListener(this, &PlayerInput::OnMoveStart);
        j->onMove.RemoveListener(this, &PlayerInput::OnMove);
        j->onMoveEnd.RemoveListener(this, &PlayerInput::OnMoveEnd);
    }
    if (auto* h = _holdEventTrigger.Get()) h->OnHold().RemoveListener(this, &PlayerInput::OnHoldAttack);
    if (auto* b = _btnDash.Get()) b->onClick.RemoveListener(this, &PlayerInput::OnClickDash);
    if (auto* b = _btnSkill0.Get()) b->onClick.RemoveListener(this, &PlayerInput::OnClickSkill0);
    if (auto* b = _btnSkill1.Get()) b->onClick.RemoveListener(this, &PlayerInput::OnClickSkill1);
    if (auto* b = _btnSkill2.Get()) b->onClick.RemoveListener(this, &PlayerInput::OnClickSkill2);
}

// Does its work even when the value is unchanged. Exactly one waiting flag is up afterwards, so
// after two toggles before a tick only the last switch is settled.
void PlayerInput::SetActive(bool value) {
    _active = value;
    _steering = false;
    Actor* actor = _actor.Get();
    if (actor) actor->SetEnableAI(!value);
    UseMovementEngineOfMode();
    if (value) {
        Bind();
        _waitToEnableInput = true;
        _waitToDisableInput = false;
    } else {
        Unbind();
        _waitToEnableInput = false;
        _waitToDisableInput = true;
    }
}

void PlayerInput::SetSemiAuto(bool value) {
    if (value == _semiAuto) return;
    _semiAuto = value;
    if (_autoAttack) _autoAttack->SetActive(value);
    // Runs after the new mode is stored, so that a skill list that depends on SemiAuto sees the
    // new value.
    if (Actor* actor = _actor.Get()) actor->SkillEngine()->UpdateAvailableSkillList();
}

// Tests for a missing actor first; the stick handlers rely on this and use the actor unchecked
// once it returns false.
bool PlayerInput::JoystickRefused() const {
    Actor* actor = _actor.Get();
    return !actor || _lock || !_active || _waitToEnableInput || _waitToDisableInput ||
           actor->MovementEngine()->BlockMovement();
}

void PlayerInput::OnMoveStart() {
    // Recorded even when the move is refused, so IsUsingJoystick reports the stick and not whether
    // the hero obeys it.
    _isUsingJoystick = true;
    if (JoystickRefused() || _actor->SkillEngine()->IsBusy()) return;
    _actor->ChangeToEmptyState();
    _steering = true;
}

void PlayerInput::OnMove(engine::Vector2 direction) {
    // The scaled direction is stored before the refusal test, so JoystickDirection follows the
    // stick even while locked. With a scalar of -1, a stick at (0.5, 0) is stored as (-0.5, 0).
    _joystickDirection = direction * _joystickDirScalar;
    if (JoystickRefused()) return;
    // Control handed back while the stick was held (Auto switched off mid-move): the move start went
    // unheard or was refused, so the first move heard takes the machine from the behaviour states.
    if (!_steering && !_actor->SkillEngine()->IsBusy()) {
        _isUsingJoystick = true;
        _actor->ChangeToEmptyState();
        _steering = true;
    }
    _actor->MovementEngine()->MoveDirection(engine::Vector3{_joystickDirection.x, _joystickDirection.y, 0});
    // The hero can move while a skill is busy, but the run animation must not replace the skill's
    // own.
    if (!_actor->SkillEngine()->IsBusy()) _actor->AnimationEngine()->ChangeAnimation("run", true);
}

void PlayerInput::OnMoveEnd() {
    // Both flags drop before the refusal test, so a release during a lock or a mode switch still
    // counts and the next accepted move takes control anew.
    _isUsingJoystick = false;
    _steering = false;
    if (JoystickRefused()) return;
    _actor->MovementEngine()->SetIsMoving(false);
    _joystickDirection = {};
    // A busy skill keeps its state and animation; going idle here would cut into the cast.
    if (_actor->SkillEngine()->IsBusy()) return;
    _actor->AnimationEngine()->SetTimeScale(1);
    _actor->ChangeState<ActorIdleState>();
}

// Accepts a cast in manual or semi-auto mode and carries it out at once by calling Tick itself.
// The pending flag stays up during the cast, so a further request raised from inside it is
// refused.
void PlayerInput::RequestCast(int skillId) {
    Actor* actor = _actor.Get();
    if (!actor || _lock || _waitedToCast || _waitToEnableInput || _waitToDisableInput) return;
    if (!_semiAuto && !_active) return;
    actor->ChangeState<ActorCastSkillState>();
    _waitedSkillId = skillId;
    _waitedToCast = true;
    Tick();
}

void PlayerInput::Tick() {
    Actor* actor = _actor.Get();
    if (!actor) return;
    if (_waitedToCast) {
        Skills::BaseSkill* skill = actor->SkillEngine()->GetSkillById(_waitedSkillId);
        if (skill && !skill->IsExecuting()) actor->SkillEngine()->CastSkillById(_waitedSkillId);
    }
    // A request lasts for one tick, cast or not: if the skill is missing or still executing, the
    // press is dropped and not queued. The id -99 marks that nothing is pending.
    _waitedSkillId = -99;
    _waitedToCast = false;
    if (_active && _waitToEnableInput) {
        for (const auto& t : _ignoreTasks)
            if (t) {
                // Ignored and completed together, so that the listed tasks do not hold up the AI's
                // work while the player is in control.
                t->SetIgnore(true);
                t->SetIsCompleted(true);
            }
        _waitToEnableInput = false;
    }
    if (!_active && _waitToDisableInput) {
        // Handing back can take several ticks: an actor left in the empty state by the stick is
        // first sent to its default state with the flag still up. A later tick that finds it out
        // of the empty state restores the tasks and clears the flag.
        if (actor->IsInEmptyState()) {
            actor->BackToDefaultState();
        } else {
            for (const auto& t : _ignoreTasks)
                if (t) t->SetIgnore(false);
            _waitToDisableInput = false;
        }
    }
    if (_autoAttack && _autoAttack->Active()) _autoAttack->Tick();
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::PlayerInput);
