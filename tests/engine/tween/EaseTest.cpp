/*
 * Calls Evaluate directly, with no engine world or frames involved. A table pins known points of
 * the curves, a loop over the enum's numeric range pins their exact ends, and sampled sweeps check
 * the shape in between for overshooting and steadily rising kinds. The numeric values of some
 * kinds are pinned too, since the range loop depends on the enum's numbering.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

using engine::Ease;
namespace ease = engine::ease;

namespace {

struct Case {
    Ease kind;
    float t;
    float expected;
};

// Related rows can be derived from one another. InBounce at 0.5 is 1 - 0.765625 = 0.234375, the
// mirror of OutBounce, and InOutCubic at 0.25 is half of InCubic at 0.5, so 0.125 / 2 = 0.0625.
const Case kKnown[] = {
    {Ease::Linear, 0.5f, 0.5f},
    {Ease::Linear, 0.25f, 0.25f},
    {Ease::InSine, 0.5f, 0.2928932f},
    {Ease::OutSine, 0.5f, 0.7071068f},
    {Ease::InOutSine, 0.5f, 0.5f},
    {Ease::InOutSine, 0.25f, 0.1464466f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.75f, 0.984375f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.5f, 0.1339746f},
    {Ease::OutCirc, 0.5f, 0.8660254f},
    {Ease::InOutCirc, 0.5f, 0.5f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.5f, 0.5f},
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InOutElastic, 0.5f, 0.5f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 1 / 2.75f, 1.0f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
};

// Stepping from kFirst to kLast works only while the kinds between them are numbered without gaps.
// A kind numbered outside this range is not reached by the end-value test.
constexpr int kFirst = static_cast<int>(Ease::Linear);
constexpr int kLast = static_cast<int>(Ease::InOutBounce);

}  // namespace

TEST(Ease, KnownValues) {
    for (const Case& c : kKnown)
        EXPECT_NEAR(ease::Evaluate(c.kind, c.t), c.expected, 1e-5f)
            << "kind " << static_cast<int>(c.kind) << " at " << c.t;
}

TEST(Ease, EveryKindStartsAtZeroAndEndsAtOneExactly) {
    for (int k = kFirst; k <= kLast; ++k) {
        Ease kind = static_cast<Ease>(k);
        EXPECT_EQ(ease::Evaluate(kind, 0), 0.0f) << k;
        EXPECT_EQ(ease::Evaluate(kind, 1), 1.0f) << k;
        // Beyond the ends (and NaN) the curve holds its end values.
        EXPECT_EQ(ease::Evaluate(kind, -0.5f), 0.0f) << k;
        EXPECT_EQ(ease::Evaluate(kind, 2), 1.0f) << k;
        // NaN compares false with everything, so a clamp made only of less-than and greater-than
        // tests would let it through and fail here.
        EXPECT_EQ(ease::Evaluate(kind, std::nanf("")), 0.0f) << k;
    }
}

TEST(Ease, NumbersStoredInTemplatesKeepTheirMeaning) {
    EXPECT_EQ(static_cast<int>(Ease::Linear), 1);
    EXPECT_EQ(static_cast<int>(Ease::OutExpo), 18);
    EXPECT_TRUE(ease::IsValid(18));
    EXPECT_FALSE(ease::IsValid(-1));
    EXPECT_FALSE(ease::IsValid(static_cast<int>(Ease::Custom) + 1));
}

TEST(Ease, BackOvershootsByItsSetting) {
    float peak = 0;
    for (int i = 0; i <= 100; ++i) peak = std::fmax(peak, ease::Evaluate(Ease::OutBack, i / 100.0f));
    EXPECT_GT(peak, 1.05f);
    float bigger = 0;
    // The fourth argument replaces the default overshoot, and 4 must give a higher peak than the
    // default.
    for (int i = 0; i <= 100; ++i) bigger = std::fmax(bigger, ease::Evaluate(Ease::OutBack, i / 100.0f, 4));
    EXPECT_GT(bigger, peak);
    // Without overshoot the back ease is the cubic one.
    EXPECT_NEAR(ease::Evaluate(Ease::OutBack, 0.3f, 0), ease::Evaluate(Ease::OutCubic, 0.3f), 1e-6f);
}

TEST(Ease, NonOvershootingKindsStayWithinZeroAndOneAndNeverFallBack) {
    const Ease kinds[] = {Ease::InSine,    Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,   Ease::OutQuad,
                          Ease::InCubic,   Ease::OutQuart, Ease::InOutQuint, Ease::InExpo,   Ease::OutExpo,
                          Ease::InOutExpo, Ease::InCirc,   Ease::OutCirc,    Ease::InOutCirc};
    for (Ease kind : kinds) {
        // Starting at 0 makes the first comparison a lower bound as well: no curve may open below
        // -1e-6.
        float last = 0;
        for (int i = 1; i <= 200; ++i) {
            float v = ease::Evaluate(kind, i / 200.0f);
            EXPECT_GE(v, last - 1e-6f) << static_cast<int>(kind) << " at " << i;
            EXPECT_LE(v, 1.0f);
            last = v;
        }
    }
}

TEST(Ease, BounceTouchesTheEndBeforeFinishing) {
    // Out-bounce reaches 1 at 1/2.75 and drops back; in-bounce mirrors it near the start.
    EXPECT_NEAR(ease::Evaluate(Ease::OutBounce, 1 / 2.75f), 1.0f, 1e-6f);
    // The table gives 0.765625 here, the low point between two touches of 1.
    EXPECT_LT(ease::Evaluate(Ease::OutBounce, 0.5f), 0.8f);
    // 1 - 1/2.75 is about 0.636, which mirrors to out-bounce at about 0.364, where its value is 1.
    EXPECT_NEAR(ease::Evaluate(Ease::InBounce, 1 - 1 / 2.75f), 0.0f, 1e-6f);
}
