/*
 * Checks that world positions, which a Transform remembers between calls, never go stale. Each
 * test reads a position so that it is remembered, changes something in the chain of parents, and
 * compares the next answer bit for bit with one computed from the parent by Fresh(). The changes
 * cover moves, turns, scales and new parents, zeros that differ only in sign, and copies of a
 * tree.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "support/TestWorld.h"

namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// The world position worked out afresh from the parent's chain, bit for bit what position() must give.
Vector3 Fresh(const Transform& t) {
    // A root has no parent to apply, so its local position is its world position.
    return t.parent() ? t.parent()->TransformPoint(t.localPosition()) : t.localPosition();
}

// Compares bits because == calls +0 and -0 equal, which would hide the very difference one of the
// tests below looks for. The text names the step that failed.
void ExpectSameBits(Vector3 got, Vector3 want, const std::string& what) {
    EXPECT_EQ(std::bit_cast<uint32_t>(got.x), std::bit_cast<uint32_t>(want.x)) << what << ": x " << got.x;
    EXPECT_EQ(std::bit_cast<uint32_t>(got.y), std::bit_cast<uint32_t>(want.y)) << what << ": y " << got.y;
    EXPECT_EQ(std::bit_cast<uint32_t>(got.z), std::bit_cast<uint32_t>(want.z)) << what << ": z " << got.z;
}

class TransformPose : public ::testing::Test {
protected:
    TestWorld world;
    Transform* Make(const std::string& name, Transform* parent) {
        return world.engine().CreateGameObject(name, parent)->transform();
    }
};

// A child's world position is remembered between calls; every way its chain can change must show in
// the next answer, which is always the one worked out afresh.
TEST_F(TransformPose, ChildPositionFollowsEveryChangeOfItsChain) {
    Transform* root = Make("Root", nullptr);
    Transform* mid = Make("Mid", root);
    Transform* leaf = Make("Leaf", mid);
    Transform* other = Make("Other", nullptr);
    // While nothing is turned or scaled the offsets simply add up: leaf starts at (1, 2, 3) +
    // (0.5, -1, 0) + (2, 0, 1) = (3.5, 1, 4).
    root->SetLocalPosition({1, 2, 3});
    mid->SetLocalPosition({0.5f, -1, 0});
    leaf->SetLocalPosition({2, 0, 1});
    other->SetLocalPosition({-7, 4, 0});

    // The steps run in this order and each starts from the state the one before left. Moving the
    // old root, for instance, tests something only because the middle has just been put under the
    // other one. Insert new steps with that in mind.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"root moves",
         [&] {
             root->SetPosition({4, -2, 1});
         }},
        {"root turns", [&] { root->SetLocalRotation(Quaternion::Euler(0, 0, 30)); }},
        {"root turns in world space", [&] { root->SetRotation(Quaternion::Euler(0, 0, -45)); }},
        {"root scales",
         [&] {
             root->SetLocalScale({2, 0.5f, 1});
         }},
        {"middle moves",
         [&] {
             mid->SetLocalPosition({-3, 1, 0});
         }},
        {"middle turns",
         [&] {
             mid->SetLocalEulerAngles({0, 0, 90});
         }},
        {"middle scales",
         [&] {
             mid->SetLocalScale({3, 3, 1});
         }},
        {"leaf moves",
         [&] {
             leaf->SetLocalPosition({1, 1, 1});
         }},
        {"leaf moves in world space",
         [&] {
             leaf->SetPosition({10, 10, 0});
         }},
        {"middle under another root", [&] { mid->SetParent(other, false); }},
        {"old root moves, no longer an ancestor",
         [&] {
             root->SetPosition({100, 100, 0});
         }},
        {"new root moves",
         [&] {
             other->Translate({1, 0, 0});
         }},
        {"leaf straight under a root, pose kept", [&] { leaf->SetParent(root, true); }},
        {"root moves after taking the leaf",
         [&] {
             root->SetPosition({-5, 0, 0});
         }},
        {"leaf back under the middle", [&] { leaf->SetParent(mid, false); }},
        {"middle becomes a root", [&] { mid->SetParent(nullptr, false); }},
        {"middle moves as a root",
         [&] {
             mid->SetPosition({0, 9, 0});
         }},
    };
    for (const auto& [what, change] : changes) {
        (void)leaf->position();  // remembered before the change
        (void)mid->position();
        change();
        // The first read after the change is the one that could still give the old answer; the
        // second shows that what was remembered anew is right as well.
        ExpectSameBits(leaf->position(), Fresh(*leaf), what);
        ExpectSameBits(leaf->position(), Fresh(*leaf), what + ", asked again");
        ExpectSameBits(mid->position(), Fresh(*mid), what + " (middle)");
    }
}

// Writing a zero of the other sign leaves the pose equal (its version stays), but a child's world
// position can carry the sign: it must not keep the one it had.
TEST_F(TransformPose, ZeroOfTheOtherSignReachesTheChild) {
    Transform* root = Make("Root", nullptr);
    Transform* leaf = Make("Leaf", root);
    root->SetLocalRotation({0, -0.0f, 0, -1});  // no turn, but one that lets a -0 through
    // The -0 in x matters: in floating point -0 + +0 is +0 and -0 + -0 is -0, so the child's sign
    // follows the root's. With +0 here the sum would be +0 either way and the test would prove
    // nothing.
    leaf->SetLocalPosition({-0.0f, 0, -0.0f});
    const std::vector<std::pair<std::string, std::function<void(float)>>> writes = {
        {"local position",
         [&](float x) {
             root->SetLocalPosition({x, 0, 0});
         }},
        {"world position",
         [&](float x) {
             root->SetPosition({x, 0, 0});
         }},
    };
    for (const auto& [what, write] : writes) {
        // On the second pass the root still holds the -0 of the first, so this write also checks
        // the way back to +0.
        write(0.0f);
        ExpectSameBits(leaf->position(), {0.0f, 0, 0}, what + " +0");
        const uint64_t version = root->version();
        // Equal by ==, so the version does not move. A remembered position checked against the
        // version alone would therefore still answer +0 here.
        write(-0.0f);
        EXPECT_EQ(root->version(), version) << what << ": an equal pose keeps its version";
        ExpectSameBits(leaf->position(), {-0.0f, 0, 0}, what + " -0");
        ExpectSameBits(leaf->position(), Fresh(*leaf), what + " -0");
    }
}

// A copy's children start with nothing remembered: they answer from their own chain at once.
TEST_F(TransformPose, CopiedChildAnswersFromItsOwnChain) {
    Transform* root = Make("Root", nullptr);
    Transform* leaf = Make("Leaf", root);
    root->SetLocalPosition({1, 0, 0});
    leaf->SetLocalPosition({0, 2, 0});
    (void)leaf->position();
    // A live object can be copied as well as a template. The quarter turn takes the leaf's offset
    // (0, 2, 0) to about (-2, 0, 0), so the copied leaf belongs near (3, 5, 0), while the original
    // stays at (1, 2, 0).
    engine::GameObject* copy =
        world.engine().Instantiate(root->gameObject(), Vector3{5, 5, 0}, Quaternion::Euler(0, 0, 90));
    Transform* copiedLeaf = copy->transform()->GetChild(0);
    ASSERT_NE(copiedLeaf, nullptr);
    ExpectSameBits(copiedLeaf->position(), Fresh(*copiedLeaf), "copy");
    ExpectSameBits(leaf->position(), Fresh(*leaf), "original");
    // Moving the copy must reach its own leaf, which has just remembered a position.
    copy->transform()->SetPosition({0, 0, 0});
    ExpectSameBits(copiedLeaf->position(), Fresh(*copiedLeaf), "copy moved");
}

}  // namespace
