/*
 * Turns the JSON text of a script into a checked list of AutomationStep values, or into one error
 * text that says what is wrong. LoadFile reads a file and hands its text to Parse, which checks
 * the top-level keys first and then passes the entries of "steps" to ParseStep in order. ParseStep
 * finds the step's kind in the table of Kinds and lets small readers check and convert the
 * arguments. A reader gives up by throwing StepError through Refuse; Parse catches it and adds the
 * source name and the step's number. The first fault ends the parse, so a caller gets a whole
 * script or none.
 */
#include "engine/automation/AutomationScript.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// "WIDTHxHEIGHT", each of three or four digits.
bool IsScreenSize(const std::string& text) {
    // For "2340x1080" x is 4, so the digit runs are [0, 4) and [5, 9). A second "x" lands in the
    // height's run and fails there as a non-digit.
    const size_t x = text.find('x');
    // The length test comes first: "99x1080" fails on its two-digit width. The subtraction is
    // unsigned, so callers must pass from no greater than to.
    auto digits = [&](size_t from, size_t to) {
        if (to - from < 3 || to - from > 4) return false;
        for (size_t i = from; i < to; ++i)
            if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        return true;
    };
    // The npos test must stay first, since the ranges after it are only meaningful once an "x" was
    // found.
    return x != std::string::npos && digits(0, x) && digits(x + 1, text.size());
}

using json = nlohmann::ordered_json;
using Kind = AutomationStep::Kind;
using Condition = AutomationStep::Condition;

// Thrown and caught inside this file only: the reason a step is refused.
struct StepError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Being noreturn lets the readers below use a value right after the check that guards it, with no
// return or else branch.
[[noreturn]] void Refuse(const std::string& why) {
    throw StepError(why);
}

// One row of the step table. A new kind needs a row here and a case in the switch of ParseStep.
struct KindName {
    const char* name;
    Kind kind;
    std::set<std::string> parameters;  // sibling keys the step takes
};

// Built once, on the first call, and constant from then on, so ParseStep can hold a pointer to a
// row.
const std::vector<KindName>& Kinds() {
    static const std::vector<KindName> kinds{
        {"load_scene", Kind::LoadScene, {}},
        {"wait_seconds", Kind::WaitSeconds, {}},
        {"wait_frames", Kind::WaitFrames, {}},
        {"wait_until", Kind::WaitUntil, {}},
        {"click", Kind::Click, {}},
        {"hold", Kind::Hold, {"seconds"}},
        {"joystick", Kind::Joystick, {}},
        {"key", Kind::Key, {}},
        {"type", Kind::Type, {}},
        {"expect", Kind::Expect, {}},
        {"screenshot", Kind::Screenshot, {}},
        {"dump", Kind::Dump, {"sections", "except"}},
        {"log", Kind::Log, {}},
        {"set_profile", Kind::SetProfile, {}},
        {"random_seed", Kind::RandomSeed, {}},
        {"set_clock", Kind::SetClock, {}},
    };
    return kinds;
}

// Refuses an empty text but not a blank one: " " passes. Fields where an empty text is meaningful,
// such as "equals" of a text or "log", are therefore read without this function.
std::string Text(const json& j, const std::string& what) {
    if (!j.is_string() || j.get<std::string>().empty())
        Refuse(fmt::format("{} must be a non-empty text", what));
    return j.get<std::string>();
}

float Seconds(const json& j, const std::string& what) {
    if (!j.is_number()) Refuse(fmt::format("{} must be a number of seconds", what));
    double v = j.get<double>();
    // Finiteness is tested on the float that will be stored, not on the double that was read:
    // 1e300 is a finite double but has no finite float. 0 is allowed.
    if (!std::isfinite(static_cast<float>(v)) || v < 0)
        Refuse(fmt::format("{} must be 0 or more seconds", what));
    return static_cast<float>(v);
}

// Stricter than Seconds, as 0 is refused. The test runs on the narrowed float, so a number too
// small for a float, such as 1e-60, counts as 0 and is refused too.
float Timeout(const json& j) {
    float t = Seconds(j, "\"timeout\"");
    if (t <= 0) Refuse("\"timeout\" must be more than 0 seconds");
    return t;
}

int Frames(const json& j) {
    // 3.0 is refused because JSON numbers with a fraction part are not integers here. The range is
    // tested in 64 bits before the cast to int; an unsigned value too large for int64_t turns
    // negative on conversion and is caught by the test below 0.
    if (!j.is_number_integer() || j.get<int64_t>() < 0 || j.get<int64_t>() > std::numeric_limits<int>::max())
        Refuse("\"wait_frames\" must be a whole number of frames, 0 or more");
    return static_cast<int>(j.get<int64_t>());
}

// Both bounds are allowed, and each axis is checked alone: x = 1 with y = 1 passes, although that
// vector is longer than 1.
float Axis(const json& j, const char* name) {
    if (!j.is_number() || j.get<double>() < -1 || j.get<double>() > 1)
        Refuse(fmt::format("\"{}\" must be a number from -1 to 1", name));
    return j.get<float>();
}

// Refuses keys of an object that the step does not take.
void OnlyKeys(const json& j, const std::set<std::string>& allowed, const std::string& what) {
    // Needs an object, since only an object's iterators have keys; callers check that first.
    // Refusing extra keys makes a misspelt option such as "timeuot" an error instead of a silently
    // used default.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!allowed.count(it.key())) Refuse(fmt::format("{} takes no key \"{}\"", what, it.key()));
}

// The one subject key of a wait_until or expect object.
std::string Subject(const json& j, const std::vector<std::string>& subjects, const std::string& what) {
    std::string found;
    for (auto& s : subjects)
        if (j.contains(s)) {
            // Two subjects would leave it open which one the step is about, so {"scene": A,
            // "label": B} is refused and not settled by the order of the list.
            if (!found.empty())
                Refuse(fmt::format("{} takes one of \"{}\" and \"{}\", not both", what, found, s));
            found = s;
        }
    if (found.empty()) Refuse(fmt::format("{} needs one of: {}", what, fmt::join(subjects, ", ")));
    return found;
}

// {"label": T} with an optional "present": true / false.
void ParseLabel(const json& j, AutomationStep& step) {
    step.condition = Condition::Label;
    step.text = Text(j["label"], "\"label\"");
    if (j.contains("present")) {
        if (!j["present"].is_boolean()) Refuse("\"present\" must be true or false");
        // The flag is the reverse of the key: "present": false sets it, meaning that no widget may
        // show the text. Without the key the step's default flag stays, as with "present": true.
        step.flag = !j["present"].get<bool>();
    }
}

// An object path, or {"label": T} (flag set) for the widget a player sees showing T.
void PathOrLabel(const json& arg, const std::string& what, AutomationStep& step) {
    // The flag is what tells the two forms apart later, because the path and the label both end up
    // in step.text.
    if (arg.is_object()) {
        OnlyKeys(arg, {"label"}, what);
        if (!arg.contains("label")) Refuse(what + " takes an object path or {\"label\": TEXT}");
        step.text = Text(arg["label"], "\"label\"");
        step.flag = true;
    } else {
        step.text = Text(arg, what + " (an object path or {\"label\": TEXT})");
    }
}

void ParseWaitUntil(const json& j, AutomationStep& step) {
    if (!j.is_object()) Refuse("\"wait_until\" must be an object such as {\"scene\": NAME, \"timeout\": S}");
    std::string subject = Subject(j, {"scene", "exists", "text", "value", "label"}, "\"wait_until\"");
    // The timeout and "realtime" are read once for all subjects, before the branches. Each branch
    // must therefore list both among its allowed keys, or a valid script would be refused.
    step.seconds = j.contains("timeout") ? Timeout(j["timeout"]) : AutomationScript::kDefaultTimeout;
    if (j.contains("realtime")) {
        if (!j["realtime"].is_boolean()) Refuse("\"realtime\" must be true or false");
        step.realtime = j["realtime"].get<bool>();
    }
    if (subject == "value") {
        OnlyKeys(j, {"value", "equals", "not", "timeout", "realtime"}, "\"wait_until\" on a value");
        step.condition = Condition::Value;
        step.text = Text(j["value"], "\"value\"");
        // The two sides are equal when both keys are there or neither is, so this one test refuses
        // both cases.
        if (j.contains("equals") == j.contains("not"))
            Refuse("\"wait_until\" on a value needs one of \"equals\": V and \"not\": V");
        step.flag = j.contains("not");
        // The expected value is kept as JSON text, which preserves its type: the number 5 becomes
        // 5, while the text "5" keeps its quotes. The flag tells whether that value is wanted or
        // must be gone.
        step.expected = (step.flag ? j["not"] : j["equals"]).dump();
    } else if (subject == "label") {
        OnlyKeys(j, {"label", "present", "timeout", "realtime"}, "\"wait_until\" on a label");
        ParseLabel(j, step);
    } else if (subject == "scene") {
        OnlyKeys(j, {"scene", "timeout", "realtime"}, "\"wait_until\" on a scene");
        step.condition = Condition::Scene;
        step.text = Text(j["scene"], "\"scene\"");
    } else if (subject == "exists") {
        OnlyKeys(j, {"exists", "timeout", "realtime"}, "\"wait_until\" on an object");
        step.condition = Condition::Exists;
        step.text = Text(j["exists"], "\"exists\"");
    } else {
        OnlyKeys(j, {"text", "equals", "timeout", "realtime"}, "\"wait_until\" on a text");
        step.condition = Condition::Text;
        step.text = Text(j["text"], "\"text\"");
        // The type is checked but an empty text is let through, so a script can wait for a text to
        // become empty.
        if (!j.contains("equals") || !j["equals"].is_string())
            Refuse("\"wait_until\" on a text needs \"equals\": TEXT");
        step.expected = j["equals"].get<std::string>();
    }
}

void ParseExpect(const json& j, AutomationStep& step) {
    if (!j.is_object()) Refuse("\"expect\" must be an object such as {\"text\": PATH, \"equals\": TEXT}");
    std::string subject = Subject(j, {"text", "active", "scene", "value", "label"}, "\"expect\"");
    // Label and scene return early because they take no "equals", which the shared code further
    // down demands.
    if (subject == "label") {
        OnlyKeys(j, {"label", "present"}, "\"expect\" on a label");
        ParseLabel(j, step);
        return;
    }
    if (subject == "scene") {
        OnlyKeys(j, {"scene"}, "\"expect\" on a scene");
        step.condition = Condition::Scene;
        step.text = Text(j["scene"], "\"scene\"");
        return;
    }
    // The three subjects left have the same shape, so the subject found is itself the second
    // allowed key. For {"active": PATH, "equals": true} the allowed keys are "active" and
    // "equals".
    OnlyKeys(j, {subject, "equals"}, "\"expect\"");
    step.text = Text(j[subject], "\"" + subject + "\"");
    if (!j.contains("equals")) Refuse("\"expect\" needs \"equals\"");
    const json& equals = j["equals"];
    if (subject == "text") {
        if (!equals.is_string()) Refuse("\"equals\" of a text must be a text");
        step.condition = Condition::Text;
        step.expected = equals.get<std::string>();
    } else if (subject == "active") {
        if (!equals.is_boolean()) Refuse("\"equals\" of \"active\" must be true or false");
        step.condition = Condition::Active;
        // For "active" the flag holds the expected state itself, unlike for a label, where it
        // means absent.
        step.flag = equals.get<bool>();
    } else {
        step.condition = Condition::Value;
        // Stored as JSON text, as for wait_until on a value, so numbers, lists, null and texts
        // stay distinct.
        step.expected = equals.dump();
    }
}

// The readers must check a value's type before converting it: Parse catches only StepError around
// this call, so a type exception of the JSON library would escape to the caller.
AutomationStep ParseStep(const json& j) {
    if (!j.is_object()) Refuse("a step must be an object such as {\"wait_frames\": 1}");
    const KindName* kind = nullptr;
    // The whole table is searched even after a match, to catch a step that names two kinds, such
    // as {"click": P, "key": K}. Parameter names must therefore differ from step names.
    for (auto& k : Kinds())
        if (j.contains(k.name)) {
            if (kind)
                Refuse(fmt::format("a step does one thing: \"{}\" and \"{}\" are two", kind->name, k.name));
            kind = &k;
        }
    if (!kind) {
        // The object type keeps keys in written order, so the message names the first key the
        // script's author wrote. {} has none and is reported as an empty step.
        std::string first = j.empty() ? std::string() : j.begin().key();
        Refuse(first.empty() ? "empty step" : fmt::format("unknown step \"{}\"", first));
    }
    // Parameters belong to their own kind: {"hold": P, "seconds": 1} passes, while {"click": P,
    // "seconds": 1} is refused here.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != kind->name && !kind->parameters.count(it.key()))
            Refuse(fmt::format("\"{}\" takes no key \"{}\"", kind->name, it.key()));

    AutomationStep step;
    step.kind = kind->kind;
    // Kept for reports, as compact JSON: the keys stay in written order, but the spacing of the
    // script is lost.
    step.source = j.dump();
    const json& arg = j[kind->name];
    switch (kind->kind) {
        case Kind::LoadScene:
            step.text = Text(arg, "\"load_scene\"");
            break;
        case Kind::WaitSeconds:
            step.seconds = Seconds(arg, "\"wait_seconds\"");
            break;
        case Kind::WaitFrames:
            step.frames = Frames(arg);
            break;
        case Kind::WaitUntil:
            ParseWaitUntil(arg, step);
            break;
        case Kind::Click:
            PathOrLabel(arg, "\"click\"", step);
            break;
        case Kind::Hold:
            PathOrLabel(arg, "\"hold\"", step);
            if (!j.contains("seconds")) Refuse("\"hold\" needs \"seconds\"");
            step.seconds = Seconds(j["seconds"], "\"seconds\"");
            break;
        case Kind::Joystick:
            if (!arg.is_object())
                Refuse("\"joystick\" must be an object {\"x\": X, \"y\": Y, \"seconds\": S}");
            // The key "to" alone selects the steering form. An object with "from" but no "to"
            // falls through to the push form, which refuses "from" as an unknown key.
            if (arg.contains("to")) {
                OnlyKeys(arg, {"from", "to", "within", "timeout"}, "\"joystick\"");
                if (!arg.contains("from") || !arg.contains("within"))
                    Refuse("\"joystick\" toward an object needs \"from\", \"to\" and \"within\"");
                step.flag = true;
                step.text = Text(arg["from"], "\"from\" (an object path)");
                step.expected = Text(arg["to"], "\"to\" (an object path)");
                const json& within = arg["within"];
                if (!within.is_number() || !std::isfinite(within.get<double>()) || within.get<double>() < 0)
                    Refuse("\"within\" must be a distance of 0 or more world units");
                // In the steering form direction is no direction: its first component carries the
                // "within" distance. The flag set above marks this form, with "from" in text and
                // "to" in expected, so whoever plays the step must test the flag before reading
                // these fields.
                step.direction = {within.get<float>(), 0};
                step.seconds = arg.contains("timeout") ? Seconds(arg["timeout"], "\"timeout\"")
                                                       : AutomationScript::kDefaultTimeout;
                break;
            }
            OnlyKeys(arg, {"x", "y", "seconds"}, "\"joystick\"");
            if (!arg.contains("x") || !arg.contains("y") || !arg.contains("seconds"))
                Refuse("\"joystick\" needs \"x\", \"y\" and \"seconds\"");
            step.direction = {Axis(arg["x"], "x"), Axis(arg["y"], "y")};
            step.seconds = Seconds(arg["seconds"], "\"seconds\"");
            break;
        case Kind::Key:
            step.text = Text(arg, "\"key\" (a key name)");
            // Keys are named in lower case ("escape", "space"); "Escape" means the same key.
            for (char& ch : step.text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            break;
        case Kind::Expect:
            ParseExpect(arg, step);
            break;
        case Kind::Screenshot:
            step.text = Text(arg, "\"screenshot\" (a file)");
            break;
        case Kind::Dump:
            step.text = Text(arg, "\"dump\" (a file)");
            if (j.contains("sections")) {
                const json& names = j["sections"];
                // An empty list is refused because AutomationDriver::Dump takes an empty list of
                // sections to mean all of them. Whether a named section exists is not checked
                // here; that shows only when the dump is built.
                if (!names.is_array() || names.empty())
                    Refuse("\"sections\" must be a non-empty list of dump section names");
                for (auto& n : names) step.names.push_back(Text(n, "a dump section name"));
            }
            if (j.contains("except")) {
                const json& paths = j["except"];
                if (!paths.is_array() || paths.empty())
                    Refuse("\"except\" must be a non-empty list of dotted value paths");
                for (auto& p : paths) step.except.push_back(Text(p, "a value path"));
            }
            break;
        case Kind::RandomSeed:
            // The parser stores whole numbers of 0 or more as unsigned, so this type test alone
            // refuses -1 and 1.5. The limit is the largest 32-bit value, which makes the narrowing
            // below exact.
            if (!arg.is_number_unsigned() || arg.get<uint64_t>() > 0xFFFFFFFFu)
                Refuse("\"random_seed\" must be a whole number from 0 to 4294967295");
            step.seed = arg.get<uint32_t>();
            break;
        case Kind::Type:
            step.text = Text(arg, "\"type\"");
            break;
        case Kind::Log:
            // An empty line may be logged, so only the type is checked.
            if (!arg.is_string()) Refuse("\"log\" must be a text");
            step.text = arg.get<std::string>();
            break;
        case Kind::SetProfile:
            if (!arg.is_object() || arg.empty())
                Refuse("\"set_profile\" must be a non-empty object of profile keys and values");
            // Passed on as JSON text, the form AutomationDriver::WriteProfile takes. Key names and
            // value types are not checked here.
            step.text = arg.dump();
            break;
        case Kind::SetClock:
            // Only an empty or non-text value is refused here. The date format is left to the
            // clock writer, so a malformed time passes the parse and fails when the step is
            // played.
            step.text = Text(arg, "\"set_clock\"");
            break;
    }
    return step;
}

}  // namespace

std::optional<AutomationScript> AutomationScript::Parse(const std::string& text,
                                                        const std::string& sourceName, std::string& error) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        error = fmt::format("{}: malformed JSON: {}", sourceName, e.what());
        return std::nullopt;
    }
    // The check for "steps" must come before doc["steps"] is read below, because indexing a
    // missing key of a non-const object would insert a null.
    if (!doc.is_object() || !doc.contains("steps")) {
        error = fmt::format("{}: a script must be a JSON object {{\"steps\": [ ... ]}}", sourceName);
        return std::nullopt;
    }
    AutomationScript script;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string& key = it.key();
        const json& v = it.value();
        std::string wrong;
        // Accepted with nothing to do: the steps are parsed after this loop, and a description may
        // hold any value.
        if (key == "steps" || key == "description") {
        } else if (key == "runs") {
            if (!v.is_number_integer() || v.get<int64_t>() < 1 || v.get<int64_t>() > 10)
                wrong = "\"runs\" must be a whole number from 1 to 10";
            else
                script.runs_ = static_cast<int>(v.get<int64_t>());
        } else if (key == "keep_data") {
            if (!v.is_boolean())
                wrong = "\"keep_data\" must be true or false";
            else
                script.keepData_ = v.get<bool>();
        } else if (key == "data_fixture") {
            if (!v.is_string() || v.get<std::string>().empty())
                wrong = "\"data_fixture\" must name a fixture folder";
            else
                script.dataFixture_ = v.get<std::string>();
        } else if (key == "seed") {
            // The runner's seed for the game's --seed; the game itself takes it from the command line.
            if (!v.is_number_unsigned() || v.get<uint64_t>() > 4294967295ull)
                wrong = "\"seed\" must be a whole number from 0 to 4294967295";
        } else if (key == "screen") {
            // The runner's screen size for the game's --screen, which checks its bounds.
            if (!v.is_string() || !IsScreenSize(v.get<std::string>()))
                wrong = "\"screen\" must be a size as WIDTHxHEIGHT, e.g. \"2340x1080\"";
        } else if (key == "same_files") {
            if (!v.is_array() || v.empty()) wrong = "\"same_files\" must be a non-empty list of files";
            for (auto& f : v) {
                // A value that is no list still enters this loop, as iterating a single value
                // visits the value itself. Leaving as soon as wrong is set keeps the first reason
                // and stops such a value from being read as a file name.
                if (!wrong.empty()) break;
                if (!f.is_string() || f.get<std::string>().empty())
                    wrong = "\"same_files\" must be a non-empty list of files";
                else
                    script.sameFiles_.push_back(f.get<std::string>());
            }
        } else if (key == "equal_files") {
            static const char* kPairs = "\"equal_files\" must be a non-empty list of [file, file] pairs";
            if (!v.is_array() || v.empty()) wrong = kPairs;
            for (auto& pair : v) {
                if (!wrong.empty()) break;
                // The order of the tests matters: pair[0] and pair[1] may be read only once the
                // entry is known to be a list of two. A pair naming one file twice is refused,
                // since it would always compare equal; names are compared as written, so "a" and
                // "./a" count as different.
                if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string() ||
                    pair[0].get<std::string>().empty() || pair[1].get<std::string>().empty() ||
                    pair[0] == pair[1])
                    wrong = kPairs;
                else
                    script.equalFiles_.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
            }
        } else {
            wrong = fmt::format(
                "unknown key \"{}\" (a script holds \"steps\", an optional \"description\" and the "
                "runner's \"runs\", \"seed\", \"screen\", \"keep_data\", \"data_fixture\", "
                "\"same_files\" and \"equal_files\")",
                key);
        }
        if (!wrong.empty()) {
            error = fmt::format("{}: {}", sourceName, wrong);
            return std::nullopt;
        }
    }
    const json& steps = doc["steps"];
    if (!steps.is_array() || steps.empty()) {
        error = fmt::format("{}: \"steps\" must be a non-empty list", sourceName);
        return std::nullopt;
    }
    script.sourceName_ = sourceName;
    // Steps are numbered from 1 in the message, as in AutomationDriver::Result. The script built
    // so far is dropped on a failure, so a bad last step keeps the earlier ones from being played.
    for (size_t i = 0; i < steps.size(); ++i) {
        try {
            script.steps_.push_back(ParseStep(steps[i]));
        } catch (const StepError& e) {
            error = fmt::format("{}: step {} {}: {}", sourceName, i + 1, steps[i].dump(), e.what());
            return std::nullopt;
        }
    }
    return script;
}

// The path as given becomes the source name in messages. An empty file opens without error and is
// then reported by Parse as malformed JSON.
std::optional<AutomationScript> AutomationScript::LoadFile(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = fmt::format("{}: cannot read the script", file);
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), file, error);
}

}  // namespace engine
