/*
 * Drives two unusual state machines frame by frame and checks the exact order in which the hooks
 * of their states run: a state that is itself a machine inside an outer one, and a machine that
 * doubles as a scene service. The states write to one shared journal, which a test clears first
 * and drains with Take after a frame. A ChangeState call is only a request, so its effects show up
 * after the next frame.
 */
#include <gtest/gtest.h>

#include "engine/Reflection.h"
#include "framework/MachineProbes.h"
#include "framework/statemachine/MachineState.h"
#include "framework/statemachine/SingletonMachineBehaviour.h"
#include "support/TestWorld.h"

namespace fwtest {

// A state that runs B and C inside itself.
class NestedState : public BrackwynGames::StateMachine::MachineState<TestMachine> {
protected:
    void AddStates() override {
        AddState(typeid(StateB));
        AddState(typeid(StateC));
        SetInitialState<StateB>();
    }
};

// A scene service that is also a plain machine.
class DirectorMachine : public BrackwynGames::StateMachine::SingletonMachineBehaviour<DirectorMachine> {
protected:
    void AddStates() override {
        AddState(typeid(StateA));
        AddState(typeid(StateB));
        SetInitialState<StateA>();
    }
};

}  // namespace fwtest

ENGINE_COMPONENT(fwtest::NestedState);
ENGINE_COMPONENT(fwtest::DirectorMachine);

namespace {

using namespace fwtest;
using Lines = std::vector<std::string>;

// Copies the lines before emptying the shared journal, so the next call returns only what was
// written since this one.
Lines Take() {
    Lines j = MachineJournal();
    MachineJournal().clear();
    return j;
}

TEST(NestedMachine, RunsItsOwnStatesInsideTheOuterState) {
    MachineJournal().clear();
    TestWorld world(TestWorld::Fixtures("framework"));
    engine::GameObject* go = world.Create("Outer");
    auto* outer = go->AddComponent<TestMachine>();
    auto* nested = go->AddComponent<NestedState>();
    outer->SetStartingStateType(&typeid(NestedState));
    world.Frame();
    EXPECT_EQ(nested->name(), "Outer.fwtest::NestedState");
    EXPECT_EQ(Take(), (Lines{"B.Initialize", "C.Initialize", "B.Enter", "B.Execute", "B.PostExecute"}));
    nested->ChangeState<StateC>();
    try {
        // The request for C is still pending, so this one is refused; the refusal leaves C in
        // place, and the next frame goes from B to C.
        nested->ChangeState<StateB>();
        FAIL() << "expected an error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(
            e.what(),
            "Outer.fwtest::NestedState is already changing states, you must wait to call ChangeState()!\n");
    }
    world.Frame();
    EXPECT_EQ(Take(), (Lines{"B.Exit", "C.Enter", "C.Execute", "C.PostExecute"}));
    try {
        nested->ChangeState<StateA>();
        FAIL() << "expected an error";
    } catch (const std::logic_error& e) {
        // rfind limited to position 0 returns 0 only if the message starts with this text, so
        // whatever follows it is not compared.
        EXPECT_EQ(std::string(e.what()).rfind(
                      "\nOuter.fwtest::NestedState.ChangeState() cannot find the state in the "
                      "machine!\tDid you add the state you are trying to change to?\n",
                      0),
                  0u);
    }
}

TEST(SingletonMachine, IsASceneServiceThatSwitchesLikeAMachine) {
    MachineJournal().clear();
    TestWorld world(TestWorld::Fixtures("framework"));
    auto* director = world.Create("Director")->AddComponent<DirectorMachine>();
    EXPECT_EQ(DirectorMachine::Instance(), director);
    world.Frame();
    Take();
    director->ChangeState<StateB>();
    director->ChangeState<StateA>();  // replaces the pending request silently
    world.Frame();
    // A was already the current state, yet it is left and entered again; B was never entered and
    // leaves no line.
    EXPECT_EQ(Take(), (Lines{"A.Exit", "A.Enter", "A.Execute", "A.PostExecute"}));
    EXPECT_THROW(director->ChangeState<StateC>(), std::logic_error);
}

}  // namespace
