#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "framework/events/Callback.h"

using BrackwynGames::EventSystem::Callback;

namespace {

using Lines = std::vector<std::string>;

// A handler keeps its receiver and method itself and calls the method through a function made for
// that receiver's type: these receivers check that the method lands on the right object (a base at an
// offset, an override, a const receiver) and that arguments arrive as the handler's signature says.
struct Tagged {
    virtual ~Tagged() = default;
    std::string tag = "tagged";
    Lines* journal = nullptr;
    void Hit(int n) {
        journal->push_back(tag + ":" + std::to_string(n) + (this == self ? "" : " (wrong this)"));
    }
    virtual void Spoken(std::string word) { journal->push_back("base " + word); }
    const Tagged* self = nullptr;
};

// The engine object comes first, so the Tagged part sits at an offset within the receiver.
struct Receiver : engine::Object, Tagged {
    explicit Receiver(Lines* j) {
        journal = j;
        self = this;
    }
    void Spoken(std::string word) override { journal->push_back("override " + word); }
    void Keep(std::string&& word) {
        journal->push_back("kept " + word);
        word = "taken";
    }
    void Peek(int n) const { journal->push_back("peek " + std::to_string(n)); }
    void Same(const std::string& s) { journal->push_back(&s == expected ? "same" : "copy"); }
    const std::string* expected = nullptr;
};

Lines* freeJournal = nullptr;
void FreeNote(int n) {
    freeJournal->push_back("free " + std::to_string(n));
}

TEST(Callback, TheMethodRunsOnItsReceiverAsTheHandlerTypeSays) {
    Lines journal;
    Receiver r(&journal);
    const Receiver& constant = r;
    freeJournal = &journal;
    std::string word = "hi";
    r.expected = &word;

    Callback<int>{&r, &Tagged::Hit}.Invoke(1);                // a method of a base at an offset
    Callback<std::string>{&r, &Tagged::Spoken}.Invoke(word);  // virtual: the override runs
    Callback<std::string>{&r, &Receiver::Keep}.Invoke(word);  // a value argument is the handler's own
    Callback<int>{&constant, &Receiver::Peek}.Invoke(2);
    Callback<const std::string&>{&r, &Receiver::Same}.Invoke(word);  // a reference is not copied
    Callback<int>{&FreeNote}.Invoke(3);

    EXPECT_EQ(journal, (Lines{"tagged:1", "override hi", "kept hi", "peek 2", "same", "free 3"}));
    EXPECT_EQ(word, "hi");
}

TEST(Callback, CopiesCallTheSameMethodAndDieWithTheirReceiver) {
    Lines journal;
    auto a = std::make_unique<Receiver>(&journal);
    auto b = std::make_shared<Receiver>(&journal);
    a->tag = "a";
    b->tag = "b";
    std::vector<Callback<int>> handlers;
    {
        Callback<int> first{a.get(), &Tagged::Hit};
        handlers.push_back(first);
    }
    for (int i = 0; i < 20; ++i) handlers.emplace_back(b, &Tagged::Hit);  // grows and moves the list
    EXPECT_TRUE(handlers.front() == Callback<int>(a.get(), &Tagged::Hit));
    handlers.front().Invoke(1);
    handlers.back().Invoke(2);
    EXPECT_EQ(journal, (Lines{"a:1", "b:2"}));

    a.reset();
    b.reset();
    journal.clear();
    for (const auto& h : handlers) {
        EXPECT_FALSE(h.IsAlive());
        h.Invoke(3);
    }
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(static_cast<bool>(Callback<int>{}));
}

}  // namespace
