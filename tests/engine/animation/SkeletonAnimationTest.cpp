/*
 * Drives a skeleton animation component inside a small test world and checks what it plays, poses,
 * colours and draws. Units come from the animation fixtures, and time moves on by engine frames of
 * 1/60 s or by direct Update calls. Results are read from the component's getters, from the items
 * it puts into a DrawList, and from an AnimationRecorder attached to its state. The recorder has
 * to be attached before the step whose callbacks are wanted, and Take hands over what has gathered
 * since the previous Take.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/animation/AnimationRecorder.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/Renderer.h"
#include "support/TestWorld.h"

using animtest::AnimationRecorder;
using engine::Color;
using engine::SkeletonAnimation;
using engine::Vector3;
using Lines = std::vector<std::string>;

namespace {

// Google Test builds a new fixture, and with it a new world, for each test, so units do not carry
// over. The log and the engine time scale are reached through static calls instead, so the tests
// that depend on them clear or restore them themselves.
class SkeletonAnimationTest : public ::testing::Test {
protected:
    // A failed spawn is reported but does not end the test, because ASSERT_NE cannot be used in a
    // function that returns a value. A test that wants to stop there checks the returned pointer
    // itself.
    SkeletonAnimation* Spawn(const std::string& unit, Vector3 at = {}) {
        auto* s = world.Spawn<SkeletonAnimation>("units/" + unit, at);
        EXPECT_NE(s, nullptr);
        return s;
    }
    // Finds the text anywhere inside a recent log line. Clear the log before the step under test,
    // or a line left by earlier work can satisfy the search.
    static bool Logged(const std::string& part) {
        const auto& log = engine::Log::Recent();
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    // The tolerance is finer than one 8-bit colour step (1/255 is about 0.0039), so a channel that
    // is off by a single step fails.
    static void ExpectColor(Color actual, Color expected) {
        EXPECT_NEAR(actual.r, expected.r, 1e-3);
        EXPECT_NEAR(actual.g, expected.g, 1e-3);
        EXPECT_NEAR(actual.b, expected.b, 1e-3);
        EXPECT_NEAR(actual.a, expected.a, 1e-3);
    }

    TestWorld world{TestWorld::Fixtures("animation")};
};

TEST_F(SkeletonAnimationTest, PlaysItsInitialAnimationAndDeliversEventsDuringFrames) {
    SkeletonAnimation* knight = Spawn("Knight");
    ASSERT_TRUE(knight && knight->valid());
    EXPECT_EQ(knight->CurrentAnimationName(), "idle");
    EXPECT_EQ(knight->skeleton()->skinName(), "set 1");
    AnimationRecorder recorder;
    recorder.Attach(knight->state());  // before the first frame: the time-0 event is still due

    // The first frame already advances time: 1 + 30 frames reach 0.517 s and pass the key at 0.5,
    // and 61 frames reach 1.017 s and pass the loop end. There the completion is reported before
    // the time-0 event of the next round.
    world.Frame();
    EXPECT_EQ(recorder.Take(), (Lines{"idle:step@0"}));
    world.Frames(30);  // past 0.5 s
    EXPECT_EQ(recorder.Take(), (Lines{"idle:step@0.5"}));
    world.Frames(30);  // past 1.0 s
    EXPECT_EQ(recorder.Take(), (Lines{"complete idle", "idle:step@0"}));
    // A looping animation counts as complete once its first round is over, although it goes on
    // playing.
    EXPECT_TRUE(knight->IsCurrentAnimationComplete());
}

// Both scales multiply: 15 frames are 0.25 s, times 2 gives a track time of 0.5 s. An engine scale
// of 0 then holds the track still over ten more frames.
TEST_F(SkeletonAnimationTest, AdvancesByEngineTimeTimesItsOwnTimeScale) {
    SkeletonAnimation* knight = Spawn("Knight");
    knight->SetTimeScale(2);
    world.Frames(15);  // 0.25 s
    EXPECT_NEAR(knight->GetCurrent()->trackTime(), 0.5f, 1e-4);
    engine::Time::SetTimeScale(0);
    world.Frames(10);
    EXPECT_NEAR(knight->GetCurrent()->trackTime(), 0.5f, 1e-4);
    // The engine time scale is set through a static call and not through this world, so it is put
    // back to 1 before the test ends.
    engine::Time::SetTimeScale(1);
}

// In manual mode the 20 world frames leave the track at 0. The component's own time scale still
// applies to the step handed to Update: 0.5 s times 0.5 gives 0.25 s.
TEST_F(SkeletonAnimationTest, ManualUpdateAdvancesOnlyByTheGivenStep) {
    SkeletonAnimation* knight = Spawn("Knight");
    knight->SetManualUpdate(true);
    knight->SetTimeScale(0.5f);
    world.Frames(20);
    EXPECT_FLOAT_EQ(knight->GetCurrent()->trackTime(), 0);
    knight->Update(0.5f);
    EXPECT_FLOAT_EQ(knight->GetCurrent()->trackTime(), 0.25f);
}

TEST_F(SkeletonAnimationTest, BoneWorldPositionsFollowTheTransformAndFlips) {
    struct Case {
        const char* title;
        Vector3 scale;
        bool flipX;
        Vector3 hand;  // the unit stands at (10, 0); the hand sits at (0.5, 1.25) in the skeleton
    };
    // The flip and the sign of the x scale each mirror the hand's offset of 0.5 about the root: 10
    // - 0.5 = 9.5, and two mirrorings give 10.5 again. In the scaled case the offset doubles to
    // (1, 2.5), which puts the hand at (11, 2.5).
    const Case cases[] = {
        {"plain", {1, 1, 1}, false, {10.5f, 1.25f, 0}},
        {"flipped skeleton", {1, 1, 1}, true, {9.5f, 1.25f, 0}},
        {"mirrored transform", {-1, 1, 1}, false, {9.5f, 1.25f, 0}},
        {"both cancel out", {-1, 1, 1}, true, {10.5f, 1.25f, 0}},
        {"scaled", {2, 2, 1}, false, {11.0f, 2.5f, 0}},
    };
    SkeletonAnimation* knight = Spawn("Knight", {10, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        knight->transform()->SetLocalScale(c.scale);
        knight->SetFlipX(c.flipX);
        auto hand = knight->BoneWorldPosition("hand");
        ASSERT_TRUE(hand.has_value());
        EXPECT_NEAR(hand->x, c.hand.x, 1e-5);
        EXPECT_NEAR(hand->y, c.hand.y, 1e-5);
    }
    EXPECT_FALSE(knight->BoneWorldPosition("tail").has_value());
    EXPECT_EQ(knight->FindBone("tail"), nullptr);
}

TEST_F(SkeletonAnimationTest, PoseHookSteersABoneOnEveryUpdate) {
    SkeletonAnimation* knight = Spawn("Knight", {10, 0, 0});
    knight->SetFlipX(true);
    engine::Bone* hand = knight->FindBone("hand");
    const Vector3 target{12, 3, 0};
    // The world target goes through two spaces: the transform turns (12, 3) into (2, 3) relative
    // to the unit, and SkeletonToLocal turns that into the bone's own space, flip included. The
    // lambda holds references to locals of this test, so they must outlive its registration. The
    // returned id is what removes it again.
    int hook = knight->onUpdateLocal.Add([&](SkeletonAnimation& s) {
        Vector3 local = s.transform()->InverseTransformPoint(target);
        hand->SetLocalPosition(hand->SkeletonToLocal({local.x, local.y}));
    });
    world.Frame();
    Vector3 at = knight->BoneWorldPosition(*hand);
    EXPECT_NEAR(at.x, 12, 1e-4);
    EXPECT_NEAR(at.y, 3, 1e-4);
    // Without the hook, the next pose puts the bone back where the animation holds it.
    knight->onUpdateLocal.Remove(hook);
    world.Frame();
    at = knight->BoneWorldPosition(*hand);
    // The held position is back: the root at 10, minus the hand's offset of 0.5, because the
    // skeleton is still flipped.
    EXPECT_NEAR(at.x, 9.5f, 1e-4);
    EXPECT_NEAR(at.y, 1.25f, 1e-4);
}

// Guards against a pose step that skips bones it believes to be in place already. A caller can
// move a bone at any moment between frames, so quiet poses beforehand must not lead the next one
// to leave that bone alone.
TEST_F(SkeletonAnimationTest, ABoneMovedBetweenFramesIsPutBackByTheNextPose) {
    SkeletonAnimation* knight = Spawn("Knight", {10, 0, 0});
    knight->SetFlipX(true);
    engine::Bone* hand = knight->FindBone("hand");
    world.Frames(3);  // poses in which nothing steered a bone
    const Vector3 held = knight->BoneWorldPosition(*hand);
    // Moved by a caller outside any pose hook, after quiet poses: the next pose still puts it back.
    hand->SetLocalPosition({4, -2});
    // Proves that the move really shows in the world position. Without this the checks below would
    // also pass if SetLocalPosition had done nothing.
    ASSERT_GT((knight->BoneWorldPosition(*hand) - held).Magnitude(), 1.0f);
    world.Frame();
    Vector3 at = knight->BoneWorldPosition(*hand);
    EXPECT_NEAR(at.x, held.x, 1e-5);
    EXPECT_NEAR(at.y, held.y, 1e-5);
    // And again once more, the pose before having found every bone in place.
    hand->SetLocalPosition({-3, 5});
    world.Frame();
    at = knight->BoneWorldPosition(*hand);
    EXPECT_NEAR(at.x, held.x, 1e-5);
    EXPECT_NEAR(at.y, held.y, 1e-5);
}

// A refused skin name leaves the current skin on, while an empty name is accepted and takes the
// skin off, which brings back the colour of the skeleton data.
TEST_F(SkeletonAnimationTest, SkinsByNameAndSkinsMadeAtRunTime) {
    SkeletonAnimation* knight = Spawn("Knight");
    engine::Log::ClearRecent();
    EXPECT_FALSE(knight->SetSkin("set 9"));
    EXPECT_TRUE(Logged("no skin 'set 9'"));
    EXPECT_EQ(knight->skeleton()->skinName(), "set 1");

    // "new skin" copies the look of "set 2": its attachments and its colour (red over the blue data).
    engine::SkinData custom;
    custom.name = "new skin";
    custom.CopyFrom(*knight->skeletonData()->FindSkin("set 2"));
    ASSERT_TRUE(knight->SetSkin(custom));
    EXPECT_EQ(knight->skeleton()->skinName(), "new skin");
    EXPECT_TRUE(knight->skeleton()->skin()->HasAttachment("cape"));
    ExpectColor(knight->DrawColor(), {128 / 255.0f, 0, 0, 1});
    EXPECT_TRUE(knight->SetSkin(""));  // takes it off
    ExpectColor(knight->DrawColor(), {128 / 255.0f, 128 / 255.0f, 1, 1});
}

// Manual mode keeps frames from using up the flash, so the two steps of 0.05 s alone make up its
// 0.1 s. It is still on after the first step and over when the second reaches the full duration.
TEST_F(SkeletonAnimationTest, FlashCoversTheColourForItsDurationOnly) {
    SkeletonAnimation* knight = Spawn("Knight");
    knight->SetManualUpdate(true);
    const Color normal{128 / 255.0f, 128 / 255.0f, 1, 0.5f};
    knight->SetAlpha(0.5f);
    knight->Flash(Color::Red(), 0.1f);
    ExpectColor(knight->DrawColor(), {1, 0, 0, 0.5f});  // the alpha stays
    knight->Update(0.05f);
    EXPECT_TRUE(knight->flashing());
    knight->Update(0.05f);
    EXPECT_FALSE(knight->flashing());
    ExpectColor(knight->DrawColor(), normal);
    // An amount blends towards white and stays until changed.
    knight->SetFlashAmount(0.5f);
    knight->Update(1.0f);
    // Half an amount lies halfway between the normal colour and white: red goes from 0.502 to
    // 0.751, and blue is at 1 already. The full second that has just passed shows that the amount
    // does not fade with time.
    ExpectColor(knight->DrawColor(), {(normal.r + 1) / 2, (normal.g + 1) / 2, 1, 0.5f});
    knight->SetFlashAmount(0);
    knight->SetTint({0.5f, 1, 1, 1});
    // The tint multiplies channel by channel: 0.502 * 0.5 gives a red of 0.251, and the alpha set
    // earlier stays at 0.5.
    ExpectColor(knight->DrawColor(), {normal.r * 0.5f, normal.g, 1, 0.5f});
}

TEST_F(SkeletonAnimationTest, DrawsItsFigureWithRimAndShadowAndNamesItOnlyInTheDebugOverlay) {
    SkeletonAnimation* knight = Spawn("Knight", {2, 3, 0});
    engine::DrawList list;
    knight->DrawWorld(list);
    // These pointers refer to items held by the list. They are good until the list is cleared
    // further down, so what is read through them has to be checked before that.
    std::vector<const engine::DrawItem*> pictures, texts;
    const engine::DrawItem* shadow = nullptr;
    for (auto& item : list.items()) {
        if (item.kind == engine::DrawItem::Kind::Picture) pictures.push_back(&item);
        if (item.kind == engine::DrawItem::Kind::Text) texts.push_back(&item);
        if (item.kind == engine::DrawItem::Kind::FilledCircle && item.b.y > 0) shadow = &item;
    }
    // One picture of the unit's figure (named like its root object), outlined in the rim colour.
    ASSERT_EQ(pictures.size(), 1u);
    const engine::DrawItem& body = *pictures.back();
    EXPECT_EQ(body.text, "Knight");
    EXPECT_EQ(body.pictureFlags, engine::DrawItem::Flat);
    ExpectColor(body.outline, knight->rimColor());
    // Here a is the picture's lower corner and b its size, so the corner plus half the width is
    // the centre, which must sit on the unit's x of 2. The wider tolerances on height and foot
    // leave room for the padding around the figure.
    EXPECT_NEAR(body.a.x + body.b.x / 2, 2, 0.05f);
    EXPECT_NEAR(body.b.y, 2 * 1.25f, 0.1f);  // the skeleton's height, with the picture's padding
    EXPECT_NEAR(body.a.y, 3 - 0.1f, 0.15f);  // standing on its root
    ASSERT_NE(shadow, nullptr);
    EXPECT_LT(shadow->order, body.order);
    // The depth is the negated y of the root, so a unit at y 3 gets -3.
    EXPECT_FLOAT_EQ(body.depth, -3);  // sorted by where it stands
    EXPECT_TRUE(texts.empty());

    knight->SetRimColor(Color::Red());
    list.Clear();
    knight->DrawWorld(list);
    // Reads the second item as the figure's picture, so an extra item drawn ahead of it would
    // break this check.
    ExpectColor(list.items()[1].outline, Color::Red());

    world.engine().Module<engine::Renderer>().SetDebugOverlay(true);
    list.Clear();
    knight->DrawWorld(list);
    std::vector<std::string> labels;
    for (auto& item : list.items())
        if (item.kind == engine::DrawItem::Kind::Text) labels.push_back(item.text);
    EXPECT_EQ(labels, (std::vector<std::string>{"Knight", "idle"}));

    list.Clear();
    knight->SetRendererEnabled(false);
    knight->DrawWorld(list);
    EXPECT_TRUE(list.items().empty());
    // The renderer is switched on again first, so that the alpha of 0 is the one reason left for
    // drawing nothing. The list needs no clearing, as the disabled draw has added nothing to it.
    knight->SetRendererEnabled(true);
    knight->SetAlpha(0);
    knight->DrawWorld(list);
    EXPECT_TRUE(list.items().empty());
}

// The log is cleared before the spawn because the complaint about missing data is made while the
// unit is set up. With nothing to play, the animation counts as complete, so code that waits for
// its end is not held up.
TEST_F(SkeletonAnimationTest, WithoutDataItRefusesEverythingQuietly) {
    engine::Log::ClearRecent();
    SkeletonAnimation* plain = Spawn("Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->valid());
    EXPECT_TRUE(Logged("without skeleton data"));
    EXPECT_EQ(plain->SetAnimation(0, "idle", true), nullptr);
    EXPECT_FALSE(plain->SetSkin("set 1"));
    EXPECT_EQ(plain->FindBone("hand"), nullptr);
    EXPECT_TRUE(plain->IsCurrentAnimationComplete());
    world.Frames(3);
    engine::DrawList list;
    plain->DrawWorld(list);
    EXPECT_TRUE(list.items().empty());
}

// Deactivating the object ends the entry with an end callback and no completion, since idle was
// cut off and did not run out. Afterwards there is no current entry.
TEST_F(SkeletonAnimationTest, ClearStateOnDisableEndsWhatPlays) {
    SkeletonAnimation* knight = Spawn("Knight");
    knight->SetClearStateOnDisable(true);
    AnimationRecorder recorder;
    recorder.Attach(knight->state());
    knight->gameObject()->SetActive(false);
    EXPECT_EQ(recorder.Take(), (Lines{"end idle"}));
    EXPECT_EQ(knight->GetCurrent(), nullptr);
}

TEST_F(SkeletonAnimationTest, RebuildKeepsListenersAndWearsTheInitialSkin) {
    SkeletonAnimation* knight = Spawn("Knight");
    AnimationRecorder recorder;
    recorder.Attach(knight->state());
    // 40 frames play idle past its key at 0.5 s, and the Take below throws those records away so
    // that the rebuild is checked on its own.
    world.Frames(40);
    recorder.Take();
    knight->SetFlipX(true);

    knight->SetInitialSkin("set 2");
    // The rebuild makes a new skeleton but keeps the recorder's listeners. The new idle entry
    // starts inside this call, while its time-0 event waits for the next frame.
    knight->Initialize(true);
    EXPECT_EQ(knight->skeleton()->skinName(), "set 2");
    EXPECT_FALSE(knight->flipX());                      // a new skeleton
    EXPECT_EQ(recorder.Take(), (Lines{"start idle"}));  // the old entry is dropped without callbacks
    world.Frame();
    EXPECT_EQ(recorder.Take(), (Lines{"idle:step@0"}));
}

}  // namespace
