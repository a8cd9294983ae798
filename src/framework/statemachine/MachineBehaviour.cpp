/*
 * Drives the states of one scene object, with every change passing through a single request slot.
 * ChangeState fills nextState_ and raises onExit_, whether the caller is the brain, a state or
 * other code, and SwitchStep alone acts on it during Update. Start has to complete first:
 * Initialize registers the states and chooses the initial one, and _isInitialized then opens the
 * late and trigger hooks. States are looked up by exact class through states_, and currentType_ is
 * kept beside currentState_ so that class questions and error texts need not touch the state
 * object.
 */
#include "framework/statemachine/MachineBehaviour.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "framework/ai/BrainDecision.h"
#include "framework/ai/MachineBrain.h"
#include "framework/statemachine/EmptyState.h"
#include "framework/util/TypeName.h"

namespace BrackwynGames::StateMachine {

using Util::TypeName;

MachineBehaviour::MachineBehaviour() = default;
MachineBehaviour::~MachineBehaviour() = default;

void MachineBehaviour::Fields(engine::FieldVisitor& f) {
    f("_startingState", _startingState.Text());
    f("_enableAI", _enableAI);
    f("_brain", _brain);
    f("_aIUpdatePeriod", _aIUpdatePeriod);
}

AI::MachineBrain* MachineBehaviour::Brain() const {
    return _brain.Get();
}

const std::string& MachineBehaviour::name() const {
    return gameObject()->name();
}
void MachineBehaviour::SetName(const std::string& name) {
    gameObject()->SetName(name);
}

// ---- Registry ----

State<>* MachineBehaviour::Register(const std::type_info& type, engine::Component* component) {
    auto* state = dynamic_cast<State<>*>(component);
    if (!state)
        throw std::logic_error(MachineInterface::CastFailure(typeid(*component), typeid(State<>)) +
                               " (machine " + name() + ")");
    // Adding a component may have woken a self-registering state already.
    if (State<>* known = states_.Find(type)) return known;
    state->SetMachine(this, this);
    states_.Add(type, state);
    // Raised once and never lowered here, so WantsChanged is called only for the first state that
    // hears triggers.
    if (!hearsTriggers_ && state->HearsTriggerEvents()) {
        hearsTriggers_ = true;
        WantsChanged();
    }
    return state;
}

// Tries the cheapest source first: a registered state, then a component of exactly this class
// already on the object, and only then a new component. Calling it again for the same class
// therefore returns the same state.
State<>* MachineBehaviour::AddState(const std::type_info& type) {
    if (State<>* known = states_.Find(type)) return known;
    for (auto& c : gameObject()->components())
        if (typeid(*c) == type) return Register(type, c.get());
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(type);
    if (!info || !info->isComponent)
        throw std::logic_error("State " + TypeName::Short(type) + " cannot be added to machine " + name() +
                               ": it is not a registered component type");
    engine::Component* made = gameObject()->AddComponentByName(info->name);
    if (!made) throw std::logic_error("State " + info->name + " cannot be added to machine " + name());
    return Register(type, made);
}

// Like AddState, but the new component comes from the caller's factory, so no lookup in the type
// registry is needed. The factory is not called when a state of the class already exists.
State<>* MachineBehaviour::AddStateTyped(const std::type_info& type,
                                         const std::function<std::unique_ptr<State<>>()>& make) {
    if (State<>* known = states_.Find(type)) return known;
    for (auto& c : gameObject()->components())
        if (typeid(*c) == type) return Register(type, c.get());
    std::unique_ptr<State<>> fresh = make();
    // Kept because the move below empties fresh, and Register still needs the object.
    State<>* raw = fresh.get();
    gameObject()->AttachComponent(std::move(fresh));
    return Register(type, raw);
}

void MachineBehaviour::AddPluggedStates() {
    for (auto& c : gameObject()->components()) {
        auto* state = dynamic_cast<State<>*>(c.get());
        if (!state) continue;
        const std::type_info& type = typeid(*state);
        if (State<>* known = states_.Find(type)) {
            // A state registered earlier is passed over, which allows repeated calls; only a
            // second object of the same class is an error.
            if (known == state) continue;
            throw std::logic_error("Machine " + name() + " holds two states of class " +
                                   TypeName::Short(type));
        }
        Register(type, state);
    }
}

State<>* MachineBehaviour::GetState(const std::type_info& type) const {
    State<>* s = states_.Find(type);
    if (!s) throw std::out_of_range(StateRegistry::NotFoundText(type, name()));
    return s;
}

// Throws when the class was not registered beforehand. It does not move the machine: the initial
// state becomes current in Initialize or Reset.
void MachineBehaviour::SetInitialState(const std::type_info& type) {
    initialState_ = GetState(type);
}

void MachineBehaviour::AddStatesManually() {
    AddState<EmptyState>();
}

// ---- Queries ----

bool MachineBehaviour::IsCurrentClass(const std::type_info& type) const {
    // Checked before the kept answers because currentType_ outlives a destroyed state and would
    // still match. It also keeps unused slots, whose current is null, from matching.
    if (!currentState_.Get()) return false;
    // The answer depends on the two classes only, so it is kept for the last few pairs asked: a unit's
    // decisions ask the same few questions every frame, mostly "no", and a "no" compares class names.
    for (const ClassAnswer& a : classAnswers_)
        if (a.current == currentType_ && a.asked == &type) return a.same;
    ClassAnswer& a = classAnswers_[nextClassAnswer_];
    // Slots are reused in turn: with four of them, the fifth new pair overwrites the first.
    nextClassAnswer_ = (nextClassAnswer_ + 1) % kClassAnswers;
    a = {currentType_, &type, *currentType_ == type};
    return a.same;
}

bool MachineBehaviour::IsCurrentState(const std::type_info& type) const {
    return IsCurrentClass(type);
}

bool MachineBehaviour::IsCurrentDefaultState() const {
    const std::type_info* starting = StartingStateType();
    return starting && IsCurrentClass(*starting);
}

bool MachineBehaviour::IsInEmptyState() const {
    return IsCurrentClass(typeid(EmptyState));
}

// ---- Requests ----

void MachineBehaviour::ChangeState(const std::type_info& type) {
    if (lockStateTransitions_) return;
    State<>* target = states_.Find(type);
    if (!target) {
        engine::Log::Error("Missing state {} on machine {}", TypeName::Short(type), name());
        return;
    }
    nextState_ = target;
    onExit_ = true;
}

void MachineBehaviour::BackToDefaultState() {
    if (lockStateTransitions_) return;
    // A machine without a starting class started in its empty state, so that is its default.
    const std::type_info* starting = StartingStateType();
    ChangeState(starting ? *starting : typeid(EmptyState));
}

// Going back is itself a change, so it swaps: after A to B, the first call returns to A and
// records B as previous, and a second one leads to B again.
void MachineBehaviour::BackToPreviousState() {
    if (lockStateTransitions_) return;
    if (State<>* previous = previousState_.Get())
        ChangeState(typeid(*previous));
    else
        BackToDefaultState();
}

void MachineBehaviour::ChangeToEmptyState() {
    if (lockStateTransitions_) return;
    ChangeState<EmptyState>();
}

void MachineBehaviour::ChangeBrain(AI::MachineBrain* brain) {
    _brain = brain;
}

// ---- Life cycle ----

void MachineBehaviour::Initialize() {
    // Comes first because the choice below needs registered states, EmptyState among them as the
    // fallback.
    AddStatesManually();
    // An initial state set from code takes precedence over the configured starting class.
    if (!initialState_) {
        if (!_startingState.IsEmpty()) {
            const std::type_info* starting = _startingState.Type();
            if (!starting)
                throw std::out_of_range("The starting state '" + _startingState.Text() + "' of machine " +
                                        name() + " is not a known state class.");
            SetInitialState(*starting);
        } else {
            SetInitialState<EmptyState>();
        }
    }
    previousState_ = initialState_;
    SetCurrentState(initialState_.Get());
    if (!initialState_)
        throw std::logic_error(
            "\n" + name() +
            ".nextState is null on Initialize()!\tDid you forget to call SetInitialState()?\n");
    for (State<>* s : states_.States()) s->Initialize();
    onEnter_ = true;
    // Discards a change that a state requested during its Initialize; the stale nextState_ is
    // ignored while onExit_ is down.
    onExit_ = false;
}

void MachineBehaviour::Start() {
    Initialize();
    _aiTimer = 0;
    // Set last, so if Initialize throws, the late and trigger hooks stay shut.
    _isInitialized = true;
}

// The current state is left without an Exit call, and a change pending at this moment is
// cancelled. States are reset after the machine is back on its initial state.
void MachineBehaviour::Reset() {
    onEnter_ = true;
    onExit_ = false;
    previousState_ = initialState_;
    SetCurrentState(initialState_.Get());
    for (State<>* s : states_.States()) s->Reset();
}

void MachineBehaviour::OnDisable() {
    if (State<>* current = currentState_.Get()) current->Exit();
}

// ---- Frame step ----

bool MachineBehaviour::EvaluateResultList(const std::vector<AI::BrainTransition>& list) {
    for (const AI::BrainTransition& t : list) {
        AI::BrainDecision* decision = t.Decision();
        if (!decision) continue;  // reported when the brain loaded
        if (decision->Decide(*this)) {
            if (const std::type_info* branch = t.TrueBranchState()) {
                if (!IsCurrentClass(*branch)) ChangeState(*branch);
                return true;
            }
        } else if (const std::type_info* branch = t.FalseBranchState()) {
            if (!IsCurrentClass(*branch)) ChangeState(*branch);
            return false;
        }
    }
    return false;
}

void MachineBehaviour::EvaluatePlainList(const std::vector<AI::BrainTransition>& list) {
    for (const AI::BrainTransition& t : list) {
        AI::BrainDecision* decision = t.Decision();
        if (!decision) continue;
        const std::type_info* branch = decision->Decide(*this) ? t.TrueBranchState() : t.FalseBranchState();
        // Compared with the current state, not the pending one: if two entries name X and then Y,
        // both are requested and Y remains.
        if (branch && !IsCurrentClass(*branch)) ChangeState(*branch);
    }
}

void MachineBehaviour::BrainStep() {
    if (lockStateTransitions_) return;
    // Brains are shared assets that live for the run; hold this one even if a decision swaps it.
    AI::MachineBrain* brain = _brain.Get();
    if (!brain) return;
    // Core transitions run even with the AI switched off. When they settle the step, the timer
    // does not advance either.
    if (!brain->CoreTransitions().empty() && EvaluateResultList(brain->CoreTransitions())) return;
    if (!_enableAI) return;
    _aiTimer += engine::Time::deltaTime();
    if (_aiTimer < _aIUpdatePeriod) return;
    // Restarts from zero and drops the surplus: with a period of 0.5 and frames of 0.2, the lists
    // run on every third frame, at 0.6, and the extra 0.1 is not carried over.
    _aiTimer = 0;
    if (EvaluateResultList(brain->GlobalTransitions())) return;
    State<>* current = currentState_.Get();
    if (!current) return;
    for (const AI::MachineNeuron& neuron : brain->LocalTransitions()) {
        const std::type_info* type = neuron.StateType();
        // Only the first neuron for the exact class of the current state is used.
        if (type && *type == typeid(*current)) {
            EvaluatePlainList(neuron.Transitions());
            break;
        }
    }
}

// Turns a missing current state into an exception that tells the two causes apart: no initial
// state, or a current state that was lost. For the latter, currentType_ still supplies the class
// name.
State<>* MachineBehaviour::RequireCurrent() const {
    if (State<>* current = currentState_.Get()) return current;
    if (!initialState_)
        throw std::logic_error("\n" + name() +
                               ".currentState is null when calling Execute()!\tDid you set initial state?\n");
    std::string lost = currentType_ ? TypeName::Short(*currentType_) + " " : std::string();
    throw std::logic_error("\n" + name() + ".currentState " + lost +
                           "is null when calling Execute()!\tDid you change state to a valid state?\n");
}

void MachineBehaviour::SwitchStep() {
    if (onExit_) {
        if (!nextState_) {
            // The requested state's component was destroyed since the request.
            engine::Log::Error("Machine {} drops a change to a state that no longer exists", name());
            // The machine stays in its current state instead of leaving it for nothing.
            onExit_ = false;
            return;
        }
        // Exit runs before nextState_ is read, so a change requested inside Exit redirects this
        // very switch.
        RequireCurrent()->Exit();
        onEnter_ = true;
        onExit_ = false;
        previousState_ = currentState_;
        SetCurrentState(nextState_.Get());
        // Cleared before Enter, so a request made there is kept and served in the next frame.
        nextState_ = nullptr;
        RequireCurrent()->Enter();
        onEnter_ = false;
    } else if (onEnter_) {
        RequireCurrent()->Enter();
        onEnter_ = false;
    }
}

void MachineBehaviour::Update() {
    BrainStep();
    SwitchStep();
    // Fetched anew because the switch may just have replaced the state; a newly entered state
    // executes in the same frame.
    RequireCurrent()->Execute();
}

void MachineBehaviour::LateUpdate() {
    if (CanForwardLateHooks()) RequireCurrent()->PostExecute();
}

// Trigger notices that arrive before Start has finished are dropped, as there may be no current
// state to receive them.
void MachineBehaviour::OnTriggerEnter2D(engine::Collider2D* other) {
    if (CanForwardLateHooks()) RequireCurrent()->TriggerEnterEvent2D(other);
}

void MachineBehaviour::OnTriggerExit2D(engine::Collider2D* other) {
    if (CanForwardLateHooks()) RequireCurrent()->TriggerExitEvent2D(other);
}

void MachineBehaviour::ForwardTriggerStay2D(State<>* state, engine::Collider2D* other) {
    // Compares the objects themselves, so a state that is not current stays silent although its
    // own hook fired.
    if (CanForwardLateHooks() && RequireCurrent() == state) state->TriggerStayEvent2D(other);
}

}  // namespace BrackwynGames::StateMachine
