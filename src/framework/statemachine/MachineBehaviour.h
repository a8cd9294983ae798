#pragma once
// A finite-state machine on a scene object. Its states are components of the same object, registered
// by exact class. Each frame step runs, in order: the brain (core transitions every step, global and
// the current state's local transitions once per AI period), the switch step (a pending change exits
// the current state and enters the next one; the first step after initialisation or a reset enters
// the initial state), then the current state's Execute. A change requested by the brain is thus
// applied in the same step; one requested anywhere else waits for the next step, after that step's
// brain evaluation, which may replace it.
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/physics/TriggerHearing.h"
#include "framework/statemachine/MachineInterface.h"
#include "framework/statemachine/State.h"
#include "framework/statemachine/StateRegistry.h"
#include "framework/statemachine/StateTypeReference.h"

namespace BrackwynGames::AI {
class MachineBrain;
class BrainTransition;
}  // namespace BrackwynGames::AI

namespace BrackwynGames::StateMachine {

class MachineBehaviour : public engine::Behaviour, public MachineInterface, public engine::TriggerHearing {
public:
    MachineBehaviour();
    ~MachineBehaviour() override;

    using MachineInterface::AddState;
    using MachineInterface::ChangeState;
    using MachineInterface::GetState;
    using MachineInterface::HasState;
    using MachineInterface::IsCurrentState;
    using MachineInterface::RemoveState;
    using MachineInterface::SetInitialState;

    // MachineInterface.
    void SetInitialState(const std::type_info& type) override;
    // Ignored while transitions are locked; an unregistered class is logged and changes nothing.
    void ChangeState(const std::type_info& type) override;
    bool IsCurrentState(const std::type_info& type) const override;
    State<>* CurrentStateBase() const override { return currentState_.Get(); }
    // Trigger stays reach a state only through its own OnTriggerStay2D hook calling this (the machine
    // hears none itself, so physics tells stays only to objects with a state that asks): the state's
    // TriggerStayEvent2D runs when it is the current state and the machine forwards hooks.
    void ForwardTriggerStay2D(State<>* state, engine::Collider2D* other);
    State<>* GetState(const std::type_info& type) const override;
    State<>* AddState(const std::type_info& type) override;
    void RemoveState(const std::type_info& type) override { states_.Remove(type); }
    bool HasState(const std::type_info& type) const override { return states_.Has(type); }
    void RemoveAllStates() override { states_.Clear(); }
    void Reset() override;
    const std::string& name() const override;
    void SetName(const std::string& name) override;

    // Registers every state component of the object under its own class (not used by the game).
    void AddPluggedStates();
    bool IsCurrentDefaultState() const;
    bool IsInEmptyState() const;

    virtual void BackToDefaultState();
    virtual void BackToPreviousState();
    virtual void ChangeToEmptyState();
    // Replaces the brain; the AI timer keeps its value.
    virtual void ChangeBrain(AI::MachineBrain* brain);
    virtual void Initialize();

    // Properties.
    const std::type_info* StartingStateType() const { return _startingState.Type(); }
    void SetStartingStateType(const std::type_info* type) { _startingState.Set(type); }
    bool EnableAI() const { return _enableAI; }
    void SetEnableAI(bool value) { _enableAI = value; }
    bool LockStateTransitions() const { return lockStateTransitions_; }
    void SetLockStateTransitions(bool value) { lockStateTransitions_ = value; }
    bool IsInitialized() const { return _isInitialized; }
    AI::MachineBrain* Brain() const;
    float AIUpdatePeriod() const { return _aIUpdatePeriod; }
    void SetAIUpdatePeriod(float seconds) { _aIUpdatePeriod = seconds; }
    float AITimer() const { return _aiTimer; }

    State<>* previousState() const { return previousState_.Get(); }
    State<>* currentState() const { return currentState_.Get(); }
    State<>* nextState() const { return nextState_.Get(); }
    State<>* initialState() const { return initialState_.Get(); }
    void SetPreviousState(State<>* s) { previousState_ = s; }
    void SetCurrentState(State<>* s) {
        currentState_ = s;
        currentType_ = s ? &typeid(*s) : nullptr;
    }
    void SetNextState(State<>* s) { nextState_ = s; }
    void SetInitialStateObject(State<>* s) { initialState_ = s; }
    bool onEnter() const { return onEnter_; }
    bool onExit() const { return onExit_; }
    void SetOnEnter(bool v) { onEnter_ = v; }
    void SetOnExit(bool v) { onExit_ = v; }
    // Registered states in registration order.
    std::vector<State<>*> States() const { return states_.States(); }

    void Fields(engine::FieldVisitor& f) override;

protected:
    // Registers states from code; the base registers EmptyState (adding it when the object lacks it).
    virtual void AddStatesManually();

    void Start() override;   // initialises the machine
    void Update() override;  // the frame step
    void LateUpdate() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    // TriggerHearing: only once one of its states hears trigger events (from then on, whatever states
    // come and go).
    bool WantsTriggerNotices() const override { return hearsTriggers_; }

    State<>* AddStateTyped(const std::type_info& type,
                           const std::function<std::unique_ptr<State<>>()>& make) override;

private:
    void BrainStep();
    void SwitchStep();
    // Core and global lists: stop at the first answer whose branch names a class.
    bool EvaluateResultList(const std::vector<AI::BrainTransition>& list);
    // Local lists: every transition may request; the last request wins.
    void EvaluatePlainList(const std::vector<AI::BrainTransition>& list);
    bool IsCurrentClass(const std::type_info& type) const;
    bool CanForwardLateHooks() const { return _isInitialized && !(onEnter_ && onExit_); }
    State<>* RequireCurrent() const;
    State<>* Register(const std::type_info& type, engine::Component* component);

    StateTypeReference _startingState;
    bool _enableAI = true;
    engine::Ref<AI::MachineBrain> _brain;
    float _aIUpdatePeriod = 0.3f;
    bool _isInitialized = false;
    float _aiTimer = 0;
    bool lockStateTransitions_ = false;
    engine::Ref<State<>> previousState_;
    engine::Ref<State<>> currentState_;
    const std::type_info* currentType_ = nullptr;  // names a current state that was destroyed
    struct ClassAnswer {
        const std::type_info* current = nullptr;
        const std::type_info* asked = nullptr;
        bool same = false;
    };
    static constexpr int kClassAnswers = 4;
    mutable ClassAnswer classAnswers_[kClassAnswers];
    mutable int nextClassAnswer_ = 0;
    engine::Ref<State<>> nextState_;
    engine::Ref<State<>> initialState_;
    bool onEnter_ = false;
    bool onExit_ = false;
    StateRegistry states_;
    bool hearsTriggers_ = false;  // a state of it has heard trigger events
};

}  // namespace BrackwynGames::StateMachine
