#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/animation/SkeletonData.h"
#include "support/TestWorld.h"

namespace {

bool Logged(const std::string& part) {
    const auto& log = engine::Log::Recent();
    return std::any_of(log.begin(), log.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

TEST(SkeletonData, LoadsAnimationsEventsSkinsAndBonesFromContent) {
    TestWorld world(TestWorld::Fixtures("animation"));
    auto* data = world.resources().Load<engine::SkeletonData>("skeletons/Knight");
    ASSERT_NE(data, nullptr) << world.resources().LastError();

    EXPECT_EQ(data->AnimationNames(), (std::vector<std::string>{"idle", "run", "hit1", "die"}));
    EXPECT_TRUE(data->FindAnimation("idle")->loop);
    EXPECT_FALSE(data->FindAnimation("hit1")->loop);
    EXPECT_FLOAT_EQ(data->AnimationDuration("run"), 0.5f);
    EXPECT_FLOAT_EQ(data->AnimationDuration("nope"), 0);
    EXPECT_EQ(data->FindAnimation("Idle"), nullptr);  // exact names only

    // Keys are sorted by time; a key without a payload takes its event's default one.
    const auto& idle = data->FindAnimation("idle")->events;
    ASSERT_EQ(idle.size(), 2u);
    EXPECT_FLOAT_EQ(idle[0].time, 0);
    EXPECT_FLOAT_EQ(idle[1].time, 0.5f);
    const auto& hit = data->FindAnimation("hit1")->events;
    EXPECT_EQ(hit[0].intValue, 7);
    EXPECT_EQ(hit[2].intValue, 2);
    EXPECT_EQ(hit[2].stringValue, "last");
    // Timeline names that were not declared become events too.
    ASSERT_NE(data->FindEvent("step"), nullptr);
    EXPECT_EQ(idle[0].data, data->FindEvent("step"));
    EXPECT_EQ(data->FindEvent("nope"), nullptr);

    ASSERT_NE(data->FindSkin("set 2"), nullptr);
    EXPECT_EQ(data->FindSkin("set 2")->attachments, (std::vector<std::string>{"axe", "cape"}));
    EXPECT_EQ(data->defaultSkin(), "set 1");
    EXPECT_EQ(data->bone(static_cast<size_t>(data->FindBoneIndex("hand"))).parentIndex,
              data->FindBoneIndex("body"));
    EXPECT_EQ(data->shape(), engine::SkeletonData::Shape::Rect);
    EXPECT_EQ(data->size(), (engine::Vector2{1, 2}));
}

TEST(SkeletonData, RepairsBrokenDataAndSaysWhat) {
    TestWorld world(TestWorld::Fixtures("animation"));
    engine::Log::ClearRecent();
    auto* data = world.resources().Load<engine::SkeletonData>("skeletons/Broken");
    ASSERT_NE(data, nullptr) << world.resources().LastError();

    EXPECT_EQ(data->shape(), engine::SkeletonData::Shape::Rect);
    EXPECT_TRUE(Logged("unknown shape 'hexagon'"));
    // A repeated name: the first one is used.
    EXPECT_FLOAT_EQ(data->AnimationDuration("swing"), 1.0f);
    EXPECT_TRUE(Logged("'swing' is listed twice"));
    // Keys outside the animation move to its nearer end, and stay sorted.
    const auto& keys = data->FindAnimation("swing")->events;
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].name, "early");
    EXPECT_FLOAT_EQ(keys[0].time, 0);
    EXPECT_EQ(keys[1].name, "late");
    EXPECT_FLOAT_EQ(keys[1].time, 1.0f);
    EXPECT_TRUE(Logged("event 'late' at 3 lies outside animation 'swing'"));
    EXPECT_FLOAT_EQ(data->AnimationDuration("limp"), 0);
    // A parent listed after its child does not count: the child hangs from the root.
    EXPECT_EQ(data->FindBone("arm")->parentIndex, -1);
    EXPECT_TRUE(Logged("bone 'arm' names parent 'shoulder'"));
}

TEST(SkeletonData, RecordsBuiltInCodeKeepTheirAddress) {
    engine::SkeletonData data;
    engine::AnimationEventKey key;
    key.name = "hit";
    key.time = 0.2f;
    const engine::AnimationData* first = &data.AddAnimation("a0", 1.0f, false, {key});
    const engine::EventData* hit = data.FindEvent("hit");
    for (int i = 1; i < 100; ++i) data.AddAnimation("a" + std::to_string(i), 1.0f);
    EXPECT_EQ(data.FindAnimation("a0"), first);
    EXPECT_EQ(data.FindEvent("hit"), hit);
    EXPECT_EQ(first->events[0].data, hit);
    // A taken name is refused and hands back the existing record.
    EXPECT_EQ(&data.AddAnimation("a0", 5.0f), first);
    EXPECT_FLOAT_EQ(first->duration, 1.0f);
}

}  // namespace
