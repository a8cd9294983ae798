// Exact-class tests by a class's own name: no base class and no namespace counts.
#include <gtest/gtest.h>

#include "battle/actors/states/ExactKind.h"

namespace {

struct Stun {
    virtual ~Stun() = default;
};
struct StunLike : Stun {};

namespace other {
struct Stun {
    virtual ~Stun() = default;
};
}  // namespace other

TEST(ExactKind, OnlyTheObjectsOwnClassNameMatches) {
    using Framework::Character::ExactKind;
    const Stun stun;
    const StunLike like;
    const other::Stun namesake;
    const Stun* none = nullptr;
    // Every object is asked more than once and for other names in between: the answers may not stick
    // to the class asked about first.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(ExactKind::Is(&stun, "Stun"));
        EXPECT_FALSE(ExactKind::Is(&stun, "StunLike"));
        EXPECT_FALSE(ExactKind::Is(&stun, "Stu"));
        EXPECT_TRUE(ExactKind::Is(&like, "StunLike"));
        EXPECT_FALSE(ExactKind::Is(&like, "Stun"));
        EXPECT_TRUE(ExactKind::Is(&namesake, "Stun"));
        EXPECT_FALSE(ExactKind::Is(&namesake, "other::Stun"));
        const Stun& seenAsBase = like;
        EXPECT_FALSE(ExactKind::Is(&seenAsBase, "Stun"));
        EXPECT_FALSE(ExactKind::Is(none, "Stun"));
    }
}

}  // namespace
