#include <gtest/gtest.h>

#include "engine/animation/FigurePose.h"

namespace {

using engine::FigurePose;
using engine::PoseAt;
using engine::PoseKind;
using engine::PoseKindOf;

TEST(FigurePose, TheAnimationNameSaysThePose) {
    struct Case {
        const char* name;
        PoseKind kind;
    };
    const Case cases[] = {
        {"idle", PoseKind::Idle},       {"tired", PoseKind::Idle},     {"run", PoseKind::Run},
        {"Walk_Fast", PoseKind::Run},   {"attack", PoseKind::Attack},  {"attack2", PoseKind::Attack},
        {"skill", PoseKind::Cast},      {"cast_fire", PoseKind::Cast}, {"hit1", PoseKind::Hurt},
        {"hit3", PoseKind::Hurt},       {"kk", PoseKind::Faint},       {"stun", PoseKind::Faint},
        {"die_front", PoseKind::Death}, {"die_back", PoseKind::Death}, {"victory", PoseKind::Victory},
        {"win", PoseKind::Victory},     {"", PoseKind::Idle},
    };
    for (const Case& c : cases) EXPECT_EQ(PoseKindOf(c.name), c.kind) << c.name;
}

TEST(FigurePose, EachPoseMovesTheFigureItsOwnWay) {
    // Idle breathes: its height changes over a breath and comes back.
    EXPECT_NE(PoseAt(PoseKind::Idle, 0.4f, 1).scaleY, PoseAt(PoseKind::Idle, 1.2f, 1).scaleY);
    EXPECT_NEAR(PoseAt(PoseKind::Idle, 1.6f, 1).scaleY, 1, 1e-4f);
    // Running leans forwards and bobs.
    FigurePose run = PoseAt(PoseKind::Run, 0.11f, 0.5f);
    EXPECT_LT(run.leanDeg, 0);
    EXPECT_GT(run.offset.y, 0);
    // The attack winds up backwards, then lunges forwards past where it stood, and comes home.
    EXPECT_LT(PoseAt(PoseKind::Attack, 0.2f, 0.6f).offset.x, 0);
    EXPECT_GT(PoseAt(PoseKind::Attack, 0.4f, 0.6f).offset.x, 0.2f);
    EXPECT_NEAR(PoseAt(PoseKind::Attack, 0.6f, 0.6f).offset.x, 0, 1e-4f);
    // The cast glows most in its middle.
    EXPECT_GT(PoseAt(PoseKind::Cast, 0.45f, 0.9f).glow, 0.95f);
    EXPECT_NEAR(PoseAt(PoseKind::Cast, 0.9f, 0.9f).glow, 0, 1e-4f);
    // A hurt unit flashes at once and is knocked back.
    FigurePose hurt = PoseAt(PoseKind::Hurt, 0.1f, 0.3f);
    EXPECT_GT(PoseAt(PoseKind::Hurt, 0, 0.3f).flash, 0.99f);
    EXPECT_LT(hurt.offset.x, 0);
    EXPECT_GT(hurt.leanDeg, 0);
    // Fainted, it lies with stars over it; dead, it falls and fades out, and stays gone.
    EXPECT_TRUE(PoseAt(PoseKind::Faint, 3, 1).stars);
    EXPECT_GT(PoseAt(PoseKind::Faint, 3, 1).leanDeg, 60);
    EXPECT_GT(PoseAt(PoseKind::Death, 0.3f, 0.6f).leanDeg, 80);
    EXPECT_LT(PoseAt(PoseKind::Death, 0.3f, 0.6f).alpha, 1);
    EXPECT_EQ(PoseAt(PoseKind::Death, 5, 0.6f).alpha, 0);
    // Victory hops.
    EXPECT_GT(PoseAt(PoseKind::Victory, 0.3f, 1.2f).offset.y, 0.2f);
    EXPECT_NEAR(PoseAt(PoseKind::Victory, 0.6f, 1.2f).offset.y, 0, 1e-4f);
}

}  // namespace
