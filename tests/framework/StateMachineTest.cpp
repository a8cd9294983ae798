/*
 * Drives a state machine with scripted states and decisions, which write their calls into one
 * shared journal, and compares the exact order of the lines. A step asks the brain first, then
 * applies the pending request with Exit and Enter, then runs Execute and PostExecute. Tests
 * usually build a unit, run a frame and take the journal, which also empties it, so that the next
 * comparison holds only what came later. Brains made by the tests belong to the fixture, as do the
 * decisions, because machines and transitions are given plain pointers.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/TriggerHearing.h"
#include "framework/MachineProbes.h"
#include "framework/ai/MachineBrain.h"
#include "framework/statemachine/EmptyState.h"
#include "framework/statemachine/MachineState.h"
#include "support/TestWorld.h"

using namespace fwtest;
using BrackwynGames::AI::BrainTransition;
using BrackwynGames::AI::MachineBrain;
using BrackwynGames::AI::MachineNeuron;
using BrackwynGames::StateMachine::EmptyState;
using BrackwynGames::StateMachine::MachineBehaviour;
using BrackwynGames::StateMachine::State;
using Lines = std::vector<std::string>;

namespace {

class Machine : public ::testing::Test {
protected:
    // The journal is shared by all tests, so lines left by an earlier one would end up in the
    // first comparison of the next.
    void SetUp() override { MachineJournal().clear(); }

    // A unit with states A, B and C (and the given extra ones), starting in `start` when set.
    template <class... Extra>
    TestMachine* MakeUnit(const std::type_info* start = &typeid(StateA)) {
        engine::GameObject* go = world.Create("Unit");
        auto* m = go->AddComponent<TestMachine>();
        // Only the class is stored here and the state itself is looked up at initialisation, so
        // the start may be named before its component is added. The order of the additions below
        // is the order in which Initialize and Reset reach the states.
        m->SetStartingStateType(start);
        go->AddComponent<StateA>();
        go->AddComponent<StateB>();
        go->AddComponent<StateC>();
        (go->AddComponent<Extra>(), ...);
        return m;
    }
    // Copies the lines and then empties the journal, so each line is handed out once. Calling it
    // without using the result drops what the setup wrote.
    Lines Take() {
        Lines j = MachineJournal();
        MachineJournal().clear();
        return j;
    }
    // A brain owned by the test.
    MachineBrain* Brain() {
        // Each brain is allocated on its own, so pointers handed out earlier stay valid when the
        // vector grows. The decisions below are kept the same way.
        brains.push_back(std::make_unique<MachineBrain>());
        return brains.back().get();
    }
    ScriptedDecision* Decision(bool answer, std::string label = {}) {
        decisions.push_back(std::make_unique<ScriptedDecision>());
        decisions.back()->answer = answer;
        decisions.back()->label = std::move(label);
        return decisions.back().get();
    }
    // A null class means that this answer asks for no switch. The transition only points to the
    // decision, which must outlive it.
    static BrainTransition Transition(ScriptedDecision* d, const std::type_info* onTrue,
                                      const std::type_info* onFalse) {
        BrainTransition t;
        t.SetDecision(d);
        t.SetTrueBranch(onTrue);
        t.SetFalseBranch(onFalse);
        return t;
    }

    // Members are destroyed in reverse order, so the decisions and brains are gone before the
    // world takes down its units.
    TestWorld world{TestWorld::Fixtures("framework")};
    std::vector<std::unique_ptr<MachineBrain>> brains;
    std::vector<std::unique_ptr<ScriptedDecision>> decisions;
};

TEST_F(Machine, WithoutStartingStateOrBrainItEntersEmptyStateAndStays) {
    TestMachine* m = MakeUnit(nullptr);
    world.Frames(3);
    EXPECT_TRUE(m->IsInitialized());
    EXPECT_TRUE(m->IsInEmptyState());
    EXPECT_NE(m->GetComponent<EmptyState>(), nullptr);  // added because the object lacked one
    // The first state entered also counts as the previous one, so there is a previous state from
    // the start.
    EXPECT_EQ(m->previousState(), m->currentState());
}

TEST_F(Machine, FirstStepInitialisesEveryStateThenEntersAndExecutesTheStartingState) {
    MakeUnit();
    world.Frame();
    // All states are initialised, in the order they were added, before any is entered. The
    // starting state then runs in the same step, without waiting for the next.
    EXPECT_EQ(Take(), (Lines{"A.Initialize", "B.Initialize", "C.Initialize", "A.Enter", "A.Execute",
                             "A.PostExecute"}));
    world.Frame();
    EXPECT_EQ(Take(), (Lines{"A.Execute", "A.PostExecute"}));
}

TEST_F(Machine, RequestFromOutsideIsAppliedAtTheNextStepAndTheLaterRequestWins) {
    TestMachine* m = MakeUnit();
    world.Frame();
    Take();
    // There is room for one pending request. The second call overwrites the first, so StateC
    // leaves no line in the journal.
    m->ChangeState<StateC>();
    m->ChangeState<StateB>();
    EXPECT_TRUE(m->IsCurrentState<StateA>());  // recorded, not applied
    world.Frame();
    // The switch comes before Execute: the old state gets its Exit but no further Execute in this
    // step, and the new one runs at once.
    EXPECT_EQ(Take(), (Lines{"A.Exit", "B.Enter", "B.Execute", "B.PostExecute"}));
    EXPECT_TRUE(m->IsCurrentState<StateB>());
    EXPECT_TRUE(m->previousState() == m->GetState<StateA>());
}

TEST_F(Machine, RequestForTheCurrentClassExitsAndReentersIt) {
    TestMachine* m = MakeUnit();
    world.Frame();
    Take();
    // A request from outside for the running class is a full switch and not ignored, which lets a
    // caller restart a state. A brain's answer that names the running class causes no switch.
    m->ChangeState<StateA>();
    world.Frame();
    EXPECT_EQ(Take(), (Lines{"A.Exit", "A.Enter", "A.Execute", "A.PostExecute"}));
}

TEST_F(Machine, AStateThatRequestsInEnterRunsEnterAndExecuteOnceAndIsLeftNextStep) {
    TestMachine* m = MakeUnit<EnterRequestsB>(&typeid(EnterRequestsB));
    world.Frame();
    Lines first = Take();
    // The initialisation lines come first, so only the last three are compared; the journal must
    // hold at least three for this range to be valid.
    EXPECT_EQ(Lines(first.end() - 3, first.end()),
              (Lines{"EnterB.Enter", "EnterB.Execute", "EnterB.PostExecute"}));
    // The request made in Enter stays pending until the next step, and this flag shows it. The
    // state still gets its Execute and PostExecute before it is left.
    EXPECT_TRUE(m->onExit());
    world.Frame();
    EXPECT_EQ(Take(), (Lines{"EnterB.Exit", "B.Enter", "B.Execute", "B.PostExecute"}));
}

TEST_F(Machine, ARequestMadeInExitOverridesThePendingOne) {
    TestMachine* m = MakeUnit<ExitRequestsC>(&typeid(ExitRequestsC));
    world.Frame();
    Take();
    // StateB is pending when Exit runs, and Exit asks for StateC. The target is settled only after
    // Exit, so StateB is never entered.
    m->ChangeState<StateB>();
    world.Frame();
    EXPECT_EQ(Take(), (Lines{"ExitC.Exit", "C.Enter", "C.Execute", "C.PostExecute"}));
    // The request made in Exit was used up by the same switch, so no second switch is waiting.
    EXPECT_FALSE(m->onExit());
}

TEST_F(Machine, StatesAreMatchedByExactClass) {
    TestMachine* m = MakeUnit<StateA2>(&typeid(StateA2));
    world.Frame();
    EXPECT_TRUE(m->IsCurrentState<StateA2>());
    EXPECT_FALSE(m->IsCurrentState<StateA>());
    // Both classes are registered side by side, each with its own object and its own active flag.
    // A lookup for StateA must not give back the StateA2 object.
    EXPECT_NE(m->GetState<StateA>(), static_cast<State<>*>(m->GetState<StateA2>()));
    EXPECT_TRUE(m->GetState<StateA2>()->isActive());
    EXPECT_FALSE(m->GetState<StateA>()->isActive());
    EXPECT_TRUE(m->IsCurrentDefaultState());
}

TEST_F(Machine, CurrentStateAnswersFollowEveryChangeAcrossMoreClassesThanAreKept) {
    TestMachine* m = MakeUnit<StateA2>();
    const std::type_info* classes[] = {&typeid(StateA), &typeid(StateB), &typeid(StateC), &typeid(StateA2),
                                       &typeid(EmptyState)};
    world.Frame();
    // Every class asked about in each state, twice over (the second round from what is kept), then
    // the next state: exactly the current class answers yes.
    const std::type_info* path[] = {&typeid(StateB), &typeid(StateA2), &typeid(StateA), &typeid(StateB)};
    // The path returns to StateB, so an answer kept from the first stay there meets a machine that
    // has been in two other states since. EmptyState is asked about but never entered, so its
    // answer is no throughout.
    for (const std::type_info* current : path) {
        m->ChangeState(*current);
        world.Frame();
        for (int round = 0; round < 2; ++round)
            for (const std::type_info* asked : classes)
                EXPECT_EQ(m->IsCurrentState(*asked), asked == current)
                    << "in " << current->name() << " asked " << asked->name() << " round " << round;
    }
}

TEST_F(Machine, AnUnregisteredClassIsLoggedAndKeepsThePendingRequest) {
    engine::GameObject* go = world.Create("Lonely");
    auto* m = go->AddComponent<TestMachine>();
    go->AddComponent<StateA>();
    go->AddComponent<StateB>();
    m->SetStartingStateType(&typeid(StateA));
    world.Frame();
    m->ChangeState<StateB>();
    // Emptied right before the call under test, so that the last line of the log can only come
    // from it.
    engine::Log::ClearRecent();
    m->ChangeState<StateC>();
    ASSERT_FALSE(engine::Log::Recent().empty());
    EXPECT_NE(engine::Log::Recent().back().find("Missing state StateC on machine Lonely"), std::string::npos);
    // The refused request leaves the earlier one in place, so the step still goes to StateB.
    world.Frame();
    EXPECT_TRUE(m->IsCurrentState<StateB>());
}

TEST_F(Machine, InitialisationErrorsCarryTheirFixedTexts) {
    engine::GameObject* go = world.Create("Broken");
    auto* m = go->AddComponent<TestMachine>();
    m->SetStartingStateType(&typeid(StateC));  // never registered on this object
    // A starting class that the object lacks ends the initialisation with an exception and leaves
    // the machine uninitialised, so it can be tried again. With the start set to null, the second
    // attempt below succeeds and ends in EmptyState.
    EXPECT_THROW(m->Initialize(), std::out_of_range);
    EXPECT_FALSE(m->IsInitialized());
    // Looking up a class that is not registered throws, unlike a request to change to one, which
    // is only logged.
    EXPECT_THROW(m->GetState<StateB>(), std::out_of_range);
    m->SetStartingStateType(nullptr);
    EXPECT_NO_THROW(m->Initialize());
    EXPECT_TRUE(m->IsCurrentState<EmptyState>());
    world.engine().DestroyImmediate(go);  // its Start would run the failing path again
}

TEST_F(Machine, TypedMachineAndStateAccessReportWrongClasses) {
    engine::GameObject* go = world.Create("Typed");
    auto* m = go->AddComponent<TestMachine>();
    auto* a = go->AddComponent<StateA>();
    m->SetStartingStateType(&typeid(StateA));
    world.Frame();
    EXPECT_EQ(a->machine(), m);
    EXPECT_EQ(a->GetMachine<TestMachine>(), m);
    // Turns the exception into its text so that whole messages can be compared. A call that does
    // not throw gives "(no error)", which matches none of them; an exception of another kind is
    // not caught here and fails the test.
    auto errorOf = [&](auto request) -> std::string {
        try {
            request();
        } catch (const std::logic_error& e) {
            return e.what();
        }
        return "(no error)";
    };
    // The text depends on the class asked for: for another machine and for MachineState<> it adds
    // a sentence on what the machine derives from, while for Transform, which is no machine, it
    // goes straight to the failed cast.
    EXPECT_EQ(errorOf([&] { a->GetMachine<OtherMachine>(); }),
              "Typed.GetMachine() cannot return the type you requested!\tYour machine is derived from "
              "MachineState not "
              "MachineBehaviour!Unable to cast object of type 'TestMachine' to type 'OtherMachine'.");
    // rfind with start 0 tries only the beginning of the text and gives 0 on a match, so this
    // compares the prefix and leaves the rest of the message open.
    EXPECT_EQ(
        errorOf([&] { a->GetMachine<BrackwynGames::StateMachine::MachineState<>>(); })
            .rfind("Typed.GetMachine() cannot return the type you requested!\tYour machine is derived from "
                   "MachineBehaviour not MachineState!",
                   0),
        0u);
    EXPECT_EQ(errorOf([&] { a->GetMachine<engine::Transform>(); }),
              "Typed.GetMachine() cannot return the type you requested!\nUnable to cast object of type "
              "'TestMachine' "
              "to type 'Transform'.");
    EXPECT_EQ(m->CurrentState<StateA>(), a);
    // The typed access gives the running state only under its own class and throws for another one
    // instead of returning null.
    EXPECT_THROW(m->CurrentState<StateB>(), std::logic_error);
}

TEST_F(Machine, LockFreezesRequestsAndTheBrainButNotAPendingSwitch) {
    TestMachine* m = MakeUnit();
    MachineBrain* brain = Brain();
    ScriptedDecision* core = Decision(true);
    brain->MutableCoreTransitions().push_back(Transition(core, &typeid(StateC), nullptr));
    world.Frame();
    ASSERT_TRUE(m->IsCurrentState<StateA>());
    m->ChangeBrain(brain);
    // Requested before the lock, so it is still carried out. The three requests made after the
    // lock are dropped and do not replace it.
    m->ChangeState<StateB>();
    m->SetLockStateTransitions(true);
    // The count is taken here and compared after 31 locked frames. The core decision would
    // otherwise be asked in every step, so an unchanged count shows that the brain rests
    // completely.
    int asked = core->asked;
    m->ChangeState<StateA>();
    m->BackToDefaultState();
    m->ChangeToEmptyState();
    world.Frame();
    EXPECT_TRUE(m->IsCurrentState<StateB>());  // requested before the lock
    world.Frames(30);
    EXPECT_EQ(core->asked, asked);  // no decision asked while locked
    EXPECT_TRUE(m->IsCurrentState<StateB>());
    m->SetLockStateTransitions(false);
    // The first step after the lock asks the brain again and switches within that same step.
    world.Frame();
    EXPECT_TRUE(m->IsCurrentState<StateC>());
}

TEST_F(Machine, CoreTransitionsSwitchInTheSameStepAndReplaceAnOutsideRequest) {
    TestMachine* m = MakeUnit();
    world.Frame();
    Take();
    MachineBrain* brain = Brain();
    brain->MutableCoreTransitions().push_back(Transition(Decision(true), &typeid(StateB), nullptr));
    m->ChangeBrain(brain);
    m->ChangeState<StateC>();  // the brain's request in the next step replaces it
    // StateC is pending when the step begins. The brain is asked before the switch is made and
    // overwrites it with StateB, so StateC is neither entered nor left.
    world.Frame();
    EXPECT_EQ(Take(), (Lines{"A.Exit", "B.Enter", "B.Execute", "B.PostExecute"}));
    // The brain never requests the class that runs.
    world.Frame();
    EXPECT_EQ(Take(), (Lines{"B.Execute", "B.PostExecute"}));
}

TEST_F(Machine, ResultListStopsAtTheFirstTrueAnswerWithABranch) {
    TestMachine* m = MakeUnit();
    MachineBrain* brain = Brain();
    auto& core = brain->MutableCoreTransitions();
    core.push_back(Transition(Decision(true, "noBranch"), nullptr, nullptr));  // asked, no switch, goes on
    // The answer false selects the empty branch, so the StateC named for true plays no part and
    // the list goes on.
    core.push_back(Transition(Decision(false, "falseNoBranch"), &typeid(StateC), nullptr));
    core.push_back(Transition(Decision(true, "toB"), &typeid(StateB), nullptr));  // stops here
    core.push_back(Transition(Decision(true, "never"), &typeid(StateC), nullptr));
    m->ChangeBrain(brain);
    world.Frame();
    Lines j = Take();
    Lines asks;
    // The journal also holds the lines of the states, so only those that begin with "ask " are
    // kept.
    for (auto& l : j)
        if (l.rfind("ask ", 0) == 0) asks.push_back(l);
    EXPECT_EQ(asks, (Lines{"ask noBranch", "ask falseNoBranch", "ask toB"}));
    EXPECT_TRUE(m->IsCurrentState<StateB>());
}

TEST_F(Machine, CoreResultStopsTheAIStageAndTheAITimer) {
    TestMachine* m = MakeUnit();
    MachineBrain* brain = Brain();
    ScriptedDecision* core = Decision(true);
    ScriptedDecision* global = Decision(false);
    brain->MutableCoreTransitions().push_back(
        Transition(core, &typeid(StateA), nullptr));  // current: a result
    brain->MutableGlobalTransitions().push_back(Transition(global, nullptr, nullptr));
    m->ChangeBrain(brain);
    m->SetAIUpdatePeriod(0.05f);
    world.Frames(30);
    // Core transitions are asked once in every step, whatever the AI period is. The AI stage is
    // not reached, and its timer does not gather time either.
    EXPECT_EQ(core->asked, 30);
    EXPECT_EQ(global->asked, 0);
    EXPECT_EQ(m->AITimer(), 0.0f);
    core->answer = false;  // no result: the AI stage runs every 0.05 s (3 frames)
    // Twelve frames hold four periods of three frames. Rounding in the summed frame times can push
    // the last one out of the window, so three is accepted as well.
    world.Frames(12);
    EXPECT_GE(global->asked, 3);
    EXPECT_LE(global->asked, 4);
}

TEST_F(Machine, AITimerKeepsItsValueWhileAIIsOffAndCoreTransitionsKeepRunning) {
    TestMachine* m = MakeUnit();
    MachineBrain* brain = Brain();
    ScriptedDecision* core = Decision(false);
    ScriptedDecision* global = Decision(false);
    brain->MutableCoreTransitions().push_back(Transition(core, &typeid(StateB), nullptr));
    brain->MutableGlobalTransitions().push_back(Transition(global, nullptr, nullptr));
    m->ChangeBrain(brain);
    world.Frames(15);  // 0.25 s accumulated towards the 0.3 s period
    ASSERT_EQ(global->asked, 0);
    float accumulated = m->AITimer();
    EXPECT_NEAR(accumulated, 0.25f, 1e-4f);
    // Switching the AI off stops the timer without clearing it, while core transitions go on in
    // every step. The 2 seconds are about 120 frames; 119 leaves room for rounding.
    m->SetEnableAI(false);
    world.Seconds(2);
    EXPECT_EQ(m->AITimer(), accumulated);
    EXPECT_EQ(global->asked, 0);
    EXPECT_GE(core->asked, 15 + 119);
    m->SetEnableAI(true);
    // Two frames bring the timer from 0.25 to about 0.283, still short of 0.3. Had it been
    // cleared, four frames would give only 0.067 and the decision would not be asked; had it kept
    // running, it would be asked at once.
    world.Frames(2);
    EXPECT_EQ(global->asked, 0);
    world.Frames(2);  // 0.05 s more (float sums may need the fourth frame)
    EXPECT_EQ(global->asked, 1);
}

TEST_F(Machine, AGlobalFalseBranchStillLetsLocalTransitionsRunAndTheLastRequestWins) {
    TestMachine* m = MakeUnit();
    MachineBrain* brain = Brain();
    // The false answer requests StateB but does not end the AI stage, so the local transitions are
    // still asked and can replace the request.
    brain->MutableGlobalTransitions().push_back(
        Transition(Decision(false, "global"), nullptr, &typeid(StateB)));
    MachineNeuron other;
    other.SetStateType(&typeid(StateB));
    // This set belongs to StateB and is passed over, because StateA is running when the brain is
    // asked.
    other.MutableTransitions().push_back(Transition(Decision(true, "otherState"), &typeid(StateA), nullptr));
    MachineNeuron local;
    local.SetStateType(&typeid(StateA));
    local.MutableTransitions().push_back(Transition(Decision(true, "local1"), &typeid(StateB), nullptr));
    // Unlike the core list, local transitions do not stop at the first true answer: local1
    // requests StateB, local2 is still asked and requests StateC, and the later request is the one
    // carried out.
    local.MutableTransitions().push_back(Transition(Decision(true, "local2"), &typeid(StateC), nullptr));
    MachineNeuron second;  // a later set for the same class is never looked at
    second.SetStateType(&typeid(StateA));
    second.MutableTransitions().push_back(Transition(Decision(true, "later"), &typeid(StateB), nullptr));
    brain->MutableLocalTransitions() = {other, local, second};
    m->ChangeBrain(brain);
    // With a period of 0 the AI stage runs in every step, so a single frame is enough.
    m->SetAIUpdatePeriod(0);
    world.Frame();
    Lines asks;
    for (auto& l : Take())
        if (l.rfind("ask ", 0) == 0) asks.push_back(l);
    EXPECT_EQ(asks, (Lines{"ask global", "ask local1", "ask local2"}));
    EXPECT_TRUE(m->IsCurrentState<StateC>());
}

TEST_F(Machine, DisablingCallsExitOnceAndReenablingEntersNothing) {
    TestMachine* m = MakeUnit();
    world.Frame();
    Take();
    m->gameObject()->SetActive(false);
    // Exit is called by the deactivation itself, with no step in between.
    EXPECT_EQ(Take(), (Lines{"A.Exit"}));
    m->gameObject()->SetActive(true);
    world.Frame();
    // The machine goes on in the state it had. A state that releases something in Exit therefore
    // cannot count on Enter to get it back after the object is enabled again.
    EXPECT_EQ(Take(), (Lines{"A.Execute", "A.PostExecute"}));
}

TEST_F(Machine, ResetReturnsToTheInitialStateWhichIsAlsoThePreviousOne) {
    TestMachine* m = MakeUnit();
    world.Frame();
    m->ChangeState<StateB>();
    world.Frame();
    Take();
    m->Reset();
    // Reset reaches all states at once, whichever is running. It does not leave the running state,
    // so StateB has to undo its work in Reset and not in Exit. The initial state is entered only
    // at the next step.
    EXPECT_EQ(Take(), (Lines{"A.Reset", "B.Reset", "C.Reset"}));
    EXPECT_TRUE(m->previousState() == m->GetState<StateA>());
    world.Frame();
    EXPECT_EQ(Take(), (Lines{"A.Enter", "A.Execute", "A.PostExecute"}));  // no Exit of B
    m->ChangeState<StateC>();
    world.Frame();
    m->BackToPreviousState();
    world.Frame();
    EXPECT_TRUE(m->IsCurrentState<StateA>());
}

TEST_F(Machine, LateAndTriggerHooksWaitForInitialisation) {
    TestMachine* m = MakeUnit();
    m->OnTriggerEnter2D(nullptr);  // before the first step: not forwarded
    EXPECT_TRUE(Take().empty());
    world.Frame();
    Take();
    m->OnTriggerEnter2D(nullptr);
    EXPECT_EQ(Take(), (Lines{"A.TriggerEnter"}));
    // After a reset with a request pending, both flags are set: nothing is forwarded.
    m->Reset();
    m->ChangeState<StateB>();
    // Drops the Reset lines, so that the empty journal below speaks for the trigger hook alone.
    Take();
    m->OnTriggerEnter2D(nullptr);
    EXPECT_TRUE(Take().empty());
}

// A machine whose states ignore trigger events leaves its object's trigger pairs unlooked for. Once a state
// that hears them joins, the machine tells the physics (whose look at the muted listeners waits for such
// a word), which finds the pairs at its next step; a state that hears nothing, or one more that hears
// them, tells nothing.
TEST_F(Machine, TriggerPairsAreLookedForOnceAStateThatHearsThemJoins) {
    engine::Engine& e = world.engine();
    engine::GameObject* unit = world.Create("Unit");
    auto* m = unit->AddComponent<TestMachine>();
    // Both circles are centred on the same point and overlap from the beginning, so a count of 0
    // means that the pair was not looked for.
    auto* sight = unit->AddComponent<engine::CircleCollider2D>();
    sight->SetRadius(2);
    sight->SetIsTrigger(true);
    world.Create("Ball")->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
    // Physics moves on in fixed steps and a frame need not contain one, so frames are run until
    // the fixed time changes. The limit of four keeps the loop from running on if it never does.
    auto pairsAfterAStep = [&] {
        const float before = e.timeState().fixedTime;
        for (int i = 0; i < 4 && e.timeState().fixedTime == before; ++i) world.Frame();
        return e.Module<engine::Physics2D>().pairCount();
    };
    EXPECT_EQ(pairsAfterAStep(), 0);  // only its empty state
    // The counter is only compared with its own earlier values, because it is not tied to this
    // world and other tests may have raised it.
    const uint64_t quiet = engine::TriggerHearing::Changes();
    m->AddState<EmptyState>();
    EXPECT_EQ(engine::TriggerHearing::Changes(), quiet);
    m->AddState<StateA>();
    const uint64_t heard = engine::TriggerHearing::Changes();
    EXPECT_GT(heard, quiet);
    // The word alone finds nothing; the pair shows up after the next physics step.
    EXPECT_EQ(pairsAfterAStep(), 1);
    m->AddState<StateB>();
    // The machine already hears triggers through StateA, so StateB adds no news.
    EXPECT_EQ(engine::TriggerHearing::Changes(), heard);
}

TEST_F(Machine, ANeuronWithoutStateClassNeverMatches) {
    TestMachine* m = MakeUnit();
    MachineBrain* brain = Brain();
    // No state class is set, while the transition below would lead to StateB if this set were ever
    // used.
    MachineNeuron empty;
    ScriptedDecision* d = Decision(true);
    empty.MutableTransitions().push_back(Transition(d, &typeid(StateB), nullptr));
    brain->MutableLocalTransitions().push_back(empty);
    m->ChangeBrain(brain);
    // With the period at 0 the AI stage runs in all five steps, so the count of 0 is due to the
    // missing class and not to the timer.
    m->SetAIUpdatePeriod(0);
    world.Frames(5);
    EXPECT_EQ(d->asked, 0);
    EXPECT_TRUE(m->IsCurrentState<StateA>());
}

TEST_F(Machine, TemplateMachineWithBrainAssetRunsFromContent) {
    MachineJournal().clear();
    engine::GameObject* unit = world.Spawn("templates/BrainUnit");
    ASSERT_NE(unit, nullptr);
    auto* m = unit->GetComponent<TestMachine>();
    ASSERT_NE(m, nullptr);
    // The brain comes with the template and not from the fixture's list, so this also shows that
    // the reference to the asset was resolved.
    ASSERT_NE(m->Brain(), nullptr);
    world.Frame();
    // The brain's core transition answers true and names StateB.
    EXPECT_TRUE(m->IsCurrentState<StateB>());
    // The template's default state is not StateB, so the machine can only have got there through
    // the brain.
    EXPECT_TRUE(m->IsCurrentDefaultState() == false);
}

}  // namespace
