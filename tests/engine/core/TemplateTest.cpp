/*
 * Builds objects from JSON templates and checks the copies: their fields, references, hierarchy,
 * inheritance between templates, and the errors that broken files give. A template is itself a
 * live object that is loaded once and cached; Instantiate copies whatever state it has at that
 * moment. The later tests use the same templates to check component lookups, layers, and the type
 * registry that finds types and their methods by name.
 */
#include <gtest/gtest.h>

#include "engine/Layers.h"
#include "engine/core/Probes.h"
#include "support/TestWorld.h"

using coretest::Marked;
using coretest::OtherProbe;
using coretest::Probe;

namespace {

class Templates : public ::testing::Test {
protected:
    TestWorld world{TestWorld::Fixtures("core")};
};

TEST_F(Templates, FieldsReferencesAndHierarchyComeFromTheFile) {
    engine::GameObject* u = world.Spawn("templates/Unit");
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->name(), "Unit");
    EXPECT_EQ(u->tag(), "Enemy");
    // The layer is given by name in the expectation because the object holds only its number, 4
    // for Water.
    EXPECT_EQ(u->layer(), engine::Layers::NameToLayer("Water"));
    auto* p = u->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_EQ(p->numbers, (std::vector<int>{1, 2, 3}));
    // References inside a template point into the copy, not into the template.
    ASSERT_TRUE(p->target);
    EXPECT_EQ(p->target.Get(), u->transform()->Find("Graphic")->gameObject());
    ASSERT_TRUE(p->point);
    EXPECT_EQ(p->point.Get(), u->transform()->Find("Graphic/FirePoint"));
    EXPECT_FLOAT_EQ(p->point->position().x, 0.5f);
    EXPECT_FLOAT_EQ(p->point->position().y, 1.0f);
    // Transform::Find reaches inactive children, unlike the engine's own Find, so the result can
    // be used to ask for activeSelf().
    EXPECT_FALSE(u->transform()->Find("Hidden")->gameObject()->activeSelf());
}

TEST_F(Templates, TemplatesStayLiveAndInstancesCopyTheirCurrentState) {
    engine::GameObject* t = world.Template("templates/Unit");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isTemplate());
    // Components on a template exist and can be edited, but their Awake has not run.
    EXPECT_FALSE(t->GetComponent<Probe>()->awoken());
    t->GetComponent<Probe>()->speed = 9;
    engine::GameObject* a = world.engine().Instantiate(t);
    // Changing the template after the first copy must not reach that copy: a stays at 9 and only
    // b, made afterwards, gets 11.
    t->GetComponent<Probe>()->speed = 11;
    engine::GameObject* b = world.engine().Instantiate(t);
    EXPECT_FLOAT_EQ(a->GetComponent<Probe>()->speed, 9);
    EXPECT_FLOAT_EQ(b->GetComponent<Probe>()->speed, 11);
    // The same pointer has to come back, or edits made through t would be missing from what a
    // later caller instantiates.
    EXPECT_EQ(world.Template("templates/Unit"), t);  // cached
    // Template objects are never found by scene queries.
    EXPECT_EQ(world.engine().FindObjectsOfType<Probe>(true).size(), 4u);  // 2 per copy (Unit, Hidden)
}

TEST_F(Templates, ExtendsOverridesFieldsAndMergesChildrenByName) {
    engine::GameObject* u = world.Spawn("templates/BigUnit");
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->name(), "BigUnit");
    EXPECT_FLOAT_EQ(u->GetComponent<Probe>()->speed, 4);
    EXPECT_EQ(u->GetComponent<Probe>()->label, "unit");  // kept from the base
    EXPECT_EQ(u->GetComponent<Marked>()->value, 3);
    // Graphic takes the new offset and still has FirePoint beneath it: a child matched by name is
    // merged, not replaced with its whole subtree. Extra is there as a child of its own.
    EXPECT_FLOAT_EQ(u->transform()->Find("Graphic")->localPosition().y, 2);
    EXPECT_NE(u->transform()->Find("Graphic/FirePoint"), nullptr);
    EXPECT_NE(u->transform()->Find("Extra"), nullptr);
    EXPECT_FLOAT_EQ(u->transform()->lossyScale().x, 2);
}

TEST_F(Templates, AFieldCanReferToAnotherTemplate) {
    engine::GameObject* s = world.Spawn("templates/Spawner");
    ASSERT_NE(s, nullptr);
    auto* p = s->GetComponent<Probe>();
    ASSERT_TRUE(p->target);
    // The field holds the template itself, not a copy of it, so it can be handed to Instantiate
    // later. It is the same cached object that a lookup by path returns.
    EXPECT_TRUE(p->target->isTemplate());
    EXPECT_EQ(p->target.Get(), world.Template("templates/Pair"));
}

// A path to load and the fragments its error must contain. For a bad component or field these are
// the file, the path of the object inside it and the offending name. Fill every slot: one left out
// would be a null pointer, which std::string::find must not be given.
struct BadCase {
    const char* path;
    const char* mustMention[3];
};

TEST_F(Templates, BrokenFilesStopWithOneMessageAndBuildNothing) {
    const BadCase cases[] = {
        {"bad/UnknownType", {"bad/UnknownType.json", "Bad/Body", "NoSuchComponent"}},
        {"bad/UnknownField", {"bad/UnknownField.json", "Bad/Body", "sped"}},
        {"bad/WrongType", {"bad/WrongType.json", "Bad/Body", "counter"}},
        {"bad/BrokenRef", {"bad/BrokenRef.json", "Bad/Body", "target"}},
        {"bad/Malformed", {"bad/Malformed.json", "malformed", ""}},
        {"bad/Missing", {"bad/Missing", "", ""}},
        {"../core/templates/Unit", {"not a path inside", "", ""}},
        {"/etc/passwd", {"not a path inside", "", ""}},
    };
    for (const BadCase& c : cases) {
        // Counted anew for each case, so that objects left behind by a half-built template show up
        // under the file that caused them.
        size_t before = world.engine().ObjectCount();
        EXPECT_EQ(world.resources().Load(c.path), nullptr) << c.path;
        const std::string& error = world.resources().LastError();
        for (const char* m : c.mustMention)
            EXPECT_NE(error.find(m), std::string::npos) << c.path << ": " << error;
        EXPECT_EQ(world.engine().ObjectCount(), before) << c.path;
    }
}

TEST_F(Templates, TemplateEventMethodsAreCallableByName) {
    engine::GameObject* u = world.Spawn("templates/Unit");
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find("Probe");
    ASSERT_NE(info, nullptr);
    // Asserted before the call below, since at() throws when the name is not registered.
    ASSERT_TRUE(info->methods.count("Bump"));
    info->methods.at("Bump")(u->GetComponent<Probe>());
    EXPECT_EQ(u->GetComponent<Probe>()->counter, 1);
}

TEST_F(Templates, InstantiateAtAPoseSetsItBeforeAwake) {
    engine::GameObject* t = world.Template("templates/Unit");
    engine::GameObject* parent = world.Create("Parent");
    // The parent stands away from the origin to tell world from local: the pose is a world one, so
    // x must read 3 (local -7) and not 13.
    parent->transform()->SetPosition({10, 0, 0});
    engine::GameObject* u =
        world.engine().Instantiate(t, {3, 4, 0}, engine::Quaternion::Euler(0, 0, 90), parent->transform());
    EXPECT_EQ(u->transform()->parent(), parent->transform());
    EXPECT_NEAR(u->transform()->position().x, 3, 1e-5);
    EXPECT_NEAR(u->transform()->position().y, 4, 1e-5);
    EXPECT_NEAR(u->transform()->eulerAngles().z, 90, 1e-3);
}

// Shares the fixture of Templates and only gives the lookup tests a suite name of their own.
class Lookups : public Templates {};

TEST_F(Lookups, ExactClassInterfaceChildrenAndParents) {
    engine::GameObject* u = world.Spawn("templates/Unit");
    ASSERT_NE(u, nullptr);
    // Exact class: a Probe lookup does not return the OtherProbe subclass.
    EXPECT_EQ(u->GetComponentsInChildren<Probe>(true).size(), 1u);
    // The interface lookup matches by what a component can be cast to, so it also counts the
    // OtherProbe under Hidden: 2, where the exact lookup gives 1.
    EXPECT_EQ(u->GetInterfacesInChildren<Probe>(true).size(), 2u);
    EXPECT_EQ(u->GetComponentInChildren<OtherProbe>(), nullptr);  // under an inactive child
    EXPECT_NE(u->GetComponentInChildren<OtherProbe>(true), nullptr);
    EXPECT_EQ(u->GetInterface<coretest::IMarker>()->Mark(), 3);
    engine::GameObject* fire = u->transform()->Find("Graphic/FirePoint")->gameObject();
    // The search climbs from FirePoint through Graphic to the root, where the Marked component
    // sits.
    EXPECT_EQ(fire->GetComponentInParent<Marked>(), u->GetComponent<Marked>());
    EXPECT_EQ(fire->GetInterfaceInParent<coretest::IMarker>(), u->GetInterface<coretest::IMarker>());
}

TEST_F(Lookups, ChildrenAreSearchedDepthFirstOwnComponentsFirst) {
    engine::GameObject* root = world.Create("Root");
    engine::GameObject* a = world.engine().CreateGameObject("A", root->transform());
    engine::GameObject* a1 = world.engine().CreateGameObject("A1", a->transform());
    engine::GameObject* b = world.engine().CreateGameObject("B", root->transform());
    // Components are added in the order B, A1, A, the reverse of the expected result, so the
    // result can only come from the hierarchy and not from the order of creation.
    auto* pb = b->AddComponent<Probe>();
    auto* pa1 = a1->AddComponent<Probe>();
    auto* pa = a->AddComponent<Probe>();
    auto all = root->GetComponentsInChildren<Probe>();
    EXPECT_EQ(all, (std::vector<Probe*>{pa, pa1, pb}));
    // B moves in front of A, which makes its Probe the first one met and leaves A as the last
    // child.
    b->transform()->SetSiblingIndex(0);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), pb);
    EXPECT_EQ(b->transform()->NextSibling(), a->transform());
    EXPECT_TRUE(a->transform()->IsLastChild());
    EXPECT_FALSE(b->transform()->IsLastChild());
}

TEST_F(Lookups, LayersByNameMasksAndRecursiveSet) {
    EXPECT_EQ(engine::Layers::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(engine::Layers::NameToLayer("Water"), 4);
    // The unknown name adds no bit to the mask: 1 + 16 = 17. Its index of -1 could not be used as
    // a shift.
    EXPECT_EQ(engine::Layers::GetMask({"Default", "Water", "NoSuchLayer"}), (1 << 0) | (1 << 4));
    engine::GameObject* u = world.Spawn("templates/Unit");
    u->SetLayerRecursively(5);
    // Hidden is inactive and must still be reached by the recursive set.
    EXPECT_EQ(u->transform()->Find("Hidden")->gameObject()->layer(), 5);
    EXPECT_EQ(u->transform()->Find("Graphic/FirePoint")->gameObject()->layer(), 5);
}

}  // namespace

namespace {

TEST_F(Templates, CopiesKeepTheTemplatesDisabledBehaviours) {
    engine::GameObject* t = world.Template("templates/Unit");
    ASSERT_NE(t, nullptr);
    // Only this one component is switched off; Marked on the same object must come out enabled, so
    // the flag is copied per component.
    t->GetComponent<Probe>()->SetEnabled(false);
    engine::GameObject* u = world.engine().Instantiate(t);
    EXPECT_FALSE(u->GetComponent<Probe>()->enabled());
    EXPECT_TRUE(u->GetComponent<Marked>()->enabled());
}

TEST_F(Templates, AnAwakeFindsObjectsFurtherDownTheSameNewTree) {
    // Every object of a freshly built tree is active before the first hook runs.
    engine::GameObject* t = world.engine().CreateTemplateObject("Tree");
    t->AddComponent<coretest::FinderProbe>();
    engine::GameObject* child = world.engine().CreateTemplateObject("Leaf");
    // With false the leaf keeps its local pose under the new parent.
    child->transform()->SetParent(t->transform(), false);
    child->AddComponent<Marked>();
    engine::GameObject* u = world.engine().Instantiate(t);
    EXPECT_TRUE(u->GetComponent<coretest::FinderProbe>()->foundInAwake);
}

}  // namespace

namespace {
// Registered inside the test below and not at start-up, so the test decides which of the two
// registrars runs first.
struct LateProbe : engine::Behaviour {
    int calls = 0;
};
}  // namespace

TEST_F(Templates, AMethodRegisteredAheadOfItsTypeJoinsItWhenTheTypeRegisters) {
    // A type's methods may live in other files than its registration, which the linker may start first.
    engine::MethodInfo bump;
    // The cast is unchecked: whoever calls the method must pass an object of the type it was
    // registered for.
    bump.call = [](engine::Object* o, const engine::CallArgument&) { static_cast<LateProbe*>(o)->calls++; };
    engine::detail::MethodRegistrar early(typeid(LateProbe), "Bump", bump);
    // A method alone must not make its type visible; it waits until the type itself registers.
    EXPECT_EQ(engine::TypeRegistry::Instance().Find(typeid(LateProbe)), nullptr);
    engine::detail::TypeRegistrar late(
        "coretest::LateProbe", typeid(LateProbe), [] { return std::make_unique<LateProbe>(); }, true);
    // Registered with its namespace, found without it.
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find("LateProbe");
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->methods.count("Bump"));
    // A bare component without a GameObject is enough here, because the method touches only its
    // own counter.
    LateProbe probe;
    info->methods.at("Bump")(&probe);
    EXPECT_EQ(probe.calls, 1);
}
