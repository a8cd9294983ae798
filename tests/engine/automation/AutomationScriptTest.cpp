/*
 * Feeds JSON scripts to the automation parser and checks both outcomes: a good script becomes an
 * ordered list of typed steps plus runner settings, and a bad one yields no script and an error
 * text that names the source, the step and the fault. Nothing is run here, so scenes and object
 * paths in the scripts need not exist. The second argument of Parse is just the name that the
 * error text starts with, while LoadFile takes a real path.
 */
#include <gtest/gtest.h>

#include "engine/automation/AutomationScript.h"

namespace {

using engine::AutomationScript;
using engine::AutomationStep;
using Kind = AutomationStep::Kind;
using Condition = AutomationStep::Condition;

// The steps keep their written order, so s[n] below is the step on line n of the list, counted
// from 0. One step type serves all kinds: text, seconds, frames, direction, flag and expected are
// shared fields whose meaning depends on kind and condition.
TEST(AutomationScript, ReadsEveryStepWithItsArguments) {
    std::string error;
    auto script = AutomationScript::Parse(R"({"description": "walk", "steps": [
        {"load_scene": "Menu"},
        {"wait_seconds": 0.5},
        {"wait_frames": 3},
        {"wait_until": {"scene": "Battle", "timeout": 4}},
        {"wait_until": {"exists": "Canvas/Result"}},
        {"wait_until": {"text": "Canvas/Gold", "equals": "10", "timeout": 2}},
        {"click": "Canvas/Main/BtnPlay"},
        {"hold": "Canvas/Pad", "seconds": 1.5},
        {"joystick": {"x": -1, "y": 0.5, "seconds": 2}},
        {"key": "Space"},
        {"expect": {"text": "Canvas/Counter", "equals": "Clicks: 1"}},
        {"expect": {"active": "Canvas/Popup", "equals": false}},
        {"expect": {"scene": "Menu"}},
        {"expect": {"value": "profile.gold", "equals": {"a": [1, 2]}}},
        {"screenshot": "out/shot.png"},
        {"dump": "out/state.json"},
        {"log": "done"}
    ]})",
                                          "walk.json", error);
    // Must stop the test on failure, since script is dereferenced next; the parser's own message
    // is printed as the reason.
    ASSERT_TRUE(script) << error;
    const auto& s = script->steps();
    // An ASSERT as well, because the checks below index up to s[16], which is past the end if a
    // step was dropped.
    ASSERT_EQ(s.size(), 17u);
    EXPECT_EQ(s[0].kind, Kind::LoadScene);
    EXPECT_EQ(s[0].text, "Menu");
    EXPECT_FLOAT_EQ(s[1].seconds, 0.5f);
    EXPECT_EQ(s[2].frames, 3);
    EXPECT_EQ(s[3].condition, Condition::Scene);
    // The timeout of a wait goes into seconds, the same field that holds the length of
    // wait_seconds, hold and joystick steps.
    EXPECT_FLOAT_EQ(s[3].seconds, 4);
    EXPECT_EQ(s[4].condition, Condition::Exists);
    // This wait gives no timeout, so the parser fills in the default instead of leaving it at zero
    // or endless.
    EXPECT_FLOAT_EQ(s[4].seconds, AutomationScript::kDefaultTimeout);
    EXPECT_EQ(s[5].condition, Condition::Text);
    EXPECT_EQ(s[5].expected, "10");
    EXPECT_EQ(s[6].text, "Canvas/Main/BtnPlay");
    EXPECT_EQ(s[7].kind, Kind::Hold);
    EXPECT_FLOAT_EQ(s[7].seconds, 1.5f);
    // Both -1 and 0.5 have exact binary forms, so an equality check works here without a
    // tolerance.
    EXPECT_EQ(s[8].direction, (engine::Vector2{-1, 0.5f}));
    EXPECT_FLOAT_EQ(s[8].seconds, 2);
    EXPECT_EQ(s[9].text, "space");  // key names are taken in any case
    EXPECT_EQ(s[10].expected, "Clicks: 1");
    EXPECT_EQ(s[11].condition, Condition::Active);
    // For an active condition the wanted state is a boolean and is kept in flag, not as text in
    // expected.
    EXPECT_FALSE(s[11].flag);
    // An expect step uses the same condition values as wait_until: this scene check and s[3]
    // differ in kind, not in condition.
    EXPECT_EQ(s[12].condition, Condition::Scene);
    EXPECT_EQ(s[13].condition, Condition::Value);
    // A value to compare is kept as compact JSON text, so the spaces written in the script are
    // gone: {"a": [1, 2]} becomes {"a":[1,2]}. Code that compares against expected must produce
    // the same compact form.
    EXPECT_EQ(s[13].expected, R"({"a":[1,2]})");
    EXPECT_EQ(s[14].kind, Kind::Screenshot);
    EXPECT_EQ(s[15].kind, Kind::Dump);
    EXPECT_EQ(s[16].kind, Kind::Log);
    // The step is kept as text too, again in compact form without the space after the colon.
    // Errors quote a step the same way, as in step 2 {"jump":1} in the table of bad scripts below.
    EXPECT_EQ(s[6].source, R"({"click":"Canvas/Main/BtnPlay"})");
}

// One script that must be refused, with the fragments its error has to contain. Fragments are used
// instead of the whole message so that its wording can grow without breaking the table.
struct BadCase {
    const char* script;
    std::vector<const char*> message;  // every part must be in the error
};

// Each script in the table is meant to break a single rule, so that the expected fragments point
// at that rule. A new key or step in the parser needs its refusals added here. Steps are numbered
// from 1 in messages: the unknown "jump" is the second entry of its list and is reported as step
// 2.
TEST(AutomationScript, RefusesBadScriptsNamingTheStepAndTheFault) {
    // Several rows sit right at the edge of a range. Seeds end at 4294967295, the largest unsigned
    // 32-bit number, so 4294967296 and -1 are both refused. Runs of 0 and 2.5 miss the whole
    // numbers from 1 to 10. A wait_until timeout of 0 is refused because it must be more than 0,
    // whereas wait_seconds is described as 0 or more. A pair in equal_files must name two
    // different files, and "equals" and "not" exclude each other.
    const BadCase cases[] = {
        {R"({"steps": [{"wait_frames": 1}])", {"bad.json", "malformed JSON"}},
        {R"([{"wait_frames": 1}])", {"a script must be a JSON object"}},
        {R"({"steps": []})", {"non-empty list"}},
        {R"({"steps": {"wait_frames": 1}})", {"non-empty list"}},
        {R"({"stepz": [], "steps": [{"wait_frames": 1}]})", {"unknown key \"stepz\""}},
        {R"({"steps": [{"wait_frames": 1}, {"jump": 1}]})", {"step 2 {\"jump\":1}", "unknown step \"jump\""}},
        {R"({"steps": [{}]})", {"step 1", "empty step"}},
        {R"({"steps": [3]})", {"step 1", "must be an object"}},
        {R"({"steps": [{"wait_frames": 1, "click": "A"}]})", {"does one thing"}},
        {R"({"steps": [{"click": "A", "seconds": 1}]})", {"\"click\" takes no key \"seconds\""}},
        {R"({"steps": [{"wait_frames": 1.5}]})", {"whole number"}},
        {R"({"steps": [{"wait_frames": -2}]})", {"whole number"}},
        {R"({"steps": [{"wait_seconds": "1"}]})", {"\"wait_seconds\" must be a number"}},
        {R"({"steps": [{"wait_seconds": -1}]})", {"0 or more"}},
        {R"({"steps": [{"load_scene": ""}]})", {"\"load_scene\" must be a non-empty text"}},
        {R"({"steps": [{"click": 3}]})", {"\"click\" (an object path or {\"label\": TEXT}) must be"}},
        {R"({"steps": [{"click": {"name": "Start"}}]})", {"\"click\" takes no key \"name\""}},
        {R"({"steps": [{"click": {"label": ""}}]})", {"\"label\" must be a non-empty text"}},
        {R"({"steps": [{"expect": {"label": "Start", "present": 1}}]})",
         {"\"present\" must be true or false"}},
        {R"({"steps": [{"wait_until": {"label": "Start", "equals": "x"}}]})", {"takes no key \"equals\""}},
        {R"({"steps": [{"set_profile": {}}]})", {"\"set_profile\" must be a non-empty object"}},
        {R"({"steps": [{"set_profile": ["totalCoin", 5]}]})", {"\"set_profile\" must be a non-empty object"}},
        {R"({"steps": [{"set_clock": 5}]})", {"\"set_clock\" must be a non-empty text"}},
        {R"({"steps": [{"set_clock": ""}]})", {"\"set_clock\" must be a non-empty text"}},
        {R"({"steps": [{"hold": "Pad"}]})", {"needs \"seconds\""}},
        {R"({"steps": [{"random_seed": -1}]})", {"\"random_seed\" must be a whole number"}},
        {R"({"steps": [{"random_seed": 4294967296}]})", {"\"random_seed\" must be a whole number"}},
        {R"({"steps": [{"key": true}]})", {"\"key\""}},
        {R"({"steps": [{"joystick": {"x": 2, "y": 0, "seconds": 1}}]})",
         {"\"x\" must be a number from -1 to 1"}},
        {R"({"steps": [{"joystick": {"x": 0, "y": 0}}]})", {"needs \"x\", \"y\" and \"seconds\""}},
        {R"({"steps": [{"joystick": [0, 1]}]})", {"must be an object"}},
        {R"({"steps": [{"wait_until": "Menu"}]})", {"must be an object"}},
        {R"({"steps": [{"wait_until": {"timeout": 1}}]})", {"needs one of: scene, exists, text, value"}},
        {R"({"steps": [{"wait_until": {"value": "battle.winner"}}]})",
         {"needs one of \"equals\": V and \"not\": V"}},
        {R"({"steps": [{"wait_until": {"value": "a.b", "equals": 1, "not": 2}}]})", {"needs one of"}},
        {R"({"steps": [{"wait_until": {"scene": "A", "realtime": 1}}]})",
         {"\"realtime\" must be true or false"}},
        {R"({"steps": [{"dump": "d.json", "sections": []}]})", {"\"sections\" must be a non-empty list"}},
        {R"({"steps": [{"dump": "d.json", "sections": [""]}]})", {"a dump section name"}},
        {R"({"steps": [{"dump": "d.json", "except": "a.b"}]})", {"\"except\" must be a non-empty list"}},
        {R"({"runs": 0, "steps": [{"wait_frames": 1}]})", {"\"runs\" must be a whole number from 1 to 10"}},
        {R"({"runs": 2.5, "steps": [{"wait_frames": 1}]})", {"\"runs\""}},
        {R"({"keep_data": "yes", "steps": [{"wait_frames": 1}]})", {"\"keep_data\" must be true or false"}},
        {R"({"seed": -1, "steps": [{"wait_frames": 1}]})",
         {"\"seed\" must be a whole number from 0 to 4294967295"}},
        {R"({"seed": 4294967296, "steps": [{"wait_frames": 1}]})", {"\"seed\""}},
        {R"({"same_files": ["a.json", 3], "steps": [{"wait_frames": 1}]})", {"\"same_files\" must be"}},
        {R"({"equal_files": ["a.json", "b.json"], "steps": [{"wait_frames": 1}]})",
         {"\"equal_files\" must be a non-empty list of [file, file] pairs"}},
        {R"({"equal_files": [["a.json", "a.json"]], "steps": [{"wait_frames": 1}]})", {"\"equal_files\""}},
        {R"({"equal_files": [["a.json"]], "steps": [{"wait_frames": 1}]})", {"\"equal_files\""}},
        {R"({"steps": [{"joystick": {"from": "Hero", "to": "Drop"}}]})",
         {"needs \"from\", \"to\" and \"within\""}},
        {R"({"steps": [{"joystick": {"from": "Hero", "to": "Drop", "within": -1}}]})",
         {"\"within\" must be a distance of 0 or more world units"}},
        {R"({"steps": [{"joystick": {"from": "Hero", "to": "Drop", "within": 1, "seconds": 2}}]})",
         {"takes no key \"seconds\""}},
        {R"({"data_fixture": "", "steps": [{"wait_frames": 1}]})", {"\"data_fixture\" must name"}},
        {R"({"screen": "wide", "steps": [{"wait_frames": 1}]})",
         {"\"screen\" must be a size as WIDTHxHEIGHT"}},
        {R"({"screen": [2340, 1080], "steps": [{"wait_frames": 1}]})", {"\"screen\" must be"}},
        {R"({"steps": [{"wait_until": {"scene": "A", "exists": "B"}}]})", {"not both"}},
        {R"({"steps": [{"wait_until": {"scene": "A", "timeout": 0}}]})", {"more than 0 seconds"}},
        {R"({"steps": [{"wait_until": {"scene": "A", "equals": "B"}}]})", {"takes no key \"equals\""}},
        {R"({"steps": [{"wait_until": {"text": "A"}}]})", {"needs \"equals\""}},
        {R"({"steps": [{"expect": {"text": "A"}}]})", {"needs \"equals\""}},
        {R"({"steps": [{"expect": {"text": "A", "equals": 3}}]})", {"must be a text"}},
        {R"({"steps": [{"expect": {"active": "A", "equals": "yes"}}]})", {"true or false"}},
        {R"({"steps": [{"expect": {"scene": "A", "equals": "A"}}]})", {"takes no key \"equals\""}},
        {R"({"steps": [{"expect": {"colour": "A"}}]})", {"needs one of: text, active, scene, value"}},
        {R"({"steps": [{"screenshot": ""}]})", {"\"screenshot\""}},
        {R"({"steps": [{"log": 5}]})", {"\"log\" must be a text"}},
    };
    for (const BadCase& c : cases) {
        // Fresh for each case, so a message left by the previous script cannot satisfy the checks
        // of this one.
        std::string error;
        auto script = AutomationScript::Parse(c.script, "bad.json", error);
        // EXPECT rather than ASSERT, so one wrongly accepted script does not hide the results of
        // the rows after it; the script text is printed to tell the rows apart.
        EXPECT_FALSE(script) << c.script;
        // The fragments are searched for separately, so their order and distance in the message do
        // not matter.
        for (const char* part : c.message)
            EXPECT_NE(error.find(part), std::string::npos) << c.script << "\n" << error;
        // With a start position of 0, rfind can match at the very beginning alone, which makes
        // this a "starts with" test: the result is 0 if the error opens with the source name and
        // npos otherwise.
        EXPECT_EQ(error.rfind("bad.json", 0), 0u) << error;
    }
}

// Parses a script with no top-level key but "steps" and then one that sets the runner keys, so
// that a default cannot be mistaken for a value that was read.
TEST(AutomationScript, ReadsTheRunnerKeysAndDefaultsThemWhenAbsent) {
    std::string error;
    auto plain = AutomationScript::Parse(R"({"steps": [{"wait_frames": 1}]})", "plain.json", error);
    ASSERT_TRUE(plain) << error;
    // Without the keys a script runs once, does not keep its data and has no files to compare and
    // no fixture, so existing scripts need not mention any of them.
    EXPECT_EQ(plain->runs(), 1);
    EXPECT_FALSE(plain->keepData());
    EXPECT_TRUE(plain->sameFiles().empty());
    EXPECT_TRUE(plain->equalFiles().empty());
    EXPECT_TRUE(plain->dataFixture().empty());

    // The line breaks inside the raw string are part of the text, which JSON allows between
    // tokens. Both steps matter below: the dump shows where a section list ends up, the wait how
    // "not" and "realtime" are stored.
    auto twice = AutomationScript::Parse(
        R"({"runs": 2, "seed": 14, "screen": "2340x1080", "keep_data": true, "same_files": ["profile.json", "battle.json"], "data_fixture": "f",
            "equal_files": [["battle.json", "battle_again.json"]],
            "steps": [{"dump": "profile.json", "sections": ["profile"]},
                      {"wait_until": {"value": "battle.winner", "not": null, "timeout": 90, "realtime": true}}]})",
        "twice.json", error);
    ASSERT_TRUE(twice) << error;
    EXPECT_EQ(twice->runs(), 2);
    EXPECT_TRUE(twice->keepData());
    EXPECT_EQ(twice->dataFixture(), "f");
    EXPECT_EQ(twice->sameFiles(), (std::vector<std::string>{"profile.json", "battle.json"}));
    // Each inner list becomes a pair in the order written, so first and second stay the files as
    // the script names them.
    EXPECT_EQ(twice->equalFiles(),
              (std::vector<std::pair<std::string, std::string>>{{"battle.json", "battle_again.json"}}));
    // The sections of a dump are stored in names, while the file to write is the main argument of
    // the step.
    EXPECT_EQ(twice->steps()[0].names, std::vector<std::string>{"profile"});
    const auto& wait = twice->steps()[1];
    EXPECT_EQ(wait.condition, engine::AutomationStep::Condition::Value);
    // A wait written with "not" has flag set, and expected holds the value to differ from. In an
    // active condition the same field is the wanted state, so read flag together with condition.
    EXPECT_TRUE(wait.flag);
    EXPECT_TRUE(wait.realtime);
    // JSON null is a real operand here and is stored as the text null; "not": null therefore means
    // waiting until the value is something other than null, which differs from leaving the key
    // out.
    EXPECT_EQ(wait.expected, "null");
}

// LoadFile reports an unreadable file like a parse fault, by an empty result and a filled error.
// The path has to be in the message, since the caller gets no other hint of which file was meant.
TEST(AutomationScript, AMissingFileIsAnErrorNamingIt) {
    std::string error;
    EXPECT_FALSE(AutomationScript::LoadFile("/nonexistent/dir/walk.json", error));
    EXPECT_NE(error.find("/nonexistent/dir/walk.json"), std::string::npos);
}

}  // namespace
