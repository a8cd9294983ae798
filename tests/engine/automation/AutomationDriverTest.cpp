/*
 * Plays small JSON scripts against a loaded fixture scene and checks the result together with the
 * state the steps left in the engine. Run() wraps a list of steps into a script, parses it and
 * hands it to the world's AutomationDriver, which plays the steps in order and stops at the first
 * that fails. Probe components in the scene record clicks, presses and stick moves, often with the
 * frame they came in, so timing can be checked to the exact frame. Engine, scene and driver live
 * on between several Run() calls of one test, so a later call starts from what the earlier ones
 * left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/automation/AutomationProbes.h"
#include "support/TestWorld.h"

namespace {

using engine::AutomationDriver;
using engine::AutomationScript;
using json = nlohmann::json;

// googletest builds a new fixture object for each test, so each starts with a new TestWorld, the
// scene "Fixture" loaded and one frame played.
class AutomationDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        // A fatal failure here keeps the test body from running against a world without its scene.
        ASSERT_TRUE(world.LoadScene("Fixture"));
        world.Frame();
    }
    void TearDown() override { engine::Log::SetQuiet(false); }

    AutomationDriver& driver() { return world.engine().Module<AutomationDriver>(); }
    // The steps come as the inside of a JSON array, separated by commas. A script that does not
    // parse fails the test and gives back a default Result; ASSERT cannot be used because the
    // function returns a value.
    AutomationDriver::Result Run(const std::string& steps) {
        std::string error;
        auto script = AutomationScript::Parse("{\"steps\": [" + steps + "]}", "test.json", error);
        EXPECT_TRUE(script) << error;
        if (!script) return {};
        return driver().Run(*script);
    }
    // The lookup includes inactive objects, so the probes on hidden widgets can be read too. The
    // result is null when the path names nothing, so callers that dereference it rely on the
    // fixture scene.
    template <class T>
    T* On(const std::string& path) {
        engine::GameObject* o = world.engine().FindIncludingInactive(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    long Frame() { return world.engine().timeState().frameCount; }
    std::string File(const std::string& name) const { return world.dataDir() + "/" + name; }
    // Parsing throws on a missing or malformed file, which googletest reports as a failure of the
    // test.
    static json ReadJson(const std::string& file) {
        std::ifstream in(file);
        std::stringstream ss;
        ss << in.rdbuf();
        return json::parse(ss.str());
    }

    TestWorld world{TestWorld::Fixtures("automation")};
};

TEST_F(AutomationDriverTest, ClickChangesTheCounterAndTheExpectationSeesIt) {
    auto r = Run(R"({"expect": {"text": "Canvas/Main/Counter", "equals": "Clicks: 0"}},
                    {"click": "Canvas/Main/BtnPlay"},
                    {"click": "Canvas/Main/BtnPlay"},
                    {"expect": {"text": "Canvas/Main/Counter", "equals": "Clicks: 2"}})");
    EXPECT_TRUE(r.passed) << r.Describe();
    // stepsRun counts the steps that passed, so it equals the script's length after a full run.
    EXPECT_EQ(r.stepsRun, 4);
    EXPECT_EQ(r.Describe(), "all 4 steps passed");
}

TEST_F(AutomationDriverTest, AFailedStepStopsTheRunAndSaysWhichAndWhy) {
    auto r = Run(R"({"click": "Canvas/Main/BtnPlay"},
                    {"expect": {"text": "Canvas/Main", "equals": "Clicks: 5"}},
                    {"click": "Canvas/Main/BtnPlay"})");
    EXPECT_FALSE(r.passed);
    // failedStep counts from 1 while stepsRun counts passed steps: with step 2 failing after one
    // success they read 2 and 1.
    EXPECT_EQ(r.failedStep, 2);
    EXPECT_EQ(r.stepsRun, 1);
    // Texts are found on the object or below it.
    EXPECT_EQ(r.reason, R"("Canvas/Main" shows "Clicks: 1", expected "Clicks: 5")");
    // Describe() quotes the failed step as compact JSON, so a log line is enough to find it in the
    // script.
    EXPECT_EQ(r.Describe(),
              R"(step 2 {"expect":{"text":"Canvas/Main","equals":"Clicks: 5"}} failed: )" + r.reason);
    EXPECT_EQ(On<autotest::AutoProbeButton>("Canvas/Main/BtnPlay")->clicks, 1);  // step 3 never ran
}

TEST_F(AutomationDriverTest, ClicksThatCannotHappenFailWithTheReason) {
    struct Case {
        const char* path;
        const char* reason;
    } cases[] = {
        {"Canvas/Main/Nope", R"(no object at "Canvas/Main/Nope")"},
        {"Canvas/Main/BtnHidden", R"("Canvas/Main/BtnHidden" is inactive)"},
        {"Canvas/Main/Plain", R"("Canvas/Main/Plain" has no clickable widget)"},
        {"Canvas/Main/BtnDisabled", R"(the clickable widget on "Canvas/Main/BtnDisabled" is disabled)"},
        {"Canvas/Main/BtnLocked", R"("Canvas/Main/BtnLocked" refused the click (not interactable))"},
    };
    // Each row is a run of its own, because a failed click would end a shared script and leave the
    // later rows untried.
    for (const Case& c : cases) {
        auto r = Run(std::string(R"({"click": ")") + c.path + "\"}");
        EXPECT_FALSE(r.passed) << c.path;
        EXPECT_EQ(r.failedStep, 1);
        EXPECT_EQ(r.reason, c.reason);
    }
    // A refused click must also have no effect; the probe counters show that the handler was not
    // reached.
    EXPECT_EQ(On<autotest::AutoProbeButton>("Canvas/Main/BtnHidden")->clicks, 0);
    EXPECT_EQ(On<autotest::AutoProbeButton>("Canvas/Main/BtnDisabled")->clicks, 0);
}

// The expected counts rest on a world that steps 1/60 s per frame: 0.5 s is 30 frames and 1 s is
// 60. A part of a frame rounds up, so 0.01 s, which is 0.6 of a frame, takes 1, while zero takes
// none.
TEST_F(AutomationDriverTest, WaitsCountEngineFramesExactly) {
    struct Case {
        const char* steps;
        long frames;
    } cases[] = {
        {R"({"wait_frames": 5})", 5},   {R"({"wait_frames": 0})", 0},  {R"({"wait_seconds": 0.5})", 30},
        {R"({"wait_seconds": 1})", 60}, {R"({"wait_seconds": 0})", 0}, {R"({"wait_seconds": 0.01})", 1},
    };
    for (const Case& c : cases) {
        long before = Frame();
        auto r = Run(c.steps);
        EXPECT_TRUE(r.passed) << c.steps << ": " << r.Describe();
        EXPECT_EQ(Frame() - before, c.frames) << c.steps;
    }
}

// A seed step makes what follows a wait on the wall clock play the same: the same numbers after it.
TEST_F(AutomationDriverTest, RandomSeedStartsTheNumbersAnew) {
    // Draws four numbers from the engine's shared generator, moving it on each time.
    auto draw = [] {
        std::vector<int> out;
        for (int i = 0; i < 4; ++i) out.push_back(engine::Random::Range(0, 1000000));
        return out;
    };
    ASSERT_TRUE(Run(R"({"random_seed": 7})").passed);
    std::vector<int> first = draw();
    // Moves the generator four numbers further, so the last draw can match the first only because
    // the second seed step rewound it.
    draw();
    ASSERT_TRUE(Run(R"({"random_seed": 7})").passed);
    EXPECT_EQ(draw(), first);
}

TEST_F(AutomationDriverTest, WaitSecondsEndsWhileTheGameIsPaused) {
    // Scaled time stands still at 0, yet the wait must still end after 0.5 * 60 = 30 frames. A
    // wait measured in scaled time would never finish.
    engine::Time::SetTimeScale(0);
    long before = Frame();
    EXPECT_TRUE(Run(R"({"wait_seconds": 0.5})").passed);
    EXPECT_EQ(Frame() - before, 30);
}

TEST_F(AutomationDriverTest, WaitUntilAnObjectAppearsOrTimesOut) {
    // The timer activates "Late" 0.25 s after the scene started.
    auto late = Run(R"({"expect": {"active": "Late", "equals": false}},
                       {"wait_until": {"exists": "Late", "timeout": 1}},
                       {"expect": {"active": "Late", "equals": true}})");
    EXPECT_TRUE(late.passed) << late.Describe();
    // Accepts a game time from about 0.25 s to 0.283 s: the step ends within about two frames of
    // the timer and does not use up its 1 s timeout.
    EXPECT_NEAR(world.engine().timeState().time, 0.25 + 1.0 / 60, 1.0 / 60 + 1e-4);

    long before = Frame();
    // The object is in the scene but inactive, and "exists" asks for an active one. The step gives
    // up after 0.1 * 60 = 6 frames and reports what it found last.
    auto never = Run(R"({"wait_until": {"exists": "Canvas/Main/BtnHidden", "timeout": 0.1}})");
    EXPECT_FALSE(never.passed);
    EXPECT_EQ(never.reason, R"(timed out after 0.1 s: "Canvas/Main/BtnHidden" is inactive)");
    EXPECT_EQ(Frame() - before, 6);
}

TEST_F(AutomationDriverTest, WaitUntilTextOrScene) {
    // The scene is still "Fixture" in the step right after BtnNext was clicked: the change comes
    // with a later frame, so a script has to wait for it before it looks at the new scene.
    auto r = Run(R"({"click": "Canvas/Main/BtnPlay"},
                    {"wait_until": {"text": "Canvas/Main/Counter", "equals": "Clicks: 1", "timeout": 0.1}},
                    {"click": "Canvas/Main/BtnNext"},
                    {"expect": {"scene": "Fixture"}},
                    {"wait_until": {"scene": "Second", "timeout": 1}},
                    {"expect": {"text": "Marker", "equals": "started"}})");
    EXPECT_TRUE(r.passed) << r.Describe();
    // The world is now in "Second", so waiting for the old scene must time out, with the reason
    // naming both scenes.
    auto wrong = Run(R"({"wait_until": {"scene": "Fixture", "timeout": 0.05}})");
    EXPECT_EQ(wrong.reason, R"(timed out after 0.05 s: the active scene is "Second", not "Fixture")");
}

TEST_F(AutomationDriverTest, LoadSceneStartsTheSceneOrSaysWhyNot) {
    // No wait stands between the two steps: load_scene is over only when the new scene has
    // started, unlike a change asked for by a button.
    auto r = Run(R"({"load_scene": "Second"}, {"expect": {"text": "Marker", "equals": "started"}})");
    EXPECT_TRUE(r.passed) << r.Describe();
    EXPECT_EQ(Run(R"({"load_scene": "Missing"})").reason, R"(no scene named "Missing")");
    auto broken = Run(R"({"load_scene": "Broken"})");
    EXPECT_FALSE(broken.passed);
    // Only the part naming the unknown component is compared, so the loader may put more detail
    // around it.
    EXPECT_NE(broken.reason.find("unknown component type 'NoSuchType'"), std::string::npos) << broken.reason;
}

TEST_F(AutomationDriverTest, HoldPressesWaitsAndReleases) {
    long before = Frame();
    EXPECT_TRUE(Run(R"({"hold": "Canvas/Main/Pad", "seconds": 0.5})").passed);
    auto* pad = On<autotest::AutoProbeHold>("Canvas/Main/Pad");
    // The press comes before any frame of the hold passes, and the release 0.5 * 60 = 30 frames
    // later.
    EXPECT_EQ(pad->downFrame, before);
    EXPECT_EQ(pad->upFrame, before + 30);
    // A widget that goes away when pressed is simply not released.
    auto gone = Run(
        R"({"hold": "Canvas/Main/Vanishing", "seconds": 0.1}, {"expect": {"active": "Canvas/Main/Pad", "equals": true}})");
    EXPECT_TRUE(gone.passed) << gone.Describe();
    // Null even with inactive objects included: the widget was destroyed, not just hidden, and the
    // hold step still passed.
    EXPECT_EQ(world.engine().FindIncludingInactive("Canvas/Main/Vanishing"), nullptr);
    EXPECT_EQ(Run(R"({"hold": "Canvas/Main/Plain", "seconds": 1})").reason,
              R"("Canvas/Main/Plain" has no holdable widget)");
}

TEST_F(AutomationDriverTest, JoystickPushesTheFirstActiveStickThenReleasesIt) {
    long before = Frame();
    EXPECT_TRUE(Run(R"({"joystick": {"x": 1, "y": -0.5, "seconds": 0.25}})").passed);
    auto* stick = On<autotest::AutoProbeStick>("Canvas/Main/Stick");
    // One entry for the whole quarter second: a fixed push is given once and held, not repeated
    // each frame.
    EXPECT_EQ(stick->moves, (std::vector<engine::Vector2>{{1, -0.5f}}));
    EXPECT_EQ(stick->moveFrame, before);
    // 0.25 s at 60 frames a second is 15 frames.
    EXPECT_EQ(stick->releaseFrame, before + 15);
    EXPECT_FALSE(stick->IsMoving());
    // The inactive stick is passed over and receives nothing.
    EXPECT_TRUE(On<autotest::AutoProbeStick>("Canvas/Main/StickOff")->moves.empty());

    // With this stick switched off too there is none left to push, so the step fails.
    stick->gameObject()->SetActive(false);
    EXPECT_EQ(Run(R"({"joystick": {"x": 1, "y": 0, "seconds": 1}})").reason, "no active joystick");
}

TEST_F(AutomationDriverTest, JoystickSteersTowardAnObjectUntilItIsNear) {
    auto* stick = On<autotest::AutoProbeStick>("Canvas/Main/Stick");
    engine::GameObject* walker = world.engine().CreateGameObject("Walker");
    engine::GameObject* goal = world.engine().CreateGameObject("Goal");
    ASSERT_NE(stick, nullptr);
    auto* walk = walker->AddComponent<autotest::AutoProbeWalker>();
    // The walker moves by what the stick reports, which closes the loop: the step pushes, the
    // walker moves, and the next push is aimed from the new place.
    walk->stick = stick;
    walker->transform()->SetPosition({0, 0, 0});
    goal->transform()->SetPosition({3, 4, 0});

    // Two units a second over five: about two and a half seconds, every push aimed at the goal.
    auto r = Run(R"({"joystick": {"from": "Walker", "to": "Goal", "within": 0.1, "timeout": 4}})");
    EXPECT_TRUE(r.passed) << r.Describe();
    // The walker starts 5 units away and may stop 0.1 short: 4.9 units at 2 a second is 2.45 s, or
    // 147 frames. Steering pushes once a frame, hence about 147 moves.
    EXPECT_NEAR(static_cast<double>(stick->moves.size()), 2.45 * 60, 3);
    // The offset (3, 4) has length 5, so the unit direction is (0.6, 0.8).
    EXPECT_NEAR(stick->moves.front().x, 0.6f, 1e-4f);
    EXPECT_NEAR(stick->moves.front().y, 0.8f, 1e-4f);
    const engine::Vector3 at = walker->transform()->position();
    EXPECT_LE(std::hypot(3 - at.x, 4 - at.y), 0.1f);
    EXPECT_FALSE(stick->IsMoving());

    // Already there: no push at all. A goal that moves off: the step follows it until its timeout.
    stick->moves.clear();
    // The walker stands within 0.1 of the goal from the run before, so a radius of 0.5 is already
    // met.
    EXPECT_TRUE(Run(R"({"joystick": {"from": "Walker", "to": "Goal", "within": 0.5, "timeout": 1}})").passed);
    EXPECT_TRUE(stick->moves.empty());
    // The goal is now about 100 units off, and half a second of walking covers about 1, so the
    // step has to time out.
    goal->transform()->SetPosition({3, 104, 0});
    auto far = Run(R"({"joystick": {"from": "Walker", "to": "Goal", "within": 0.5, "timeout": 0.5}})");
    EXPECT_FALSE(far.passed);
    EXPECT_NE(far.reason.find("timed out after 0.5 s: \"Walker\" is still"), std::string::npos) << far.reason;
    // The stick is let go after a timeout as well; otherwise the walker would keep moving under
    // the next steps.
    EXPECT_FALSE(stick->IsMoving());
    // A goal missing from the start is an error, unlike one that vanishes during the walk, as
    // below.
    EXPECT_EQ(Run(R"({"joystick": {"from": "Walker", "to": "Nowhere", "within": 0.5}})").reason,
              "no active object at \"Nowhere\"");

    // A goal taken on the way (a drop picked up) ends the walk there.
    stick->moves.clear();
    // The goal goes after 0.2 s, which is 12 frames and so about 12 pushes, long before the walker
    // could reach it.
    world.engine().Destroy(goal, 0.2f);
    auto taken = Run(R"({"joystick": {"from": "Walker", "to": "Goal", "within": 0.5, "timeout": 2}})");
    EXPECT_TRUE(taken.passed) << taken.Describe();
    EXPECT_NEAR(static_cast<double>(stick->moves.size()), 12, 2);
    EXPECT_FALSE(stick->IsMoving());
}

TEST_F(AutomationDriverTest, KeyIsTappedForOneFrame) {
    auto& input = world.engine().Module<engine::Input>();
    // The tap is seen in the frame after the key step, so the script waits one frame before the
    // input is read.
    EXPECT_TRUE(Run(R"({"key": "space"}, {"wait_frames": 1})").passed);
    EXPECT_TRUE(input.GetKeyDown("space"));
    // One more frame and the key is up again without a release step.
    world.Frame();
    EXPECT_FALSE(input.GetKey("space"));
}

TEST_F(AutomationDriverTest, ExpectActiveNamesWhatItFound) {
    // A missing object does not count as inactive: the last row expects inactive and still fails,
    // so a mistyped path cannot pass unnoticed.
    struct Case {
        const char* path;
        bool equals;
        const char* reason;  // empty: passes
    } cases[] = {
        {"Canvas/Main/BtnPlay", true, ""},
        {"Canvas/Main/BtnHidden", false, ""},
        {"Canvas/Main/BtnHidden", true, R"("Canvas/Main/BtnHidden" is inactive, expected active)"},
        {"Canvas/Main/Counter", false, R"("Canvas/Main/Counter" is active, expected inactive)"},
        {"Canvas/Nope", false, R"(no object at "Canvas/Nope")"},
    };
    for (const Case& c : cases) {
        // fmt writes a bool as true or false, which is valid JSON as it stands. The doubled braces
        // are literal ones.
        auto r = Run(fmt::format(R"({{"expect": {{"active": "{}", "equals": {}}}}})", c.path, c.equals));
        EXPECT_EQ(r.passed, std::string(c.reason).empty()) << c.path;
        EXPECT_EQ(r.reason, c.reason);
    }
}

TEST_F(AutomationDriverTest, DumpWritesTheSceneTreeWithWorldPositionsAndTexts) {
    // Moves the root by 10 so that local and world positions differ. The caption's x of 11.5 below
    // is then 10 from the canvas plus 1.5 from the levels under it.
    world.engine().FindIncludingInactive("Canvas")->transform()->SetLocalPosition({10, 0, 0});
    // The folders "out/sub" do not exist yet; the dump step has to make them.
    std::string file = File("out/sub/state.json");
    auto r = Run(R"({"click": "Canvas/Main/BtnPlay"}, {"dump": ")" + file + "\"}");
    ASSERT_TRUE(r.passed) << r.Describe();
    json d = ReadJson(file);
    EXPECT_EQ(d["scene"], "Fixture");
    // Holds because writing a dump lets no frame pass.
    EXPECT_EQ(d["frame"], Frame());
    EXPECT_EQ(d["seed"], 1);
    // Fatal, since the lines below index into the array.
    ASSERT_EQ(d["objects"].size(), 3u);
    const json& main = d["objects"][0]["children"][0];
    EXPECT_EQ(main["name"], "Main");
    json counter, hidden, caption;
    // Children are looked up by name, so their order in the scene does not matter. One that is
    // missing stays null and fails its comparison.
    for (auto& c : main["children"]) {
        if (c["name"] == "Counter") counter = c;
        if (c["name"] == "BtnHidden") hidden = c;
        if (c["name"] == "Title") caption = c["children"][0];
    }
    EXPECT_EQ(counter["text"], "Clicks: 1");
    EXPECT_EQ(counter["components"], json::array({"AutoProbeLabel"}));
    EXPECT_EQ(hidden["active"], false);
    EXPECT_EQ(caption["name"], "Caption");
    EXPECT_EQ(caption["position"], json::array({11.5, 2.0, 0.0}));
    // Inactive objects are part of the dump as well, marked by their "active" flag.
    EXPECT_EQ(d["objects"][2]["name"], "Late");
    EXPECT_EQ(d["objects"][2]["active"], false);
}

TEST_F(AutomationDriverTest, DumpSectionsAreEmbeddedReplacedAndRemoved) {
    int gold = 100;
    int first = driver().AddDumpSection("profile", [] { return std::string(R"({"gold": 1})"); });
    // Takes the place of the section above under the same name, with an id of its own. It captures
    // gold by reference, so each dump shows the current value: 100 first, 7 later.
    int second = driver().AddDumpSection("profile", [&] {
        return fmt::format(R"({{"gold": {}, "heroes": [{{"name": "Ava", "level": 3}}]}})", gold);
    });
    driver().RemoveDumpSection(first);  // names the replaced section only
    EXPECT_TRUE(driver().HasDumpSection("profile"));

    // A value path is split at its dots. An array is entered by index or by an element's "name",
    // so "heroes.0" and "heroes.Ava" reach the same entry. Numbers compare by value: 3 equals 3.0.
    auto r = Run(R"({"expect": {"value": "profile.gold", "equals": 100}},
                    {"expect": {"value": "profile.heroes.0.level", "equals": 3}},
                    {"expect": {"value": "profile.heroes.Ava.level", "equals": 3.0}},
                    {"expect": {"value": "objects.Canvas.children.Main.children.Counter.text", "equals": "Clicks: 0"}},
                    {"expect": {"value": "scene", "equals": "Fixture"}})");
    EXPECT_TRUE(r.passed) << r.Describe();
    gold = 7;
    EXPECT_EQ(Run(R"({"expect": {"value": "profile.gold", "equals": 100}})").reason,
              R"("profile.gold" is 7, expected 100)");
    // The reason names the missing key and the part of the path that was still found.
    EXPECT_EQ(Run(R"({"expect": {"value": "profile.gems", "equals": 1}})").reason,
              R"(the dump has no "gems" in "profile")");

    driver().RemoveDumpSection(second);
    EXPECT_FALSE(driver().HasDumpSection("profile"));
    EXPECT_EQ(Run(R"({"expect": {"value": "profile.gold", "equals": 7}})").reason,
              R"(the dump has no "profile")");
    // "objects" is a key the dump writes itself, so a section may not take that name.
    EXPECT_THROW(driver().AddDumpSection("objects", [] { return std::string("{}"); }), std::logic_error);
}

TEST_F(AutomationDriverTest, WaitUntilAValueEqualsOrLeavesAValue) {
    // The winner is unknown (null) for 30 frames, then team 1.
    driver().AddDumpSection("battle", [this] {
        return Frame() < 30 ? std::string(R"({"winner": null})") : std::string(R"({"winner": 1})");
    });
    long start = Frame();
    auto r = Run(R"({"wait_until": {"value": "battle.winner", "not": null, "timeout": 5}},
                    {"expect": {"value": "battle.winner", "equals": 1}})");
    EXPECT_TRUE(r.passed) << r.Describe();
    // The wait ends on frame 30, the first on which the winner is known, not at its 5 s timeout.
    // The max covers a start that is already past frame 30.
    EXPECT_EQ(Frame(), std::max(start, 30L));

    EXPECT_TRUE(Run(R"({"wait_until": {"value": "battle.winner", "equals": 1, "timeout": 1}})").passed);
    auto late = Run(R"({"wait_until": {"value": "battle.winner", "equals": 0, "timeout": 0.5}})");
    EXPECT_EQ(late.reason, R"(timed out after 0.5 s: "battle.winner" is 1, expected 0)");
    // A missing key does not satisfy "not null"; otherwise a misspelt path would end the wait at
    // once.
    auto never = Run(R"({"wait_until": {"value": "battle.loser", "not": null, "timeout": 0.5}})");
    EXPECT_EQ(never.reason, R"(timed out after 0.5 s: the dump has no "loser" in "battle")");
}

TEST_F(AutomationDriverTest, ARealTimeWaitCountsTheWallClock) {
    driver().AddDumpSection("net", [] { return std::string(R"({"done": false})"); });
    long start = Frame();
    auto r =
        Run(R"({"wait_until": {"value": "net.done", "equals": true, "timeout": 0.2, "realtime": true}})");
    EXPECT_EQ(r.reason, R"(timed out after 0.2 s of real time: "net.done" is false, expected true)");
    // How many frames fit into 0.2 s depends on the machine, so the test asks just for some
    // progress.
    EXPECT_GT(Frame(), start);
}

TEST_F(AutomationDriverTest, DumpOfNamedSectionsWritesThoseAlone) {
    driver().AddDumpSection("profile", [] { return std::string(R"({"gold": 5})"); });
    driver().AddDumpSection("battle", [] { return std::string(R"({"winner": 0})"); });
    std::string file = File("only.json");
    auto r = Run(R"({"dump": ")" + file + R"(", "sections": ["battle"]})");
    ASSERT_TRUE(r.passed) << r.Describe();
    // With named sections the usual keys, such as "scene" and "objects", are left out.
    EXPECT_EQ(ReadJson(file), json::parse(R"({"battle": {"winner": 0}})"));

    std::string trimmed = File("trimmed.json");
    // "except" takes paths: removing profile.gold leaves an empty object, and battle.none, which
    // does not exist, is passed over without an error.
    ASSERT_TRUE(Run(R"({"dump": ")" + trimmed +
                    R"(", "sections": ["profile", "battle"], "except": ["profile.gold", "battle.none"]})")
                    .passed);
    EXPECT_EQ(ReadJson(trimmed), json::parse(R"({"profile": {}, "battle": {"winner": 0}})"));

    auto missing = Run(R"({"dump": ")" + File("none.json") + R"(", "sections": ["shop"]})");
    EXPECT_EQ(missing.reason, R"(the dump has no section "shop")");
    // The sections are looked up before the file is opened, so a failed dump leaves none behind.
    EXPECT_FALSE(std::filesystem::exists(File("none.json")));
}

TEST_F(AutomationDriverTest, ASectionWithBrokenJsonFailsTheDumpAndWritesNothing) {
    // Adding a section does not run it; its text is checked when a dump asks for it.
    driver().AddDumpSection("battle", [] { return std::string("{not json"); });
    std::string file = File("broken.json");
    auto r = Run(R"({"dump": ")" + file + "\"}");
    EXPECT_FALSE(r.passed);
    EXPECT_NE(r.reason.find("dump section \"battle\" gave no valid JSON"), std::string::npos) << r.reason;
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(AutomationDriverTest, ScreenshotWritesAPngOrSaysWhyNot) {
    std::string file = File("shots/screen.png");
    auto r = Run(R"({"screenshot": ")" + file + "\"}");
    ASSERT_TRUE(r.passed) << r.Describe();
    std::ifstream in(file, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    // A PNG file starts with a byte that is not text, followed by the letters "PNG", so the
    // comparison skips the first byte.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");

    // "plain" is an ordinary file, so no folder of that name can be made and the screenshot has
    // nowhere to go.
    std::ofstream(File("plain")) << "x";
    auto blocked = Run(R"({"screenshot": ")" + File("plain/screen.png") + "\"}");
    EXPECT_FALSE(blocked.passed);
    EXPECT_NE(blocked.reason.find("plain/screen.png"), std::string::npos) << blocked.reason;
}

TEST_F(AutomationDriverTest, QuittingEndsTheRunAndFailsTheStepsLeft) {
    // Quitting in the last step is a normal end: no step is left that could fail.
    EXPECT_TRUE(Run(R"({"wait_frames": 1}, {"click": "Canvas/Main/BtnQuit"})").passed);
    // The world has already quit, so a new run fails at its first step without playing it.
    auto r = Run(R"({"wait_frames": 1})");
    EXPECT_EQ(r.failedStep, 1);
    EXPECT_EQ(r.reason, "the game quit before this step");
}

TEST_F(AutomationDriverTest, QuittingDuringAWaitFailsThatStep) {
    std::string error;
    auto script =
        AutomationScript::Parse(R"({"steps": [{"wait_seconds": 1}, {"wait_frames": 1}]})", "t", error);
    ASSERT_TRUE(script);
    int frames = 0;
    // The second argument replaces the driver's own way of playing a frame. Here it also quits the
    // game on the third frame of a 60-frame wait.
    auto r = driver().Run(*script, [&] {
        world.Frame();
        if (++frames == 3) world.engine().Quit();
    });
    EXPECT_EQ(r.failedStep, 1);
    EXPECT_EQ(r.reason, "the game quit before the step was over");
    // No further frame is played after the quit, though 57 were left to wait.
    EXPECT_EQ(frames, 3);
}

TEST_F(AutomationDriverTest, RunsFramesThroughTheGivenFrameFunction) {
    std::string error;
    auto script =
        AutomationScript::Parse(R"({"steps": [{"wait_frames": 3}, {"wait_seconds": 0.1}]})", "t", error);
    ASSERT_TRUE(script);
    int frames = 0;
    auto r = driver().Run(*script, [&] {
        ++frames;
        world.Frame();
    });
    EXPECT_TRUE(r.passed);
    // 3 frames plus 0.1 * 60 = 6 make 9: the driver plays its frames through the given function
    // and none besides, whichever kind of wait asks for them.
    EXPECT_EQ(frames, 9);
}

}  // namespace
