/*
 * Checks the framework's helper functions one group at a time: constants, JSON reading and
 * writing, byte-stored integers, and the extensions for strings, layer masks, vectors, scene
 * objects, transforms, cameras and skeletons. Tests that need a scene, content or a data folder
 * build their own TestWorld on the "framework" fixtures, so nothing carries over through the
 * scene. Helpers that start tweens or depend on animation time are followed by a call that lets
 * the world run before the result is read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Layers.h"
#include "engine/Reflection.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/util/ColorValue.h"
#include "framework/util/Constants.h"
#include "framework/util/ExtensionCamera.h"
#include "framework/util/ExtensionComponent.h"
#include "framework/util/ExtensionLayerMask.h"
#include "framework/util/ExtensionSceneObject.h"
#include "framework/util/ExtensionSkeletonAnimation.h"
#include "framework/util/ExtensionString.h"
#include "framework/util/ExtensionTransform.h"
#include "framework/util/ExtensionVector3.h"
#include "framework/util/JsonHelper.h"
#include "framework/util/MultiTag.h"
#include "framework/util/MultiTagManager.h"
#include "framework/util/SerializableInteger.h"
#include "framework/util/VrnJsonHelper.h"
#include "support/TestWorld.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Sample record for the JSON tests. Fields names each member, and the written text follows the
// order of these calls, so reordering them breaks the exact text compared below.
struct Score {
    int id = 0;
    std::string name;
    float value = 0;
    void Fields(engine::FieldVisitor& f) {
        f("id", id);
        f("name", name);
        f("value", value);
    }
};

TEST(Constants, FixedValuesAndNumberTexts) {
    EXPECT_EQ(Constants::MAX_ENEMY_NUMBER, 30);
    EXPECT_EQ(Constants::X_LOW, -5.5f);
    EXPECT_EQ(Constants::Y_HIGH, 1.4f);
    EXPECT_EQ(Constants::NumberString1Digit().size(), 99999u);
    EXPECT_EQ(Constants::NumberString1Digit()[0], "0");
    // Entry i holds the text of i, so 99999 entries run from "0" to "99998".
    EXPECT_EQ(Constants::NumberString1Digit()[99998], "99998");
    EXPECT_EQ(Constants::NumberString2Digit().size(), 60u);
    // The two-digit table pads with a zero, so 5 becomes "05".
    EXPECT_EQ(Constants::NumberString2Digit()[5], "05");
    // 99999 is one past the last table entry and -1 lies before the first. Both get a replacement
    // text instead of an out-of-range read, and the second argument changes which text that is.
    EXPECT_STREQ(Constants::NumberText(99999), "99999999");
    EXPECT_STREQ(Constants::NumberText(-1, Constants::NUMBER_STRING_RESOURCE_MAX), "99999");
    EXPECT_EQ(ColorValue::ORANGE, engine::Color(1, 0.65f, 0, 1));
}

TEST(Constants, TemplatesAndLayersComeFromTheContentAndTheLayerTable) {
    // The fixture content names layer 9 "Enemy" (config/layers.json).
    {
        TestWorld world(TestWorld::Fixtures("framework"));
        ASSERT_NE(Constants::PREFAB_STATUS_KNOCKDOWN(), nullptr);
        EXPECT_EQ(Constants::PREFAB_STATUS_KNOCKDOWN()->name(), "Status_KnockDown");
        EXPECT_EQ(Constants::PREFAB_EMO_SAD(), nullptr);  // missing from the content: left empty
        EXPECT_EQ(Constants::LAYER_ENEMY(), 9);
        // An unknown layer name gives -1, which is not a usable layer number, so callers have to
        // check before shifting by it.
        EXPECT_EQ(Constants::LAYER_LOS(), -1);  // a name the project does not define
    }
}

TEST(JsonHelper, ArraysAreWrappedUnderItems) {
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{1, 2, 3}), "{\"Items\":[1,2,3]}");
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{}), "{\"Items\":[]}");
    EXPECT_EQ(JsonHelper::FromJson<int>("{\"Items\":[1,2,3]}"), (std::vector<int>{1, 2, 3}));
    // The whole float 2 is written as 2.0, while the int id stays 2, so the number's type shows in
    // the text.
    std::string records = JsonHelper::ToJson(std::vector<Score>{{1, "a", 0.5f}, {2, "b", 2}});
    EXPECT_EQ(
        records,
        "{\"Items\":[{\"id\":1,\"name\":\"a\",\"value\":0.5},{\"id\":2,\"name\":\"b\",\"value\":2.0}]}");
    auto back = JsonHelper::FromJson<Score>(records);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].name, "b");
    std::vector<int> kept{9};
    // The item "x" cannot be read as an int, so the read fails as a whole.
    EXPECT_FALSE(JsonHelper::TryFromJson("{\"Items\":[\"x\"]}", kept));
    EXPECT_EQ(kept, (std::vector<int>{9}));  // a failed read keeps what was there
}

TEST(VrnJsonHelper, RecordsLiveInTheDataFolderOnly) {
    // The world supplies both the data folder that Save and Load use and the content that
    // LoadDefault reads.
    TestWorld world(TestWorld::Fixtures("framework"));
    Score s{7, "seven", 1.5f};
    ASSERT_TRUE(VRN::JsonHelper::Save(s, "score.json"));
    auto loaded = VRN::JsonHelper::Load<Score>("score.json");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->name, "seven");
    EXPECT_FALSE(VRN::JsonHelper::Load<Score>("missing.json").has_value());
    // Names that would leave the data folder are refused, for reading and writing.
    EXPECT_FALSE(VRN::JsonHelper::Save(s, "../escape.json"));
    EXPECT_FALSE(VRN::JsonHelper::Save(s, "/tmp/escape.json"));
    EXPECT_FALSE(VRN::JsonHelper::Save(s, "sub/dir.json"));
    // "../escape.json" would land in the parent of the data folder, so this looks there to prove
    // that the refused save wrote nothing.
    EXPECT_FALSE(
        std::filesystem::exists(std::filesystem::path(world.dataDir()).parent_path() / "escape.json"));
    EXPECT_FALSE(VRN::JsonHelper::Load<Score>("../score.json").has_value());

    // Reading takes a bare array, while ArrayToJson wraps its output under "Array". The two texts
    // therefore have different shapes.
    auto arr = VRN::JsonHelper::LoadArrayFromJson<int>("[4,5]");
    ASSERT_TRUE(arr.has_value());
    EXPECT_EQ(*arr, (std::vector<int>{4, 5}));
    EXPECT_EQ(VRN::JsonHelper::ArrayToJson(std::vector<int>{4, 5}), "{\"Array\":[4,5]}");
    {
        // The inner scope closes the stream, which flushes the text to disk before the load below
        // opens the file.
        std::ofstream out(std::filesystem::path(world.dataDir()) / "list.json");
        out << "[1,2]";
    }
    EXPECT_EQ(*VRN::JsonHelper::LoadArrayFromDataPath<int>("list.json"), (std::vector<int>{1, 2}));
    // The default record comes from the content, not the data folder: its id is 3, while the
    // record saved above has 7.
    auto fallback = VRN::JsonHelper::LoadDefault<Score>("Defaults/Score");
    ASSERT_TRUE(fallback.has_value());
    EXPECT_EQ(fallback->id, 3);
}

TEST(SerializableInteger, BytesKeepTheirMachineOrder) {
    BrackwynGames::Inspector::Int16S minusTwo(-2);
    // In 16 bits -2 is 0xFFFE. A little-endian machine stores the low byte first, giving FE and
    // then FF.
    ASSERT_EQ(minusTwo.Bytes().size(), 2u);
    if (std::endian::native == std::endian::little) {
        EXPECT_EQ(minusTwo.Bytes(), (std::vector<int>{0xFE, 0xFF}));
        EXPECT_TRUE(minusTwo.LowByteFirst());
    }
    EXPECT_EQ(static_cast<int16_t>(minusTwo), -2);
    // A record made on a machine of the other order reads back the same.
    std::string json = "{\"_bytes\":[0,0,1,2],\"_endianness\":" +
                       std::string(std::endian::native == std::endian::little ? "false" : "true") + "}";
    // On a little-endian machine the flag in the text is false, so 0,0,1,2 is read with the high
    // byte first: 1 * 256 + 2 = 258, or 0x0102.
    BrackwynGames::Inspector::UInt32S foreign;
    ASSERT_TRUE(services::JsonRecord::FromJson(json, foreign));
    EXPECT_EQ(static_cast<uint32_t>(foreign), 0x0102u);
    // The value is larger than 32 bits can hold, so losing the upper half would show here.
    EXPECT_EQ(static_cast<uint64_t>(BrackwynGames::Inspector::UInt64S(1234567890123ull)), 1234567890123ull);
}

TEST(Extensions, StringsMasksAndVectors) {
    std::string blank = " ";
    // The cast picks the pointer overload. A null pointer counts as empty, while a single space
    // counts as not empty.
    EXPECT_FALSE(ExtensionString::IsNotEmpty(static_cast<const std::string*>(nullptr)));
    EXPECT_FALSE(ExtensionString::IsNotEmpty(std::string()));
    EXPECT_TRUE(ExtensionString::IsNotEmpty(&blank));
    TestWorld world(TestWorld::Fixtures("framework"));
    GameObject* go = world.Create("E");
    go->SetLayer(9);
    EXPECT_TRUE(ExtensionLayerMask::Contains(ExtensionLayerMask::AddLayer(0, 9), go));
    EXPECT_FALSE(ExtensionLayerMask::Contains(0, go));
    // Adding and then removing the same layer must leave no bit behind.
    EXPECT_EQ(ExtensionLayerMask::RemoveLayer(ExtensionLayerMask::AddLayer(0, 9), 9), 0);
    EXPECT_EQ(ExtensionLayerMask::AddLayer(0, 41), 1 << 9);  // layer mod 32
    // Layer 3 is bit 3, so "only" gives 1 << 3 = 8 and "ignore only" gives all the other bits, ~8.
    // Neither call needs a component, so null is accepted.
    EXPECT_EQ(ExtensionComponent::LayerMaskOnly(nullptr, 3), 8);
    EXPECT_EQ(ExtensionComponent::LayerMaskIgnoreOnly(nullptr, 3), ~8);
    // Compare allows a small difference: 0.005 still counts as equal and 0.02 does not.
    EXPECT_TRUE(ExtensionVector3::Compare({0, 0, 0}, {0.005f, 0, 0}));
    EXPECT_FALSE(ExtensionVector3::Compare({0, 0, 0}, {0.02f, 0, 0}));
    // The distance is exactly 5 (3-4-5 triangle), so a point on the border counts as inside.
    EXPECT_TRUE(ExtensionVector3::InsideCircle({3, 4, 0}, {0, 0, 0}, 5));
    BrackwynGames::Util::Bound2D b(1, 2, 3, 4);
    // Only x and y are drawn from the rectangle. The z of the given point, 7, is kept.
    Vector3 r = ExtensionVector3::RandomInBound2D({0, 0, 7}, b);
    EXPECT_TRUE(b.Contains(r));
    EXPECT_EQ(r.z, 7);
}

TEST(Extensions, TagsAndLayersOfSceneObjects) {
    // The fixture content names layer 9 "Enemy" (config/layers.json).
    {
        TestWorld world(TestWorld::Fixtures("framework"));
        // The tag searches below need this manager in the scene.
        world.Create("Tags")->AddComponent<Framework::Util::MultiTagManager>();
        GameObject* ab = world.Create("AB");
        ab->AddComponent<Framework::Util::MultiTag>()->SetTags({"a", "b"});
        GameObject* a = world.Create("A");
        a->AddComponent<Framework::Util::MultiTag>()->SetTags({"a"});
        // The order of the asked tags does not matter: "b", "a" matches an object tagged "a", "b".
        EXPECT_TRUE(ExtensionSceneObject::HasTag(ab, {"b", "a"}));
        EXPECT_FALSE(ExtensionSceneObject::HasTag(a, {"b"}));
        // This search accepts objects that carry further tags, so AB is found too. The "only"
        // search on the next line wants exactly the given set and leaves AB out.
        EXPECT_EQ(ExtensionSceneObject::FindGameObjectsWithTags({"a"}), (std::vector<GameObject*>{ab, a}));
        EXPECT_EQ(ExtensionSceneObject::FindGameObjectsWithOnlyTags({"a"}), (std::vector<GameObject*>{a}));
        GameObject* late = world.Create("Late");  // made after the first search: not seen by searches
        late->AddComponent<Framework::Util::MultiTag>()->SetTags({"a"});
        EXPECT_EQ(ExtensionSceneObject::FindGameObjectsWithTags({"a"}).size(), 2u);

        GameObject* parent = world.Create("P");
        GameObject* child = world.engine().CreateGameObject("C", parent->transform());
        // Inactive on purpose: the recursive call must reach inactive children as well.
        child->SetActive(false);
        ExtensionSceneObject::SetLayerRecursively(parent, "Enemy");
        EXPECT_EQ(child->layer(), 9);
        EXPECT_TRUE(ExtensionSceneObject::CompareLayer(parent, "Enemy"));
        // A name missing from the layer table changes nothing, so the parent keeps layer 9.
        ExtensionSceneObject::SetLayerRecursively(parent, "NoSuchLayer");
        EXPECT_EQ(parent->layer(), 9);
    }
}

TEST(Extensions, ARayFindsTheFirstColliderOfTheLayer) {
    // The fixture content names layer 9 "Enemy" (config/layers.json).
    {
        TestWorld world(TestWorld::Fixtures("framework"));
        GameObject* shooter = world.Create("Shooter");
        GameObject* near = world.Create("Near");
        near->transform()->SetPosition({2, 0, 0});
        // Near stands in the path at x = 2 but is not on layer 9, so the ray has to pass it and
        // report Far.
        near->AddComponent<engine::BoxCollider2D>();
        GameObject* far = world.Create("Far");
        far->transform()->SetPosition({5, 0, 0});
        far->SetLayer(9);
        far->AddComponent<engine::BoxCollider2D>();
        EXPECT_EQ(ExtensionSceneObject::RaycastCollider2DTarget(shooter, {1, 0}, "Enemy"), far);
        // Far stands at x = 5, beyond a reach of 3, so nothing is hit.
        EXPECT_EQ(ExtensionSceneObject::RaycastCollider2DTarget(shooter, {1, 0}, "Enemy", 3), nullptr);
        // Pointing the ray the other way leaves both boxes behind the shooter.
        EXPECT_EQ(ExtensionSceneObject::RaycastCollider2DTarget(shooter, {-1, 0}, "Enemy"), nullptr);
    }
}

TEST(Extensions, TranslateToGroundTweensAndCallsBack) {
    TestWorld world(TestWorld::Fixtures("framework"));
    GameObject* go = world.Create("Drop");
    go->transform()->SetPosition({0, 3, 0});
    struct Calls {
        int started = 0, done = 0;
        void Start() { ++started; }
        void Done() { ++done; }
    };
    // A Callback does not keep its receiver alive, so this pointer has to last until the tween has
    // finished. If it were released earlier, neither count would rise.
    auto calls = std::make_shared<Calls>();
    ExtensionSceneObject::TranslateToGround(go, {0, -1, 0}, 2, 0.5f,
                                            BrackwynGames::EventSystem::Callback<>(calls, &Calls::Start),
                                            BrackwynGames::EventSystem::Callback<>(calls, &Calls::Done));
    world.Seconds(1);
    // The move is direction times distance: 3 + (-1 * 2) = 1. The 0.5 second tween ends well
    // within the second that was run.
    EXPECT_EQ(go->transform()->position(), Vector3(0, 1, 0));
    EXPECT_EQ(calls->started, 1);
    EXPECT_EQ(calls->done, 1);
}

TEST(Extensions, TransformsChildrenAndTurning) {
    TestWorld world(TestWorld::Fixtures("framework"));
    GameObject* root = world.Create("fx");
    GameObject* a = world.engine().CreateGameObject("fx", root->transform());
    GameObject* b = world.engine().CreateGameObject("fx-big", a->transform());
    // Inactive and one level deeper, below a, to show that it goes together with its parent.
    b->SetActive(false);
    GameObject* keep = world.engine().CreateGameObject("other", root->transform());
    engine::Ref<GameObject> ra(a), rb(b), rk(keep);
    // The root is itself called "fx", so a search by name that included the starting transform
    // would destroy it too.
    ExtensionTransform::DestroyChildren(root->transform(), "fx", false);
    // No frame runs between the call and these checks, so the references must already read as
    // empty.
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rb);
    EXPECT_TRUE(rk);
    EXPECT_FALSE(root->IsDestroyRequested());  // never the transform itself

    EXPECT_EQ(ExtensionTransform::GetChildByName(root->transform(), "Missing"), nullptr);
    // The third argument asks for a missing child to be created under the given transform. The
    // plain lookup afterwards returns the same child, not a second one.
    engine::Transform* made = ExtensionTransform::GetChildByName(root->transform(), "Made", true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), root->transform());
    EXPECT_EQ(ExtensionTransform::GetChildByName(root->transform(), "Made"), made);
    // Without a name every child goes, including "other", which the call by name had spared.
    ExtensionTransform::DestroyChildren(root->transform());
    EXPECT_EQ(root->transform()->childCount(), 0);

    GameObject* arrow = world.Create("Arrow");
    ExtensionTransform::LookAtAxisX2D(arrow->transform(), Vector3{1, 1, 0});
    EXPECT_NEAR(arrow->transform()->localEulerAngles().z, 45, 1e-3f);
    // The angle for (1, -1) is -45 degrees, which the transform reports as 360 - 45 = 315.
    ExtensionTransform::LookAtAxisX2D(arrow->transform(), Vector3{1, -1, 0});
    EXPECT_NEAR(arrow->transform()->localEulerAngles().z, 315, 1e-3f);
    // Here the object's up axis is turned. (-1, 1) points to 135 degrees and up is already at 90,
    // so the turn is 45.
    ExtensionTransform::LookAtAxisY2D(arrow->transform(), Vector3{-1, 1, 0});
    EXPECT_NEAR(arrow->transform()->localEulerAngles().z, 45, 1e-3f);
}

TEST(Extensions, CameraViewAndCentring) {
    TestWorld world(TestWorld::Fixtures("framework"));
    GameObject* camObject = world.Create("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->transform()->SetPosition({0, 0, -10});
    auto* cam = camObject->AddComponent<engine::Camera>();
    EXPECT_TRUE(ExtensionCamera::CheckPointInsideCamera(cam, {0, 0, 0}));
    EXPECT_FALSE(ExtensionCamera::CheckPointInsideCamera(cam, {100, 0, 0}));
    EXPECT_FALSE(ExtensionCamera::CheckPointInsideCamera(cam, {0, 0, -20}));  // behind it
    // There is no ground collider in the scene yet, so the call returns an invalid tween. Callers
    // have to expect that.
    EXPECT_FALSE(
        ExtensionTransform::CenterToCameraViewport(Vector3{3, 0, 0}, camObject->transform(), 1).valid());
    GameObject* ground = world.Create("Ground");
    ground->AddComponent<engine::SphereCollider>()->SetRadius(5);
    // With the sphere in place the same call yields a tween. The target's y of 5 is ignored: only
    // x is followed to 3.
    engine::Tween t =
        ExtensionTransform::CenterToCameraViewport(Vector3{3, 5, 0}, camObject->transform(), 0.5f);
    EXPECT_TRUE(t.valid());
    world.Seconds(1);
    Vector3 p = camObject->transform()->position();
    EXPECT_NEAR(p.x, 3, 1e-3f);
    EXPECT_NEAR(p.y, 0, 1e-3f);  // keeps its height
}

TEST(Extensions, SkeletonTrackZeroShortcuts) {
    TestWorld world(TestWorld::Fixtures("framework"));
    GameObject* unit = world.Spawn("templates/Skeleton");
    ASSERT_NE(unit, nullptr);
    auto* anim = unit->GetComponent<engine::SkeletonAnimation>();
    ASSERT_TRUE(anim->valid());
    using Framework::ExtensionSkeletonAnimation;
    EXPECT_TRUE(ExtensionSkeletonAnimation::IsPlaying(anim, "idle"));
    // False means that nothing was changed, because "idle" is already playing.
    EXPECT_FALSE(ExtensionSkeletonAnimation::ChangeAnimation(anim, "idle", true));  // no restart
    // The result tells whether the animation was already playing. The first call switches from
    // "idle" to "hit1" and returns false; the second finds "hit1" in place and returns true.
    EXPECT_FALSE(ExtensionSkeletonAnimation::EnsureSetAnimation(anim, "hit1", false));
    EXPECT_TRUE(ExtensionSkeletonAnimation::EnsureSetAnimation(anim, "hit1", false));
    EXPECT_FALSE(ExtensionSkeletonAnimation::IsCurrentAnimationComplete(anim));
    world.Seconds(0.5f);
    // Half a second is enough for "hit1" to end. A finished animation stays the current one, so
    // its name can still be read below.
    EXPECT_TRUE(ExtensionSkeletonAnimation::IsCurrentAnimationComplete(anim));
    EXPECT_EQ(ExtensionSkeletonAnimation::GetCurrentAnimationName(anim), "hit1");
    EXPECT_EQ(ExtensionSkeletonAnimation::GetAnimationNamesContainString(anim, "hit"),
              (std::vector<std::string>{"hit1", "hit2"}));
    // The single-name search gives an empty optional when no name contains the text, so the result
    // must be checked before use.
    EXPECT_EQ(ExtensionSkeletonAnimation::GetAnimationNameContainString(anim, "die"), std::nullopt);
}

}  // namespace
