// The hidden-colour shell game: shuffle, one swap toward index 0, the white reveal, the strike that spares
// the target circle, two passes with two different colours, and the end without an enemy in sight.
#include <gtest/gtest.h>

#include "FieldWorld.h"
#include "battle/actors/bosses/DrTampActor.h"
#include "battle/skills/field/HiddenColorLightningSkill.h"
#include "engine/physics/Collider2D.h"

namespace fieldtest {
namespace {

using Framework::Skills::HiddenColorLightningSkill;

// Puts the FieldTamp boss in the world and finds its skill by id 70. The base constructor has
// already spawned the boss and run two frames, so the skill lookup has a boss to ask. Either
// pointer stays null when the id or the cast to its type fails.
struct LightningWorld : FieldWorld {
    LightningWorld() : FieldWorld("field/units/FieldTamp") {
        lightning = Skill<HiddenColorLightningSkill>(70);
        tamp = dynamic_cast<Framework::Character::DrTampActor*>(boss);
    }
    // A snapshot by value, indexed by circle, so it can be compared with the colours of later
    // frames.
    std::vector<engine::Color> Colors() const {
        std::vector<engine::Color> out;
        for (int i = 0; i < 4; ++i) out.push_back(lightning->AreaColor(i));
        return out;
    }
    // White means red, green and blue all at 1 or more; alpha is not looked at.
    bool AllWhite() const {
        for (int i = 0; i < 4; ++i)
            if (lightning->AreaColor(i).r < 1 || lightning->AreaColor(i).g < 1 ||
                lightning->AreaColor(i).b < 1)
                return false;
        return true;
    }
    // Frames until the condition holds, at most limit; false on the limit.
    template <class F>
    bool Until(F done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            bw.Frame();
        }
        // The condition is tested before each frame, so one that already holds costs no frame.
        // This last test covers the state after the final allowed frame.
        return done();
    }
    HiddenColorLightningSkill* lightning = nullptr;
    Framework::Character::DrTampActor* tamp = nullptr;
};

TEST(HiddenColorLightning, OneSwapMovesEveryColourOneCircleTowardIndexZero) {
    LightningWorld w;
    w.Hero({0, -2, 0});
    w.bw.Frames(2);
    ASSERT_TRUE(w.lightning && w.tamp);
    w.lightning->Cast();
    // The collider must be off as soon as Cast returns, before any frame runs.
    EXPECT_FALSE(w.boss->gameObject()->GetInterface<engine::Collider2D>()->enabled());
    ASSERT_TRUE(w.Until([&] { return w.lightning->AreaShown(0); }));
    const auto shown = w.Colors();
    // The first frame with any difference is taken as the finished swap, so all four colours have
    // to change within one frame.
    ASSERT_TRUE(w.Until([&] { return !(w.Colors() == shown); }));
    const auto swapped = w.Colors();
    // Circle 0 now holds what circle 1 showed, and circle 3 wraps round to the old colour of
    // circle 0.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(swapped[static_cast<size_t>(i)], shown[static_cast<size_t>((i + 1) % 4)]) << "circle " << i;
    // A flash count of 0.25 / 0.1 = 2.5 runs three flashes before the white reveal.
    int flashes = 0;
    // Starts true because the circles were last seen shown. A flash is counted on the step from
    // shown to hidden, and before the white test, so a hide in the final frame still counts.
    bool shownBefore = true;
    ASSERT_TRUE(w.Until([&] {
        const bool shown = w.lightning->AreaShown(0);
        if (shownBefore && !shown) ++flashes;
        shownBefore = shown;
        return w.AllWhite();
    }));
    EXPECT_EQ(flashes, 3);
    // Stops the test on a negative index, which the cast to size_t below would turn into a huge
    // one.
    ASSERT_GE(w.lightning->TargetArea(), 0);
    EXPECT_EQ(swapped[static_cast<size_t>(w.lightning->TargetArea())], *w.lightning->TargetColor())
        << "the target circle holds the target colour after the swap";
}

TEST(HiddenColorLightning, TheStrikeSparesOnlyWhoStandsInTheTargetCircle) {
    LightningWorld w;
    Actor* safe = w.Hero({0, -2, 0});
    Actor* wrongCircle = w.Hero({0, -2.2f, 0});
    Actor* outside = w.Hero({0, -2.4f, 0});
    w.bw.Frames(2);
    w.lightning->Cast();
    ASSERT_TRUE(w.Until([&] { return w.AllWhite() && w.lightning->TargetArea() >= 0; }));
    const int target = w.lightning->TargetArea();
    // Circle centres lie 1.5 apart around x = 0: -2.25, -0.75, 0.75 and 2.25.
    auto circleX = [](int i) { return 1.5f * static_cast<float>(i) - 2.25f; };
    FieldWorld::MoveTo(safe, {circleX(target), 0, 0});
    // The next index modulo 4 is never the target itself; target 3 gives circle 0.
    FieldWorld::MoveTo(wrongCircle, {circleX((target + 1) % 4), 0, 0});
    const float full = safe->Health()->MaxHealth();
    // The hero left outside serves as the signal that the strike has landed, and must be hurt
    // within 60 frames.
    ASSERT_TRUE(w.Until([&] { return outside->Health()->CurrentHealth() < full; }, 60));
    EXPECT_FLOAT_EQ(safe->Health()->CurrentHealth(), full);
    EXPECT_FLOAT_EQ(wrongCircle->Health()->CurrentHealth(), full - 10);
    EXPECT_FLOAT_EQ(outside->Health()->CurrentHealth(), full - 10);
}

TEST(HiddenColorLightning, ACastRunsTwoPassesOfDifferentColoursThenTheBossIsVulnerable) {
    LightningWorld w;
    w.Hero({0, -2.4f, 0});
    w.bw.Frames(2);
    w.lightning->Cast();
    std::vector<engine::Color> targets;
    // The frame cap lets a cast that never ends fail the check below instead of hanging the test.
    for (int i = 0; i < 600 && w.lightning->IsExecuting(); ++i) {
        // A colour is stored only when it differs from the last one stored. Frames reading A, A,
        // none, B give two entries, while A in both passes would give one and fail the size check.
        if (auto c = w.lightning->TargetColor(); c && (targets.empty() || !(targets.back() == *c)))
            targets.push_back(*c);
        w.bw.Frame();
    }
    EXPECT_FALSE(w.lightning->IsExecuting());
    EXPECT_EQ(w.lightning->PassesStarted(), HiddenColorLightningSkill::NUMBER_OF_TARGET_COLOR_PER_CAST);
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_FALSE(targets[0] == targets[1]);
    EXPECT_TRUE(w.tamp->Vulnerable);
    EXPECT_TRUE(w.tamp->AfterSkill3);
    EXPECT_TRUE(w.boss->gameObject()->GetInterface<engine::Collider2D>()->enabled());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(w.lightning->AreaShown(i));
}

TEST(HiddenColorLightning, WithNoEnemyInSightTheCastEndsAtOnceAndTheBossIsVulnerable) {
    LightningWorld w;
    w.lightning->Cast();
    w.bw.Frames(2);
    EXPECT_FALSE(w.lightning->IsExecuting());
    EXPECT_EQ(w.lightning->PassesStarted(), 0);
    // The boss becomes vulnerable even though no pass was started.
    EXPECT_TRUE(w.tamp->Vulnerable);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(w.lightning->AreaShown(i));
}

TEST(HiddenColorLightning, AnInterruptHidesTheCirclesAndLeavesTheBossVulnerable) {
    LightningWorld w;
    w.Hero({0, -2.4f, 0});
    w.bw.Frames(2);
    w.lightning->Cast();
    ASSERT_TRUE(w.Until([&] { return w.lightning->AreaShown(0); }));
    w.lightning->Stop();
    // Two seconds, or 120 frames, give anything still running after Stop time to show a circle or
    // start a second pass.
    w.Seconds(2);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(w.lightning->AreaShown(i));
    EXPECT_TRUE(w.tamp->Vulnerable);
    EXPECT_EQ(w.lightning->PassesStarted(), 1);
}

}  // namespace
}  // namespace fieldtest
