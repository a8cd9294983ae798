#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/Reflection.h"
#include "framework/events/EventKey.h"
#include "framework/events/Messenger.h"
#include "framework/events/MulticastEvent.h"
#include "support/TestWorld.h"

using BrackwynGames::EventSystem::BroadcastException;
using BrackwynGames::EventSystem::Callback;
using BrackwynGames::EventSystem::EventKey;
using BrackwynGames::EventSystem::ListenerException;
using BrackwynGames::EventSystem::Messenger;

namespace fwtest {

// A scene component that hears the bus and journals what it heard.
class BusListener : public engine::Behaviour {
public:
    std::string label = "l";
    std::vector<std::string>* journal = nullptr;
    void OnHeal(int id, float amount) {
        Note(label + ":" + std::to_string(id) + "/" + std::to_string(static_cast<int>(amount)));
    }
    void OnPing() { Note(label); }
    void OnText(std::string text) {
        Note(label + ":" + text);
        text += "!";  // a value argument is this handler's own copy
    }
    void Note(const std::string& s) {
        if (journal) journal->push_back(s);
    }
};

}  // namespace fwtest

ENGINE_COMPONENT(fwtest::BusListener);

namespace {

using fwtest::BusListener;
using Lines = std::vector<std::string>;

// A receiver outside the scene, held by a shared_ptr.
struct PlainListener {
    Lines* journal;
    std::string label;
    void OnPing() { journal->push_back(label); }
};

class Bus : public ::testing::Test {
protected:
    void SetUp() override { Messenger::Cleanup(); }
    void TearDown() override { Messenger::Cleanup(); }
    BusListener* Listener(const std::string& label) {
        auto* l = world.Create(label)->AddComponent<BusListener>();
        l->label = label;
        l->journal = &journal;
        return l;
    }
    static Callback<int, float> Heal(BusListener* l) { return {l, &BusListener::OnHeal}; }
    static Callback<> Ping(BusListener* l) { return {l, &BusListener::OnPing}; }
    template <class F>
    static std::string ErrorOf(F&& f) {
        try {
            f();
        } catch (const std::logic_error& e) {
            return e.what();
        }
        return "(no error)";
    }

    TestWorld world{TestWorld::Fixtures("framework")};
    Lines journal;
};

TEST_F(Bus, HandlersRunInTheOrderAddedAndDuplicatesRunTwice) {
    BusListener* a = Listener("a");
    BusListener* b = Listener("b");
    Messenger::AddListener(EventKey::HEALTH_CHANGE, Heal(a));
    Messenger::AddListener(EventKey::HEALTH_CHANGE, Heal(b));
    Messenger::AddListener(EventKey::HEALTH_CHANGE, Heal(a));
    Messenger::Broadcast(EventKey::HEALTH_CHANGE, 7, 20.0f);
    EXPECT_EQ(journal, (Lines{"a:7/20", "b:7/20", "a:7/20"}));
    journal.clear();
    // One removal takes the most recently added equal handler; a fresh handler from the same receiver
    // and method is equal to the one added.
    Messenger::RemoveListener(EventKey::HEALTH_CHANGE, Heal(a));
    Messenger::Broadcast(EventKey::HEALTH_CHANGE, 7, 20.0f);
    EXPECT_EQ(journal, (Lines{"a:7/20", "b:7/20"}));
}

TEST_F(Bus, ABroadcastNobodyHearsDoesNothing) {
    EXPECT_NO_THROW(Messenger::Broadcast("neverheard", 1, 2.0f));
    BusListener* a = Listener("a");
    Messenger::AddListener("ping", Ping(a));
    Messenger::RemoveListener("ping", Ping(a));
    EXPECT_FALSE(Messenger::HasKey("ping"));
    EXPECT_NO_THROW(Messenger::Broadcast("ping"));
    EXPECT_TRUE(journal.empty());
}

TEST_F(Bus, SignatureErrorsCarryTheirFixedTexts) {
    BusListener* a = Listener("a");
    Messenger::AddListener("hchange", Heal(a));
    EXPECT_EQ(ErrorOf([&] { Messenger::AddListener("hchange", Ping(a)); }),
              "Attempting to add listener with inconsistent signature for event type hchange. Current "
              "listeners have "
              "type Callback<int, float> and listener being added has type Callback");
    EXPECT_EQ(Messenger::HandlerCount("hchange"), 1u);  // the key keeps its handlers
    EXPECT_EQ(
        ErrorOf([&] { Messenger::RemoveListener("hchange", Ping(a)); }),
        "Attempting to remove listener with inconsistent signature for event type hchange. Current listeners "
        "have type Callback<int, float> and listener being removed has type Callback");
    EXPECT_EQ(
        ErrorOf([&] { Messenger::Broadcast("hchange", 1, 2.0); }),
        "Broadcasting message \"hchange\" but listeners have a different signature than the broadcaster.");
    EXPECT_TRUE(journal.empty());  // no handler ran
    EXPECT_THROW(Messenger::Broadcast("hchange", 1), BroadcastException);
    EXPECT_THROW(Messenger::AddListener("hchange", Ping(a)), ListenerException);
}

TEST_F(Bus, RemovingFromAnUnknownKeyIsAnErrorEvenWhenTheKeyExistedBefore) {
    BusListener* a = Listener("a");
    const char* unknown =
        "Attempting to remove listener for type \"ping\" but Messenger doesn't know about this event type.";
    EXPECT_EQ(ErrorOf([&] { Messenger::RemoveListener("ping", Ping(a)); }), unknown);
    Messenger::AddListener("ping", Ping(a));
    Messenger::RemoveListener("ping", Ping(a));
    EXPECT_EQ(ErrorOf([&] { Messenger::RemoveListener("ping", Ping(a)); }), unknown);
    EXPECT_THROW(Messenger::RemoveListener("ping", Ping(a)), ListenerException);
}

TEST_F(Bus, AKeyThatLostItsLastHandlerMayTakeAnotherSignature) {
    BusListener* a = Listener("a");
    Messenger::AddListener("k", Heal(a));
    Messenger::RemoveListener("k", Heal(a));
    EXPECT_NO_THROW(Messenger::AddListener("k", Ping(a)));
    Messenger::Broadcast("k");
    EXPECT_EQ(journal, (Lines{"a"}));
}

TEST_F(Bus, RemovingAHandlerThatWasNeverAddedChangesNothing) {
    BusListener* a = Listener("a");
    BusListener* b = Listener("b");
    Messenger::AddListener("ping", Ping(a));
    EXPECT_NO_THROW(Messenger::RemoveListener("ping", Ping(b)));
    Messenger::Broadcast("ping");
    EXPECT_EQ(journal, (Lines{"a"}));
}

TEST_F(Bus, ABroadcastWalksTheListItStartedWith) {
    BusListener* a = Listener("a");
    BusListener* b = Listener("b");
    BusListener* c = Listener("c");
    BusListener* late = Listener("late");
    // a removes itself and c, and adds "late": c and a are still reached, "late" waits for the next one.
    PlainListener remover{&journal, "remover"};
    auto hook = std::make_shared<std::function<void()>>();
    struct Hook {
        std::shared_ptr<std::function<void()>> f;
        void Run() { (*f)(); }
    };
    auto hookObject = std::make_shared<Hook>(Hook{hook});
    *hook = [&] {
        Messenger::RemoveListener("ping", Callback<>(hookObject, &Hook::Run));
        Messenger::RemoveListener("ping", Ping(c));
        Messenger::AddListener("ping", Ping(late));
        journal.push_back("hook");
    };
    Messenger::AddListener("ping", Ping(a));
    Messenger::AddListener("ping", Callback<>(hookObject, &Hook::Run));
    Messenger::AddListener("ping", Ping(b));
    Messenger::AddListener("ping", Ping(c));
    Messenger::Broadcast("ping");
    EXPECT_EQ(journal, (Lines{"a", "hook", "b", "c"}));
    journal.clear();
    Messenger::Broadcast("ping");
    EXPECT_EQ(journal, (Lines{"a", "b", "late"}));
}

TEST_F(Bus, ANestedBroadcastRunsWholeBeforeTheOuterOneGoesOn) {
    BusListener* a = Listener("a");
    BusListener* b = Listener("b");
    struct Relay {
        Lines* journal;
        void Run() {
            journal->push_back("relay");
            Messenger::Broadcast("inner");
        }
    };
    auto relay = std::make_shared<Relay>(Relay{&journal});
    Messenger::AddListener("outer", Callback<>(relay, &Relay::Run));
    Messenger::AddListener("outer", Ping(b));
    Messenger::AddListener("inner", Ping(a));
    Messenger::AddListener("inner", Ping(a));
    Messenger::Broadcast("outer");
    EXPECT_EQ(journal, (Lines{"relay", "a", "a", "b"}));
}

TEST_F(Bus, AHandlerWhoseReceiverIsDestroyedIsNeverCalled) {
    BusListener* a = Listener("a");
    BusListener* gone = Listener("gone");
    Messenger::AddListener("hchange", Heal(gone));
    Messenger::AddListener("hchange", Heal(a));
    world.engine().Destroy(gone->gameObject());
    world.Frame();  // destroyed without removing its handler
    Messenger::Broadcast("hchange", 1, 5.0f);
    EXPECT_EQ(journal, (Lines{"a:1/5"}));

    auto plain = std::make_shared<PlainListener>(PlainListener{&journal, "plain"});
    Messenger::AddListener("ping", Callback<>(plain, &PlainListener::OnPing));
    plain.reset();
    journal.clear();
    Messenger::Broadcast("ping");
    EXPECT_TRUE(journal.empty());
    // A key whose handlers all died takes a new signature.
    EXPECT_NO_THROW(Messenger::AddListener("ping", Heal(a)));
}

// Removal leaves the handlers of destroyed receivers in place (they are never called), so what a removal
// takes, and when a key goes, must not depend on where those dead handlers sit.
TEST_F(Bus, RemovalAmongDeadHandlersTakesTheLatestEqualAndKeepsTheOrder) {
    BusListener* a = Listener("a");
    BusListener* b = Listener("b");
    BusListener* gone = Listener("gone");
    BusListener* late = Listener("late");
    Messenger::AddListener("ping", Ping(gone));
    Messenger::AddListener("ping", Ping(a));
    Messenger::AddListener("ping", Ping(gone));
    Messenger::AddListener("ping", Ping(b));
    Messenger::AddListener("ping", Ping(a));
    world.engine().Destroy(gone->gameObject());
    world.Frame();
    Messenger::RemoveListener("ping", Ping(a));  // the second a; the first one stays, ahead of b
    Messenger::Broadcast("ping");
    EXPECT_EQ(journal, (Lines{"a", "b"}));
    journal.clear();
    Messenger::RemoveListener("ping", Ping(b));
    Messenger::AddListener("ping", Ping(late));
    Messenger::Broadcast("ping");
    EXPECT_EQ(journal, (Lines{"a", "late"}));
    EXPECT_EQ(Messenger::HandlerCount("ping"), 2u);  // an add drops the dead handlers
}

// A crowd unsubscribes in the order it subscribed: a removed handler ahead of others is emptied in place,
// and what is left must still be called in order, be found by the next removal and keep the key alive.
TEST_F(Bus, HandlersRemovedFromTheFrontLeaveTheRestInOrder) {
    std::vector<BusListener*> crowd;
    for (const char* label : {"a", "b", "c", "d"}) {
        crowd.push_back(Listener(label));
        Messenger::AddListener("ping", Ping(crowd.back()));
    }
    Messenger::AddListener("ping", Ping(crowd[1]));  // b twice: the later one goes first
    Messenger::RemoveListener("ping", Ping(crowd[0]));
    Messenger::RemoveListener("ping", Ping(crowd[1]));
    Messenger::Broadcast("ping");
    EXPECT_EQ(journal, (Lines{"b", "c", "d"}));
    journal.clear();
    Messenger::RemoveListener("ping", Ping(crowd[2]));
    Messenger::AddListener("ping", Ping(crowd[0]));
    EXPECT_EQ(Messenger::HandlerCount("ping"), 3u);  // the add dropped the emptied handlers
    Messenger::RemoveListener("ping", Ping(crowd[1]));
    Messenger::RemoveListener("ping", Ping(crowd[3]));
    Messenger::Broadcast("ping");
    EXPECT_EQ(journal, (Lines{"a"}));
    Messenger::RemoveListener("ping", Ping(crowd[0]));
    EXPECT_FALSE(Messenger::HasKey("ping"));
}

// A multicast event that a crowd leaves from the front, and one whose receivers die: what is left runs in
// order, every removal finds the latest equal handler, and the event is empty once no live one is left,
// also while an invocation walks the list.
TEST_F(Bus, AMulticastEventLeftFromTheFrontKeepsTheRestInOrder) {
    using BrackwynGames::EventSystem::MulticastEvent;
    MulticastEvent<> event;
    std::vector<BusListener*> crowd;
    for (const char* label : {"a", "b", "c", "d"}) {
        crowd.push_back(Listener(label));
        event.Add(Ping(crowd.back()));
    }
    event.Add(Ping(crowd[1]));  // b twice: the later one goes first
    event.Remove(Ping(crowd[0]));
    event.Remove(Ping(crowd[1]));
    event.Invoke();
    EXPECT_EQ(journal, (Lines{"b", "c", "d"}));
    journal.clear();
    // Removed while the event is being told: the walk goes on over the list it began with.
    struct Remover {
        MulticastEvent<>* event;
        std::vector<Callback<>> victims;
        void Go() {
            for (auto& v : victims) event->Remove(v);
        }
    };
    auto remover = std::make_shared<Remover>(Remover{&event, {Ping(crowd[1]), Ping(crowd[2])}});
    event.Add(Callback<>(remover, &Remover::Go));
    event.Invoke();
    EXPECT_EQ(journal, (Lines{"b", "c", "d"}));
    journal.clear();
    event.Invoke();
    EXPECT_EQ(journal, (Lines{"d"}));
    journal.clear();
    // d's receiver dies: removing the last live handler empties the event.
    world.engine().Destroy(crowd[3]->gameObject());
    world.Frame();
    EXPECT_FALSE(event.Empty());
    event.Remove(Callback<>(remover, &Remover::Go));
    EXPECT_TRUE(event.Empty());
    event.Add(Ping(crowd[0]));
    EXPECT_EQ(event.Count(), 1u);
    event.Invoke();
    EXPECT_EQ(journal, (Lines{"a"}));
}

// A list of distinct handlers is searched from both ends at once, and a list that came to hold a handler
// twice from its back: whatever the order of removals, from the front, the back, the middle or the two
// ends in turn, each takes the latest equal handler and the rest run in the order added. The same for the
// bus and for a multicast event; a removal that finds nothing changes nothing.
TEST_F(Bus, RemovalsInAnyOrderTakeTheLatestEqualAndKeepTheRestInOrder) {
    using BrackwynGames::EventSystem::MulticastEvent;
    const std::vector<std::string> labels{"a", "b", "c", "d", "e", "f"};
    struct Case {
        const char* name;
        std::vector<size_t> order;  // of the listeners removed, by index
        int twice = -1;             // a listener added once more at the end, before the removals
    };
    const Case cases[] = {
        {"front first", {0, 1, 2, 3, 4, 5}},
        {"back first", {5, 4, 3, 2, 1, 0}},
        {"middle out", {2, 3, 1, 4, 0, 5}},
        {"ends in turn", {0, 5, 1, 4, 2, 3}},
        {"one twice, front first", {0, 1, 1, 2, 3, 4, 5}, 1},
        {"one twice, from its middle", {4, 2, 2, 5, 0, 1, 3}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Messenger::Cleanup();
        std::vector<BusListener*> crowd;
        for (const std::string& label : labels) crowd.push_back(Listener(label));
        MulticastEvent<> event;
        Lines expected;
        for (size_t i = 0; i < crowd.size(); ++i) {
            Messenger::AddListener("ping", Ping(crowd[i]));
            event.Add(Ping(crowd[i]));
            expected.push_back(labels[i]);
        }
        if (c.twice >= 0) {
            Messenger::AddListener("ping", Ping(crowd[static_cast<size_t>(c.twice)]));
            event.Add(Ping(crowd[static_cast<size_t>(c.twice)]));
            expected.push_back(labels[static_cast<size_t>(c.twice)]);
        }
        BusListener* stranger = Listener("stranger");
        Messenger::RemoveListener("ping", Ping(stranger));
        event.Remove(Ping(stranger));
        for (size_t who : c.order) {
            // The latest of who's handlers goes.
            const auto latest = std::find(expected.rbegin(), expected.rend(), labels[who]);
            ASSERT_NE(latest, expected.rend());
            expected.erase(std::next(latest).base());
            Messenger::RemoveListener("ping", Ping(crowd[who]));
            event.Remove(Ping(crowd[who]));
            journal.clear();
            Messenger::Broadcast("ping");
            EXPECT_EQ(journal, expected) << "bus, after removing " << labels[who];
            journal.clear();
            event.Invoke();
            EXPECT_EQ(journal, expected) << "event, after removing " << labels[who];
        }
        EXPECT_FALSE(Messenger::HasKey("ping"));
        EXPECT_TRUE(event.Empty());
    }
}

TEST_F(Bus, AKeyLeftWithOnlyDeadHandlersGoesAtTheRemoval) {
    struct Case {
        const char* name;
        bool removeTheLiveOne;  // else a handler that was never added
    };
    for (const Case& c : {Case{"the last live handler removed", true}, Case{"nothing removed", false}}) {
        SCOPED_TRACE(c.name);
        Messenger::Cleanup();
        BusListener* a = Listener("a");
        BusListener* gone = Listener("gone");
        BusListener* stranger = Listener("stranger");
        Messenger::AddListener("hchange", Heal(gone));
        Messenger::AddListener("hchange", Heal(gone));
        if (c.removeTheLiveOne) Messenger::AddListener("hchange", Heal(a));
        world.engine().Destroy(gone->gameObject());
        world.Frame();
        Messenger::RemoveListener("hchange", Heal(c.removeTheLiveOne ? a : stranger));
        EXPECT_FALSE(Messenger::HasKey("hchange"));
        // Gone, the key no longer holds its old signature against a broadcaster or a listener.
        EXPECT_NO_THROW(Messenger::Broadcast("hchange"));
        EXPECT_NO_THROW(Messenger::AddListener("hchange", Ping(a)));
        Messenger::Broadcast("hchange");
        EXPECT_EQ(journal, (Lines{"a"}));
        journal.clear();
    }
}

TEST_F(Bus, ARemovalDuringABroadcastAmongDeadHandlersStillDropsAnEmptiedKey) {
    BusListener* gone = Listener("gone");
    struct Quitter {
        void Run() { Messenger::RemoveListener("ping", Callback<>(self.lock(), &Quitter::Run)); }
        std::weak_ptr<Quitter> self;
    };
    auto quitter = std::make_shared<Quitter>();
    quitter->self = quitter;
    Messenger::AddListener("ping", Ping(gone));
    Messenger::AddListener("ping", Callback<>(quitter, &Quitter::Run));
    world.engine().Destroy(gone->gameObject());
    world.Frame();
    Messenger::Broadcast("ping");  // the list is held by the broadcast: the removal stores a new one
    EXPECT_FALSE(Messenger::HasKey("ping"));
    EXPECT_NO_THROW(Messenger::Broadcast("ping", 1));
}

TEST_F(Bus, AnErrorInAHandlerEndsTheBroadcast) {
    BusListener* b = Listener("b");
    struct Thrower {
        void Run() { throw std::runtime_error("handler failed"); }
    };
    auto thrower = std::make_shared<Thrower>();
    Messenger::AddListener("ping", Callback<>(thrower, &Thrower::Run));
    Messenger::AddListener("ping", Ping(b));
    EXPECT_THROW(Messenger::Broadcast("ping"), std::runtime_error);
    EXPECT_TRUE(journal.empty());
}

TEST_F(Bus, ValueArgumentsArePassedByValueToEachHandler) {
    BusListener* a = Listener("a");
    BusListener* b = Listener("b");
    Messenger::AddListener("say", Callback<std::string>(a, &BusListener::OnText));
    Messenger::AddListener("say", Callback<std::string>(b, &BusListener::OnText));
    std::string text = "hi";
    Messenger::Broadcast("say", text);
    EXPECT_EQ(journal, (Lines{"a:hi", "b:hi"}));
    EXPECT_EQ(text, "hi");
}

TEST_F(Bus, TheKeyTableSurvivesASceneLoad) {
    BusListener* a = Listener("a");
    a->gameObject()->DontDestroyOnLoad();
    Messenger::AddListener("ping", Ping(a));
    world.LoadScene("Empty");
    Messenger::Broadcast("ping");
    EXPECT_EQ(journal, (Lines{"a"}));
}

TEST_F(Bus, EveryKeyHasItsConstant) {
    EXPECT_STREQ(EventKey::AFTER_DAMAGE_CALCULATION, EventKey::DEAL_DAMAGE);
    EXPECT_STREQ(EventKey::DAMAGE_TO_HEALTH, "dtd");
    EXPECT_STREQ(EventKey::TRY_HIT, "tryattack");
    EXPECT_STREQ(EventKey::ALL_RAVUDE_DIE, "allhedie");
    EXPECT_STREQ(EventKey::DONE_ATTRIBUTE_INITIALIZATION, "dai");
}

}  // namespace
