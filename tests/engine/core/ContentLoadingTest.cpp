// Content files as a content author writes them: broken ones refused with one message and no damage,
// names instead of numbers, calls that pass an argument, and the template cache.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/core/Probes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "support/TestWorld.h"

namespace loadtest {

// The gap between 1 and 5 and the mixed spelling are both used below: 2 must be refused although
// it lies between two named values, and DEEP_WATER may also be written DeepWater. Error messages
// list the names as Fire, DeepWater, Earth.
enum class Element { FIRE = 0, DEEP_WATER = 1, Earth = 5 };

// Takes one argument of each kind a template call can pass.
class Receiver : public engine::Behaviour {
public:
    // The starting values differ from what the template calls pass in, so a call that did not
    // arrive leaves its member visibly untouched.
    int picked = -1;
    float volume = 0;
    std::string note;
    bool flag = false;
    engine::GameObject* object = nullptr;
    engine::Transform* point = nullptr;
    int plainCalls = 0;
    Element element = Element::FIRE;
    int32_t mask = 0;

    void Pick(int index) { picked = index; }
    void SetVolume(float v) { volume = v; }
    void SetNote(const std::string& n) { note = n; }
    void SetFlag(bool on) { flag = on; }
    void SetObject(engine::GameObject* o) { object = o; }
    void Aim(engine::Transform* t) { point = t; }
    void Plain() { ++plainCalls; }

    // Hands over just the two fields that a template may set on this component. The other members
    // change through the bound methods.
    void Fields(engine::FieldVisitor& f) override {
        f("element", element);
        f.LayerMask("mask", mask);
    }
};

}  // namespace loadtest

ENGINE_COMPONENT(loadtest::Receiver);
// Binding a method makes its name usable under "method" in a template call. The parameter type
// decides what the argument must be in JSON: a whole number for Pick, a text for SetNote, an
// object reference for SetObject and Aim, and none for Plain.
ENGINE_METHOD(loadtest::Receiver, Pick);
ENGINE_METHOD(loadtest::Receiver, SetVolume);
ENGINE_METHOD(loadtest::Receiver, SetNote);
ENGINE_METHOD(loadtest::Receiver, SetFlag);
ENGINE_METHOD(loadtest::Receiver, SetObject);
ENGINE_METHOD(loadtest::Receiver, Aim);
ENGINE_METHOD(loadtest::Receiver, Plain);
ENGINE_ENUM(loadtest::Element, FIRE, DEEP_WATER, Earth);

namespace {

using loadtest::Element;
using loadtest::Receiver;

// A content folder of its own, written by the test, removed afterwards.
class Content {
public:
    Content() {
        auto base = std::filesystem::temp_directory_path() / "ravude-test";
        std::filesystem::create_directories(base);
        // mkdtemp overwrites the six X in place, so it needs a writable buffer, and it creates
        // just the last folder, which is why the parent is made first. The unique name keeps test
        // runs at the same time apart.
        std::string tmpl = (base / "contentXXXXXX").string();
        dir_ = mkdtemp(tmpl.data());
    }
    ~Content() {
        // The error_code form reports a failure instead of throwing it, since an exception leaving
        // a destructor would end the test program.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // Takes the path with its extension, while Load is given it without. An existing file is
    // replaced, which the case loops rely on to reuse one name.
    void Write(const std::string& relative, const std::string& text) const {
        auto path = std::filesystem::path(dir_) / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the text is written out
        // before a world reads it. A std::string goes out by its length, so NUL bytes get through
        // too.
        std::ofstream(path) << text;
    }
    const std::string& dir() const { return dir_; }

private:
    std::string dir_;
};

// Looks for fragments instead of the whole message, so the wording around them may change without
// breaking a test. Their order is not checked, and a missing one does not stop the search for the
// others.
void ExpectMentions(const std::string& error, const std::vector<std::string>& parts,
                    const std::string& label) {
    for (auto& p : parts)
        EXPECT_NE(error.find(p), std::string::npos) << label << ": '" << p << "' not in: " << error;
}

struct BrokenCase {
    const char* label;
    // Null stands for a text of 5000 nested lists that the template test builds itself; the other
    // tables give a text in each case.
    const char* text;
    std::vector<std::string> mentions;  // file, object path, field, and what is wrong
};

TEST(ContentLoading, EveryMalformedTemplateIsRefusedWithOneStableMessage) {
    Content content;
    // The number as tag is reported in the base's own terms, file t/Base.json and path Base/Arm,
    // whereas a bad component value in a kit is reported under the object that extends it, such as
    // 'A (Probe)'.
    content.Write("t/Base.json", R"({"name": "Base", "children": [{"name": "Arm", "tag": 7}]})");
    // The two files extend one another, so following extends without noticing a repeated file
    // would not come to an end.
    content.Write("t/CycleA.json", R"({"name": "A", "extends": "t/CycleB"})");
    content.Write("t/CycleB.json", R"({"name": "B", "extends": "t/CycleA"})");
    content.Write("t/Good.json", R"({"name": "Good", "components": [{"type": "Probe", "speed": 3}]})");
    // A kit template whose own values are bad: the message names the kit, where the value is.
    content.Write("t/Kit.json", R"({"name": "Kit", "components": [{"type": "Probe", "speed": "fast"}]})");
    // Two values are bad: a scale of 1e6, beyond the limit of 1000, and an unknown layer. The case
    // that sets its own scale gets past the first and must fail at Arm's layer; the case without
    // that override must report the scale.
    content.Write(
        "t/KitArm.json",
        R"({"name": "Kit", "scale": [1e6, 1, 1], "children": [{"name": "Arm", "layer": "Nowhere"}]})");
    // Puts one more template between the bad value and the file being loaded. The message still
    // has to lead straight from t/Kit.json, where the value is, to t/Bad.json.
    content.Write("t/KitOfKit.json", R"({"name": "Outer", "extends": "t/Kit"})");
    // Kind and range are separate checks. The font size 2147483647 is a whole number that an int
    // can hold, but it lies outside 1 to 400; a speed of 1e300 is a valid JSON number and fits a
    // double, but not a float, whose limit is about 3.4e38.
    const BrokenCase cases[] = {
        {"name of a wrong kind", R"({"name": 5})", {"Bad.json", "name", "must be a text"}},
        {"type of a wrong kind",
         R"({"name": "A", "children": [{"name": "B", "components": [{"type": 3}]}]})",
         {"Bad.json", "'A/B'", "components[0]", "type"}},
        {"index of a wrong kind",
         R"({"name": "A", "components": [{"type": "Probe", "index": "first"}]})",
         {"Bad.json", "object 'A", "components[0].index", "\"first\""}},
        {"extends of a wrong kind",
         R"({"name": "A", "extends": 12})",
         {"Bad.json", "extends", "must be a text"}},
        {"missing base",
         R"({"name": "A", "extends": "t/Nowhere"})",
         {"Bad.json", "object 'A", "extends", "t/Nowhere"}},
        {"cyclic base", R"({"name": "A", "extends": "t/CycleA"})", {"extends itself", "t/CycleA"}},
        {"wrong kind in a base", R"({"name": "A", "extends": "t/Base"})", {"t/Base.json", "Base/Arm", "tag"}},
        {"wrong kind in a child that extends",
         R"({"name": "A", "children": [{"name": "C", "extends": "t/Good", "components": [{"type": "Probe", "speed": "fast"}]}]})",
         {"Bad.json", "A/C", "speed", "a number"}},
        {"bad value in an extended kit",
         R"({"name": "A", "extends": "t/Kit"})",
         {"t/Kit.json (used by t/Bad.json)", "object 'A (Probe)'", "speed", "a number"}},
        {"bad value in a kit two templates down",
         R"({"name": "A", "extends": "t/KitOfKit"})",
         {"t/Kit.json (used by t/Bad.json)", "speed", "a number"}},
        {"bad value in a kit a child extends",
         R"({"name": "A", "children": [{"name": "C", "extends": "t/Kit"}]})",
         {"t/Kit.json (used by t/Bad.json)", "A/C", "speed"}},
        {"bad child value in a kit",
         R"({"name": "A", "extends": "t/KitArm", "scale": [1, 1, 1]})",
         {"t/KitArm.json (used by t/Bad.json)", "A/Arm", "layer"}},
        {"bad object value in a kit",
         R"({"name": "A", "extends": "t/KitArm"})",
         {"t/KitArm.json (used by t/Bad.json)", "object 'A'", "scale", "from -1000 to 1000"}},
        {"the override's own bad value",
         R"({"name": "A", "extends": "t/Good", "components": [{"type": "Probe", "speed": "slow"}]})",
         {"t/Bad.json: object 'A (Probe)'", "speed", "a number"}},
        {"scale out of range",
         R"({"name": "A", "scale": [1, -2e4, 1]})",
         {"object 'A'", "scale", "from -1000"}},
        {"font size out of range",
         R"({"name": "A", "components": [{"type": "Text", "fontSize": 2147483647}]})",
         {"object 'A (Text)'", "fontSize", "from 1 to 400"}},
        {"radius out of range",
         R"({"name": "A", "components": [{"type": "CircleCollider2D", "radius": 1e30}]})",
         {"object 'A (CircleCollider2D)'", "radius", "from 0 to 10000"}},
        {"unknown type",
         R"({"name": "A", "components": [{"type": "NoSuchThing"}]})",
         {"object 'A", "components[0]", "NoSuchThing"}},
        {"unknown field",
         R"({"name": "A", "components": [{"type": "Probe", "sped": 1}]})",
         {"object 'A", "sped", "unknown field"}},
        {"unknown object key", R"({"name": "A", "colour": 1})", {"object 'A", "colour"}},
        {"bad reference",
         R"({"name": "A", "components": [{"type": "Probe", "target": "@Nowhere"}]})",
         {"object 'A", "target", "@Nowhere"}},
        {"reference of a wrong kind",
         R"({"name": "A", "components": [{"type": "Probe", "target": 4}]})",
         {"target", "reference"}},
        {"number out of range",
         R"({"name": "A", "components": [{"type": "Probe", "counter": 1e300}]})",
         {"counter", "whole number from"}},
        {"integer out of range",
         R"({"name": "A", "components": [{"type": "Probe", "counter": 99999999999}]})",
         {"counter", "whole number from"}},
        {"float out of range",
         R"({"name": "A", "components": [{"type": "Probe", "speed": 1e300}]})",
         {"speed", "out of range"}},
        {"list item of a wrong kind",
         R"({"name": "A", "components": [{"type": "Probe", "numbers": [1, "x"]}]})",
         {"numbers[1]", "whole number"}},
        {"children not a list",
         R"({"name": "A", "children": {"name": "B"}})",
         {"object 'A", "children", "must be a list"}},
        {"child not an object", R"({"name": "A", "children": [3]})", {"A/children[0]", "JSON object"}},
        {"layer out of range", R"({"name": "A", "layer": 99})", {"object 'A", "layer", "99"}},
        {"position of a wrong kind",
         R"({"name": "A", "position": [1, "up"]})",
         {"object 'A", "position", "numbers"}},
        {"not an object at all", R"([1, 2])", {"Bad.json", "JSON object"}},
        {"nested far too deep", nullptr, {"Bad.json", "nested deeper"}},
        {"not JSON", R"({"name": )", {"Bad.json", "malformed JSON"}},
    };
    for (const BrokenCase& c : cases) {
        // The brackets are balanced, so the depth is what is wrong here: the loader must give up
        // at its own limit and not run out of stack on 5000 levels.
        content.Write("t/Bad.json", c.text ? c.text : std::string(5000, '[') + std::string(5000, ']'));
        TestWorld world(content.dir());
        // Failures are expected from here on. Up to the matching call below the checks are EXPECT,
        // which carry on after a failure; an ASSERT could leave the test with the log still quiet.
        engine::Log::SetQuiet(true);
        // Taken before the load, so objects that were built ahead of the bad value and not removed
        // again show up as a difference.
        size_t before = world.engine().ObjectCount();
        EXPECT_EQ(world.resources().Load("t/Bad"), nullptr) << c.label;
        std::string first = world.resources().LastError();
        ExpectMentions(first, c.mentions, c.label);
        // Nothing half built, the loader ready for the next file, and the same answer again.
        EXPECT_EQ(world.engine().ObjectCount(), before) << c.label;
        EXPECT_FALSE(world.engine().constructing()) << c.label;
        EXPECT_EQ(world.resources().Load("t/Bad"), nullptr) << c.label;
        EXPECT_EQ(world.resources().LastError(), first) << c.label;
        EXPECT_NE(world.resources().Load("t/Good"), nullptr)
            << c.label << ": " << world.resources().LastError();
        engine::Log::SetQuiet(false);
    }
}

// A content file comes back whole and byte for byte, whatever its size or bytes; an empty file and a
// folder as an empty text; a missing file and a path out of the content folder as none.
TEST(ContentLoading, AContentFileIsReadWholeAndByteForByte) {
    Content content;
    std::string big;
    // 7919 is odd, so i * 7919 % 256 runs through all 256 byte values in every 256 steps, starting
    // 0, 239, 222. A reader that stops at a NUL or changes line ends would return something else.
    for (size_t i = 0; i < 300000; ++i) big += static_cast<char>(i * 7919 % 256);  // NULs included
    content.Write("data/big.bin", big);
    content.Write("data/small.json", "{\"a\": 1}");
    content.Write("data/empty.txt", "");
    std::filesystem::create_directories(std::filesystem::path(content.dir()) / "data/folder");
    TestWorld world(content.dir());
    struct Case {
        const char* path;
        // No value means that ReadText must return none, which is not the same as a text of length
        // zero: in the table {} is the first and "" the second.
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"data/big.bin", big},    {"data/small.json", std::string("{\"a\": 1}")},
        {"data/empty.txt", ""},   {"data/folder", ""},
        {"data/missing.txt", {}}, {"../data/small.json", {}},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> read = world.resources().ReadText(c.path);
        // An ASSERT, because the comparison below dereferences c.text, which is valid just when
        // both sides have a value.
        ASSERT_EQ(read.has_value(), c.text.has_value()) << c.path;
        if (read) {
            // Compared inside EXPECT_TRUE so that a mismatch prints the size and not 300000 raw
            // bytes.
            EXPECT_TRUE(*read == *c.text) << c.path << ": " << read->size() << " bytes";
        }
    }
}

// A menu extends the same kit templates many times in one file, through chains too: each use is built
// from the kit as written, with its own overrides only, never with those of an earlier use.
TEST(ContentLoading, EachUseOfATemplateInOneFileTakesOnlyItsOwnOverrides) {
    Content content;
    content.Write("t/Kit.json",
                  R"({"name": "Kit", "components": [{"type": "Probe", "label": "kit", "speed": 2}],
        "children": [{"name": "Arm", "components": [{"type": "Probe", "label": "arm"}]}]})");
    // The Probe entry changes the Probe that comes from Kit instead of standing beside it: speed
    // becomes 7 and the label stays "kit".
    content.Write("t/KitOfKit.json", R"({"name": "Outer", "extends": "t/Kit", "tag": "Outer",
        "components": [{"type": "Probe", "speed": 7}]})");
    // The order matters: Again follows Fast and ChainAgain follows Chain, with the same kit and no
    // overrides. Had the earlier use written into a shared kit, Again would show speed 9 and
    // ChainAgain the label "chain". Children are matched by name, so Arm in Fast changes the kit's
    // Arm, while Extra is added after it.
    content.Write("t/Menu.json", R"({"name": "Menu", "children": [
        {"name": "Plain", "extends": "t/Kit"},
        {"name": "Fast", "extends": "t/Kit", "components": [{"type": "Probe", "speed": 9}],
         "children": [{"name": "Arm", "components": [{"type": "Probe", "label": "fast arm"}]},
                      {"name": "Extra"}]},
        {"name": "Again", "extends": "t/Kit"},
        {"name": "Chain", "extends": "t/KitOfKit", "components": [{"type": "Probe", "label": "chain"}]},
        {"name": "ChainAgain", "extends": "t/KitOfKit"}]})");
    TestWorld world(content.dir());
    engine::GameObject* menu = world.Template("t/Menu");
    ASSERT_NE(menu, nullptr) << world.resources().LastError();
    struct Expected {
        const char* child;
        const char* label;
        float speed;
        const char* armLabel;
        int children;
        const char* tag;
    };
    // ChainAgain draws on three levels: its name comes from the menu, speed 7 and tag Outer from
    // KitOfKit, the label and the Arm child from Kit.
    const Expected expected[] = {
        {"Plain", "kit", 2, "arm", 1, "Untagged"},   {"Fast", "kit", 9, "fast arm", 2, "Untagged"},
        {"Again", "kit", 2, "arm", 1, "Untagged"},   {"Chain", "chain", 7, "arm", 1, "Outer"},
        {"ChainAgain", "kit", 7, "arm", 1, "Outer"},
    };
    ASSERT_EQ(menu->transform()->childCount(), static_cast<int>(std::size(expected)));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Expected& e = expected[i];
        engine::GameObject* o = menu->transform()->GetChild(static_cast<int>(i))->gameObject();
        EXPECT_EQ(o->name(), e.child);
        EXPECT_EQ(o->tag(), e.tag) << e.child;
        auto* probe = o->GetComponent<coretest::Probe>();
        ASSERT_NE(probe, nullptr) << e.child;
        EXPECT_EQ(probe->label, e.label) << e.child;
        EXPECT_EQ(probe->speed, e.speed) << e.child;
        ASSERT_EQ(o->transform()->childCount(), e.children) << e.child;
        auto* arm = o->transform()->GetChild(0)->gameObject()->GetComponent<coretest::Probe>();
        ASSERT_NE(arm, nullptr) << e.child;
        EXPECT_EQ(arm->label, e.armLabel) << e.child;
    }
}

// Data assets go through the same Load and LastError as templates, so a refusal has the same form:
// null, and a message that names the file.
TEST(ContentLoading, MalformedDataAssetsAreRefusedToo) {
    Content content;
    const BrokenCase cases[] = {
        {"type of a wrong kind", R"({"type": 3})", {"Bad.json", "type", "asset"}},
        {"unknown asset type", R"({"type": "NoSuchAsset"})", {"Bad.json", "NoSuchAsset"}},
    };
    for (const BrokenCase& c : cases) {
        content.Write("a/Bad.json", c.text);
        TestWorld world(content.dir());
        engine::Log::SetQuiet(true);
        EXPECT_EQ(world.resources().Load("a/Bad"), nullptr) << c.label;
        ExpectMentions(world.resources().LastError(), c.mentions, c.label);
        engine::Log::SetQuiet(false);
    }
}

TEST(ContentLoading, ASceneThatFailsToLoadLeavesTheCurrentOneRunning) {
    Content content;
    content.Write(
        "scenes/First.json",
        R"({"objects": [{"name": "Keeper", "components": [{"type": "Probe", "label": "keeper"}]}]})");
    // New is valid and stands before the object with the unknown layer, so a loader that builds as
    // it reads has already made New when it has to give up. Finding no New afterwards shows that
    // the half-loaded scene was taken down.
    content.Write(
        "scenes/Broken.json",
        R"({"objects": [{"name": "New", "components": [{"type": "Probe"}]}, {"name": "Bad", "layer": "NoLayer"}]})");
    TestWorld world(content.dir());
    ASSERT_TRUE(world.LoadScene("First"));
    engine::Log::SetQuiet(true);
    // The second round shows that a failed load does not change the answer to the next attempt.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(world.engine().scenes().LoadSceneNow("Broken"));
        ExpectMentions(world.engine().scenes().LastError(), {"scenes/Broken.json", "'Bad'", "layer"}, "now");
        EXPECT_EQ(world.engine().scenes().activeScene(), "First");
        EXPECT_NE(world.engine().Find("Keeper"), nullptr);
        EXPECT_EQ(world.engine().Find("New"), nullptr);
        EXPECT_FALSE(world.engine().constructing());
    }
    // Asked for during play: the game goes on in the old scene and the log says why.
    engine::Log::ClearRecent();
    // True here means that the request was taken. The load itself happens in the frames that
    // follow, so its failure shows in the log and not in this result.
    EXPECT_TRUE(world.engine().scenes().LoadScene("Broken"));
    world.Frames(2);
    // Turned back before the ASSERT, which could leave the function. Messages are still recorded
    // while the log is quiet, and the check of Recent depends on that.
    engine::Log::SetQuiet(false);
    EXPECT_NE(world.engine().Find("Keeper"), nullptr);
    ASSERT_FALSE(engine::Log::Recent().empty());
    EXPECT_NE(engine::Log::Recent().back().find("scenes/Broken.json"), std::string::npos)
        << engine::Log::Recent().back();
    // Templates loaded meanwhile still come from a working loader.
    content.Write("t/Good.json", R"({"name": "Good"})");
    EXPECT_NE(world.resources().Load("t/Good"), nullptr);
}

TEST(ContentLoading, ADestroyedTemplateIsLoadedAgainAndUnloadFreesIt) {
    TestWorld world(TestWorld::Fixtures("core"));
    engine::GameObject* first = world.Template("templates/Unit");
    ASSERT_NE(first, nullptr);
    // Once the object is destroyed, first must not be used any more; the Ref can still be asked,
    // and it turns false with the object.
    engine::Ref<engine::GameObject> firstRef(first);
    world.engine().DestroyImmediate(first);
    EXPECT_FALSE(firstRef);
    // An entry whose object is gone must not count as cached, or the next load would hand out a
    // dead pointer.
    EXPECT_FALSE(world.resources().IsCached("templates/Unit"));
    engine::GameObject* second = world.Template("templates/Unit");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->name(), "Unit");
    ASSERT_NE(world.engine().Instantiate(second), nullptr);
    EXPECT_NE(world.engine().Instantiate(second)->GetComponent<coretest::Probe>(), nullptr);

    // Unload destroys the tree, so second itself cannot be examined afterwards and the Ref has to
    // answer for it.
    engine::Ref<engine::GameObject> secondRef(second);
    world.resources().Unload("templates/Unit");
    EXPECT_FALSE(secondRef);  // the tree went with the entry
    EXPECT_NE(world.Template("templates/Unit"), nullptr);
}

TEST(ContentLoading, EnumFieldsAndLayerMasksTakeNames) {
    struct Case {
        const char* fields;
        Element element;
        int32_t mask;
        std::vector<std::string> error;  // empty: loads
    };
    // NameToLayer gives the layer's number, and the mask holds one bit for it: layer 4 would be 1
    // << 4 = 16. Several names in a list are joined with OR.
    const int water = 1 << engine::Layers::NameToLayer("Water");
    const int ui = 1 << engine::Layers::NameToLayer("UI");
    // A plain number is taken as the bits of the mask, so 16 loads as it is, while the entries of
    // a list have to be names and [4] is refused. For a case with error fragments the element and
    // mask given here are not compared.
    const Case cases[] = {
        {R"("element": "DeepWater")", Element::DEEP_WATER, 0, {}},
        {R"("element": "DEEP_WATER")", Element::DEEP_WATER, 0, {}},
        {R"("element": "Earth")", Element::Earth, 0, {}},
        {R"("element": 5)", Element::Earth, 0, {}},
        {R"("mask": ["Water", "UI"])", Element::FIRE, water | ui, {}},
        {R"("mask": 16)", Element::FIRE, 16, {}},
        {R"("mask": [])", Element::FIRE, 0, {}},
        {R"("element": "Eatrh")",
         Element::FIRE,
         0,
         {"object 'A", "element", "\"Eatrh\"", "Fire, DeepWater, Earth"}},
        {R"("element": true)", Element::FIRE, 0, {"element", "Fire, DeepWater, Earth"}},
        // A number must be one of the named values.
        {R"("element": 2)", Element::FIRE, 0, {"element", "number 2", "Fire, DeepWater, Earth"}},
        {R"("element": 2147483647)", Element::FIRE, 0, {"element", "number 2147483647"}},
        {R"("element": -1)", Element::FIRE, 0, {"element", "number -1"}},
        {R"("mask": ["Water", "Watr"])", Element::FIRE, 0, {"mask", "\"Watr\"", "Default", "Water"}},
        {R"("mask": [4])", Element::FIRE, 0, {"mask", "unknown layer"}},
    };
    Content content;
    for (const Case& c : cases) {
        content.Write("t/A.json", std::string(R"({"name": "A", "components": [{"type": "Receiver", )") +
                                      c.fields + "}]}");
        TestWorld world(content.dir());
        engine::Log::SetQuiet(true);
        engine::GameObject* a = world.resources().LoadTemplate("t/A");
        // Switched back at once, since both the continue and the ASSERT below can leave this round
        // early.
        engine::Log::SetQuiet(false);
        if (!c.error.empty()) {
            EXPECT_EQ(a, nullptr) << c.fields;
            ExpectMentions(world.resources().LastError(), c.error, c.fields);
            continue;
        }
        ASSERT_NE(a, nullptr) << c.fields << ": " << world.resources().LastError();
        EXPECT_EQ(a->GetComponent<Receiver>()->element, c.element) << c.fields;
        EXPECT_EQ(a->GetComponent<Receiver>()->mask, c.mask) << c.fields;
    }
}

TEST(ContentLoading, TemplateCallsPassTheirArgumentToTheMethod) {
    Content content;
    // "@" is the object that holds the component and "@Cell" its child. The same "@Cell" must
    // arrive as a GameObject in SetObject and as a Transform in Aim, as the parameter asks.
    content.Write("t/Row.json", R"({
      "name": "Row",
      "components": [
        {"type": "Receiver"},
        {"type": "Button", "onClick": {"calls": [
          {"target": "@", "component": "Receiver", "method": "Pick", "argument": 2},
          {"target": "@", "component": "Receiver", "method": "SetVolume", "argument": 0.25},
          {"target": "@", "component": "Receiver", "method": "SetNote", "argument": "shop"},
          {"target": "@", "component": "Receiver", "method": "SetObject", "argument": "@Cell"},
          {"target": "@", "component": "Receiver", "method": "Aim", "argument": "@Cell"},
          {"target": "@", "component": "Receiver", "method": "Plain"}
        ]}},
        {"type": "Toggle", "onValueChanged": {"calls": [
          {"target": "@", "component": "Receiver", "method": "SetFlag", "argument": true}
        ]}}
      ],
      "children": [{"name": "Cell"}]
    })");
    TestWorld world(content.dir());
    engine::GameObject* row = world.Spawn("t/Row");
    ASSERT_NE(row, nullptr);
    auto* r = row->GetComponent<Receiver>();
    int dynamicClicks = 0;
    // A listener added in code has to run beside the calls from the file, once for the press, and
    // neither may replace the other.
    row->GetComponent<engine::Button>()->onClick.AddListener([&] { ++dynamicClicks; });
    world.Frame();
    ASSERT_TRUE(row->GetComponent<engine::Button>()->Press());
    EXPECT_EQ(r->picked, 2);
    EXPECT_FLOAT_EQ(r->volume, 0.25f);
    EXPECT_EQ(r->note, "shop");
    // Object arguments point into the copy, as any reference does, and take the parameter's type.
    engine::GameObject* cell = row->transform()->Find("Cell")->gameObject();
    EXPECT_EQ(r->object, cell);
    EXPECT_EQ(r->point, cell->transform());
    EXPECT_EQ(r->plainCalls, 1);
    EXPECT_EQ(dynamicClicks, 1);
    bool told = false;
    row->GetComponent<engine::Toggle>()->onValueChanged.AddListener([&](bool) { told = true; });
    ASSERT_TRUE(row->GetComponent<engine::Toggle>()->SimulateClick());
    // The true comes from the argument written in the file. The listener above is passed the
    // event's own value instead and ignores it.
    EXPECT_TRUE(r->flag);
    EXPECT_TRUE(told);
}

TEST(ContentLoading, ACallToNoMethodOrWithAnArgumentOfTheWrongKindIsRefused) {
    // Arguments are checked against the method's parameter while the file loads. Plain has none,
    // so "argument" counts as an unknown field there. The short form lists target, component and
    // method in that order.
    const BrokenCase cases[] = {
        {"text for an int",
         R"({"target": "@", "component": "Receiver", "method": "Pick", "argument": "two"})",
         {"onClick.calls[0].argument", "whole number"}},
        {"number for a text",
         R"({"target": "@", "component": "Receiver", "method": "SetNote", "argument": 3})",
         {"onClick.calls[0].argument", "a text"}},
        {"argument for a plain method",
         R"({"target": "@", "component": "Receiver", "method": "Plain", "argument": 1})",
         {"onClick.calls[0].argument", "unknown field"}},
        {"missing object",
         R"({"target": "@", "component": "Receiver", "method": "SetObject", "argument": "@Nope"})",
         {"onClick.calls[0].argument", "@Nope"}},
        // A bound method that does not exist stops the load, not the tap that would make the call.
        {"no such method",
         R"({"target": "@", "component": "Receiver", "method": "Pik"})",
         {"t/Row.json", "object 'Row (Button)'", "onClick.calls[0].method",
          "'Receiver' has no method 'Pik'"}},
        {"no such method, short form",
         R"(["@", "Receiver", "OnclickNothing"])",
         {"onClick.calls[0].method", "'Receiver' has no method 'OnclickNothing'"}},
        {"no such component",
         R"({"target": "@", "component": "Reciever", "method": "Pick"})",
         {"onClick.calls[0].component", "no component type 'Reciever'"}},
    };
    Content content;
    for (const BrokenCase& c : cases) {
        // The case's text becomes the single entry of the list, hence calls[0] in the expected
        // messages. A Receiver sits beside the Button, so "@" does lead to that component and the
        // mistake in the call itself is what stops the load.
        content.Write("t/Row.json", std::string(R"({"name": "Row", "components": [{"type": "Receiver"},
            {"type": "Button", "onClick": {"calls": [)") +
                                        c.text + "]}}]}");
        TestWorld world(content.dir());
        engine::Log::SetQuiet(true);
        EXPECT_EQ(world.resources().Load("t/Row"), nullptr) << c.label;
        engine::Log::SetQuiet(false);
        ExpectMentions(world.resources().LastError(), c.mentions, c.label);
    }
}

}  // namespace
