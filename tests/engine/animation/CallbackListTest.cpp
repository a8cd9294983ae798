// The listener lists of animations and pose hooks: keyed replacement, removal by id, and lists changed
// by their own listeners while they run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/CallbackList.h"

namespace {

using Calls = std::vector<std::string>;

TEST(CallbackList, ListenersChangedFromInsideACallTakeEffectAsDocumented) {
    engine::CallbackList<int> list;
    Calls calls;
    const int keyA = 0, keyB = 0;
    int idLate = 0;
    list.Add([&](int n) { calls.push_back("a" + std::to_string(n)); }, &keyA);
    int idB = list.Add(
        [&](int n) {
            calls.push_back("b" + std::to_string(n));
            if (n == 1) {
                list.RemoveKey(&keyA);  // already called this time
                list.Add([&](int m) { calls.push_back("a2-" + std::to_string(m)); },
                         &keyA);  // from the next call
                idLate = list.Add([&](int m) { calls.push_back("late" + std::to_string(m)); });
            }
        },
        &keyB);
    list.Add([&](int n) {
        calls.push_back("c" + std::to_string(n));
        if (n == 2) list.Remove(idLate);  // before this call reaches it: not called any more
    });
    list.Invoke(1);
    EXPECT_EQ(calls, (Calls{"a1", "b1", "c1"}));
    EXPECT_EQ(list.size(), 4u);
    calls.clear();
    list.Invoke(2);
    EXPECT_EQ(calls, (Calls{"b2", "c2", "a2-2"}));
    calls.clear();
    list.Invoke(3);
    EXPECT_EQ(calls, (Calls{"b3", "c3", "a2-3"}));
    EXPECT_TRUE(list.Remove(idB));
    EXPECT_FALSE(list.Remove(idB));
    EXPECT_EQ(list.size(), 2u);
}

TEST(CallbackList, AListClearedFromItsOwnCallStopsThereAndTakesNewListenersAfter) {
    engine::CallbackList<> list;
    Calls calls;
    list.Add([&] {
        calls.push_back("first");
        list.Clear();
        list.Add([&] { calls.push_back("added in the clearing call"); });
    });
    list.Add([&] { calls.push_back("second"); });
    list.Invoke();
    EXPECT_EQ(calls, (Calls{"first"}));
    EXPECT_EQ(list.size(), 1u);
    calls.clear();
    list.Invoke();
    list.Invoke();
    EXPECT_EQ(calls, (Calls{"added in the clearing call", "added in the clearing call"}));
    list.Clear();
    EXPECT_TRUE(list.empty());
    list.Invoke();  // an empty list calls nothing
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(list.Add(nullptr), 0);
    EXPECT_TRUE(list.empty());
}

}  // namespace
