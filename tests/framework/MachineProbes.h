#pragma once
// State machine probes: a machine, states that journal their hooks, and decisions with a settable
// answer that count how often they are asked.
#include <functional>
#include <string>
#include <vector>

#include "framework/ai/BrainDecision.h"
#include "framework/statemachine/MachineBehaviour.h"
#include "framework/statemachine/State.h"

namespace fwtest {

std::vector<std::string>& MachineJournal();

class TestMachine : public BrackwynGames::StateMachine::MachineBehaviour {
public:
    using MachineBehaviour::OnTriggerEnter2D;
};

// A second machine class, for the typed-machine errors.
class OtherMachine : public BrackwynGames::StateMachine::MachineBehaviour {};

template <class Self>
class JournalState : public BrackwynGames::StateMachine::State<TestMachine> {
public:
    void Initialize() override { Log("Initialize"); }
    void Enter() override { Log("Enter"); }
    void Execute() override { Log("Execute"); }
    void PostExecute() override { Log("PostExecute"); }
    void Exit() override { Log("Exit"); }
    void Reset() override { Log("Reset"); }
    void TriggerEnterEvent2D(engine::Collider2D*) override { Log("TriggerEnter"); }
    bool HearsTriggerEvents() const override { return true; }

protected:
    void Log(const char* hook) { MachineJournal().push_back(std::string(Self::kName) + "." + hook); }
};

class StateA : public JournalState<StateA> {
public:
    static constexpr const char* kName = "A";
};
class StateB : public JournalState<StateB> {
public:
    static constexpr const char* kName = "B";
};
class StateC : public JournalState<StateC> {
public:
    static constexpr const char* kName = "C";
};
// Derives from A: must never count as A.
class StateA2 : public StateA {};

// Requests B from its Enter.
class EnterRequestsB : public JournalState<EnterRequestsB> {
public:
    static constexpr const char* kName = "EnterB";
    void Enter() override {
        JournalState::Enter();
        machine()->ChangeState<StateB>();
    }
};

// Requests C from its Exit.
class ExitRequestsC : public JournalState<ExitRequestsC> {
public:
    static constexpr const char* kName = "ExitC";
    void Exit() override {
        JournalState::Exit();
        machine()->ChangeState<StateC>();
    }
};

// A state bound to the other machine class.
class OtherState : public BrackwynGames::StateMachine::State<OtherMachine> {};

class ScriptedDecision : public BrackwynGames::AI::BrainDecision {
public:
    bool answer = false;
    int asked = 0;
    std::function<void()> sideEffect;
    std::string label;
    bool Decide(BrackwynGames::StateMachine::MachineInterface&) override {
        ++asked;
        if (!label.empty()) MachineJournal().push_back("ask " + label);
        if (sideEffect) sideEffect();
        return answer;
    }
    void Fields(engine::FieldVisitor& f) override { f("answer", answer); }
};

}  // namespace fwtest
