/*
 * Plays an automation script against a running engine and turns the game's state into JSON. Run
 * hands the steps one by one to a StepRunner, which acts on widgets and objects, advances the game
 * through the frame function where a step has to wait, and returns either nothing or the reason
 * for failure. The first failure ends the run. Dumps come from named sections that each return
 * JSON text; BuildDump merges them for Dump, WriteDump and DumpValue, and the value conditions of
 * wait and expect steps read through DumpValue. Game code can fail the current step through
 * ReportFault, which Run collects after each step.
 */
#include "engine/automation/AutomationDriver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Automation.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/automation/VisibleWidgets.h"
#include "engine/render/Renderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

using json = nlohmann::ordered_json;
using Kind = AutomationStep::Kind;
using Condition = AutomationStep::Condition;
using Failure = std::optional<std::string>;  // none: the step passed

// Names AddDumpSection refuses. BuildDump writes a section under its name in the same top-level
// object as these keys, so a section called "time" would overwrite the game time.
const char* const kBuiltInKeys[] = {"scene", "frame", "time", "unscaledTime", "seed", "objects", "ui"};

// Dumps stay readable and stable: world positions to four decimals, never "-0".
double Round(float v) {
    // A float 0.1 widened to double is 0.10000000149; scaling, rounding and dividing gives 0.1
    // again. A value of -0.00001 rounds to -0.0, which compares equal to 0 and so leaves as plain
    // 0.0.
    double r = std::round(static_cast<double>(v) * 1e4) / 1e4;
    return r == 0 ? 0.0 : r;
}

// Only a Behaviour can be switched off here; a component of another kind counts as enabled.
bool IsEnabled(const Component& c) {
    auto* b = dynamic_cast<const Behaviour*>(&c);
    return !b || b->enabled();
}

// Describes one object and, by recursion, everything below it. It does not test whether the object
// itself is about to be destroyed: BuildDump does that for the roots and the loop below does it
// for children, so a new caller has to do the same.
json ObjectNode(const GameObject& o) {
    json node;
    node["name"] = o.name();
    node["active"] = o.activeInHierarchy();
    // Written only when the two differ: an object switched on under an inactive parent gives
    // active false and activeSelf true.
    if (o.activeSelf() != o.activeInHierarchy()) node["activeSelf"] = o.activeSelf();
    Vector3 p = o.transform()->position();
    node["position"] = json::array({Round(p.x), Round(p.y), Round(p.z)});
    json components = json::array();
    std::optional<std::string> text;
    for (auto& c : o.components()) {
        // Compares the exact type, so a class derived from Transform would still be listed.
        if (typeid(*c) == typeid(Transform)) continue;  // every object has one; its pose is above
        components.push_back(c->TypeName());
        // The first text source in component order supplies the text; later ones are still listed
        // as components.
        if (auto* t = dynamic_cast<const ITextSource*>(c.get()); t && !text) text = t->DisplayedText();
    }
    if (!components.empty()) node["components"] = std::move(components);
    if (text) node["text"] = *text;
    json children = json::array();
    for (Transform* child : o.transform()->children())
        if (!child->gameObject()->IsDestroyRequested()) children.push_back(ObjectNode(*child->gameObject()));
    if (!children.empty()) node["children"] = std::move(children);
    return node;
}

// Fewer than ten digits keeps the number at 999999999 or below, so the std::stoul in DumpValue
// cannot overflow even where unsigned long has 32 bits.
bool AllDigits(const std::string& s) {
    return !s.empty() && s.size() < 10 && s.find_first_not_of("0123456789") == std::string::npos;
}

// Removes the object member at a dotted path of object keys; a path that is not there changes nothing.
void LeaveOut(json& doc, const std::string& path) {
    json* at = &doc;
    size_t start = 0;
    for (;;) {
        size_t dot = path.find('.', start);
        std::string key = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // The walk stops at anything that is not an object, arrays included, so a path such as
        // "objects.0" removes nothing. With "a.b" only b goes, and a stays even if that leaves it
        // empty.
        if (!at->is_object() || !at->contains(key)) return;
        if (dot == std::string::npos) {
            at->erase(key);
            return;
        }
        at = &(*at)[key];
        start = dot + 1;
    }
}

// Plays the steps of one run; every step returns why it failed, or none.
class StepRunner {
public:
    // Keeps references only: the driver and the frame function must outlive the runner. Run holds
    // its function in a local declared before the runner for this reason.
    StepRunner(AutomationDriver& driver, const AutomationDriver::FrameFunction& frame)
        : driver_(driver), engine_(driver.engine()), frame_(frame) {}

    // The step's flag changes meaning with the kind. For a click or hold it means the text is a
    // visible label instead of an object path; for the joystick it means steering between two
    // objects instead of pushing in a fixed direction.
    Failure Play(const AutomationStep& s) {
        switch (s.kind) {
            case Kind::LoadScene:
                return LoadScene(s.text);
            case Kind::WaitSeconds:
                return WaitSeconds(s.seconds);
            case Kind::WaitFrames:
                return WaitFrames(s.frames);
            case Kind::WaitUntil:
                return WaitUntil(s);
            case Kind::Click:
                return s.flag ? ClickLabel(s.text) : Click(s.text);
            case Kind::Hold:
                return s.flag ? HoldLabel(s.text, s.seconds) : Hold(s.text, s.seconds);
            case Kind::Joystick:
                return s.flag ? SteerJoystick(s) : Joystick(s.direction, s.seconds);
            case Kind::Key:
                // Runs no frame itself, and neither do the type, click and expect steps. A script
                // that needs the game to react has to follow with a step that advances frames.
                engine_.Module<Input>().TapKey(s.text);
                return std::nullopt;
            case Kind::Type:
                engine_.Module<TextInput>().Push(s.text);
                return std::nullopt;
            case Kind::Expect:
                return Check(s);
            case Kind::Screenshot:
                return Screenshot(s.text);
            case Kind::Dump: {
                std::string error;
                if (!driver_.WriteDump(s.text, error, s.names, s.except)) return error;
                return std::nullopt;
            }
            case Kind::Log:
                Log::Info("automation: {}", s.text);
                return std::nullopt;
            case Kind::RandomSeed:
                Random::InitState(s.seed);
                return std::nullopt;
            case Kind::SetProfile: {
                // An empty answer means the profile was taken; any other text is the reason it was
                // refused.
                std::string refused = driver_.WriteProfile(s.text);
                if (!refused.empty()) return refused;
                return std::nullopt;
            }
            case Kind::SetClock: {
                std::string refused = driver_.WriteClock(s.text);
                if (!refused.empty()) return refused;
                return std::nullopt;
            }
        }
        // Reached only by a kind that has no case above, since each case returns.
        return "unknown step";
    }

private:
    // One frame, unless the game has quit.
    Failure Step() {
        // Quit is tested before the frame, not after. A frame in which the game asks to quit still
        // counts as run, and the next call reports it.
        if (engine_.quitRequested()) return std::string("the game quit before the step was over");
        frame_();
        return std::nullopt;
    }

    Failure LoadScene(const std::string& name) {
        // Checked first so a misspelled name gets its own message, apart from a scene that exists
        // but fails to load.
        if (!engine_.scenes().Exists(name)) return fmt::format("no scene named \"{}\"", name);
        if (!engine_.scenes().LoadSceneNow(name))
            return fmt::format("scene \"{}\" did not load: {}", name, engine_.scenes().LastError());
        // One frame, so the scene's objects have started before the next step looks at them.
        return Step();
    }

    // A count of zero or less runs no frame and passes.
    Failure WaitFrames(int frames) {
        for (int i = 0; i < frames; ++i)
            if (auto f = Step()) return f;
        return std::nullopt;
    }

    // Waits in unscaled time, so a paused game (time scale 0) does not stall the script.
    Failure WaitSeconds(float seconds) {
        // Summed in double, with a small slack in the comparison, so rounding that leaves the sum
        // a hair under the target does not cost an extra frame. At 1/60 s per frame a wait of 0.1
        // s runs six frames. Zero seconds runs none.
        double waited = 0;
        while (waited + 1e-6 < seconds) {
            if (auto f = Step()) return f;
            waited += engine_.timeState().unscaledDeltaTime;
        }
        return std::nullopt;
    }

    // Polls the condition once per frame until it holds or the limit is used up.
    Failure WaitUntil(const AutomationStep& s) {
        double waited = 0;
        auto started = std::chrono::steady_clock::now();
        for (int frames = 0;; ++frames) {
            // The condition is looked at before the limit, so one that comes true in the very last
            // frame still passes, and a limit of zero makes exactly one check. The extra frame for
            // a scene is skipped when that scene was already active at the first look, as no
            // switch happened during this wait.
            Failure unmet = Unmet(s);
            // A scene switches at the end of a frame; one more lets its objects start, as load_scene does.
            if (!unmet) return frames > 0 && s.condition == Condition::Scene ? Step() : std::nullopt;
            // Real time is read from the steady clock, since simulated time need not keep pace
            // with it: a headless run steps frames as fast as it can. Changes to the system's date
            // do not affect this clock.
            if (s.realtime)
                waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            if (waited + 1e-6 >= s.seconds)
                return fmt::format("timed out after {} s{}: {}", s.seconds, s.realtime ? " of real time" : "",
                                   *unmet);
            if (auto f = Step()) return f;
            if (!s.realtime) waited += engine_.timeState().unscaledDeltaTime;
        }
    }

    // Tests the condition once, as things stand, without running a frame.
    Failure Check(const AutomationStep& s) { return Unmet(s); }

    // Why the condition of a wait_until or expect step does not hold now, or none when it does.
    Failure Unmet(const AutomationStep& s) {
        switch (s.condition) {
            case Condition::Scene: {
                const std::string& active = engine_.scenes().activeScene();
                if (active == s.text) return std::nullopt;
                return fmt::format("the active scene is \"{}\", not \"{}\"", active, s.text);
            }
            case Condition::Exists:
                // Find sees active objects only; the second lookup serves to tell an inactive
                // object from a missing one in the message.
                if (engine_.Find(s.text)) return std::nullopt;
                return engine_.FindIncludingInactive(s.text) ? fmt::format("\"{}\" is inactive", s.text)
                                                             : fmt::format("no object at \"{}\"", s.text);
            case Condition::Text: {
                GameObject* o = nullptr;
                if (auto f = ActiveObject(s.text, o)) return f;
                auto* source = o->GetInterfaceInChildren<ITextSource>();
                if (!source) return fmt::format("\"{}\" shows no text", s.text);
                std::string shown = source->DisplayedText();
                if (shown == s.expected) return std::nullopt;
                return fmt::format("\"{}\" shows \"{}\", expected \"{}\"", s.text, shown, s.expected);
            }
            case Condition::Active: {
                GameObject* o = engine_.FindIncludingInactive(s.text);
                // A missing object fails the step whichever state was expected, so this condition
                // cannot confirm that something has been destroyed.
                if (!o) return fmt::format("no object at \"{}\"", s.text);
                bool active = engine_.Find(s.text) != nullptr;
                if (active == s.flag) return std::nullopt;
                return fmt::format("\"{}\" is {}, expected {}", s.text, active ? "active" : "inactive",
                                   s.flag ? "active" : "inactive");
            }
            case Condition::Value: {
                std::string found, error;
                if (!driver_.DumpValue(s.text, found, error)) return error;
                // Both sides are parsed, so spacing does not matter and 1 equals 1.0. The expected
                // text is therefore JSON itself: a string value needs its quotes.
                bool same = json::parse(found) == json::parse(s.expected);
                // Here the flag means "differs from". If the value equals the expected one, the
                // step passes with the flag off and fails with it on, reported as "is still". A
                // path that cannot be found fails either way.
                if (same != s.flag) return std::nullopt;
                return s.flag ? fmt::format("\"{}\" is still {}", s.text, found)
                              : fmt::format("\"{}\" is {}, expected {}", s.text, found, s.expected);
            }
            case Condition::Label: {
                // Covered widgets are in this list too, marked as such, which lets the message
                // below say what lies over them.
                std::vector<VisibleWidget> widgets = FindVisibleWidgets(engine_, true);
                bool shown = std::any_of(widgets.begin(), widgets.end(), [&](const VisibleWidget& w) {
                    return !w.covered && w.Shows(s.text);
                });
                // With the flag set the label has to be gone. A covered widget counts as not
                // shown, so a label hidden behind a dialog satisfies that.
                if (shown != s.flag) return std::nullopt;
                if (s.flag) return fmt::format("a visible widget shows \"{}\"", s.text);
                std::vector<std::string> under;
                for (const VisibleWidget& w : widgets)
                    if (w.covered && w.Shows(s.text))
                        under.push_back(fmt::format("{}: {}", w.path, w.tapTakenBy));
                if (!under.empty())
                    return fmt::format("\"{}\" is covered: {}", s.text, fmt::join(under, "; "));
                std::erase_if(widgets, [](const VisibleWidget& w) { return w.covered; });
                return fmt::format("no visible interactable widget shows \"{}\"; {}", s.text, Shown(widgets));
            }
            case Condition::None:
                break;
        }
        return std::string("the step has no condition");
    }

    // The labels a player sees, for messages.
    static std::string Shown(const std::vector<VisibleWidget>& widgets) {
        if (widgets.empty()) return "no widget is visible";
        std::vector<std::string> names;
        for (const VisibleWidget& w : widgets) names.push_back(fmt::format("\"{}\" ({})", w.label(), w.path));
        return "visible: " + fmt::format("{}", fmt::join(names, ", "));
    }

    // A tap by label is a player's tap: it must reach the widget at its centre through the pointer's hit
    // test, so a widget under a dialog, an overlay or another card refuses it, naming what is in the way.
    // Finds the one widget showing the label that takes the action (accepts) and that the tap reaches.
    template <class Accepts>
    Failure ByLabel(const std::string& label, Accepts accepts, GameObject*& out) {
        std::vector<VisibleWidget> widgets = FindVisibleWidgets(engine_, true);
        std::vector<const VisibleWidget*> matches, reached;
        for (const VisibleWidget& w : widgets)
            if (accepts(w) && w.Shows(label)) {
                // Two lists are kept: matches explains a refusal, reached decides the outcome. If
                // two buttons show "OK" and one lies under a dialog, matches holds two and reached
                // one, and that one is used. Both point into widgets, which must not change while
                // they are in use.
                matches.push_back(&w);
                if (w.tappable()) reached.push_back(&w);
            }
        if (matches.empty()) {
            // Erasing moves the elements of widgets, which would leave pointers in matches
            // dangling; it can be done here because matches is empty.
            std::erase_if(widgets, [](const VisibleWidget& w) { return w.covered; });
            return fmt::format("no visible interactable widget shows \"{}\"; {}", label, Shown(widgets));
        }
        if (reached.empty()) {
            std::vector<std::string> refused;
            for (const VisibleWidget* w : matches)
                refused.push_back(fmt::format("{}: {}", w->path, w->tapTakenBy));
            return fmt::format("a tap cannot reach \"{}\" at its centre: {}", label,
                               fmt::join(refused, "; "));
        }
        // Several reachable widgets are an error, not a reason to take the first: the choice would
        // hang on the order of the list.
        if (reached.size() > 1) {
            std::vector<std::string> paths;
            for (const VisibleWidget* w : reached) paths.push_back(w->path);
            return fmt::format("{} widgets show \"{}\": {}", reached.size(), label, fmt::join(paths, ", "));
        }
        out = reached.front()->object;
        return std::nullopt;
    }

    Failure ClickLabel(const std::string& label) {
        GameObject* o = nullptr;
        if (auto f = ByLabel(
                label, [](const VisibleWidget& w) { return w.clickable; }, o))
            return f;
        // The object is passed along with its path so that Click does not look it up again;
        // another object could have the same path. The path then serves only for messages.
        return Click(ObjectPath(o), o);
    }

    Failure HoldLabel(const std::string& label, float seconds) {
        // Applies the same test as Widget does for IHoldable, so an object accepted here also has
        // a component that Hold can press.
        auto holdable = [](const VisibleWidget& w) {
            for (auto& c : w.object->components())
                if (dynamic_cast<IHoldable*>(c.get()) && IsEnabled(*c)) return true;
            return false;
        };
        GameObject* o = nullptr;
        if (auto f = ByLabel(label, holdable, o)) return f;
        return Hold(ObjectPath(o), seconds, o);
    }

    // Leaves out null when it fails, with a message that tells an inactive object from a missing
    // one.
    Failure ActiveObject(const std::string& path, GameObject*& out) {
        out = engine_.Find(path);
        if (out) return std::nullopt;
        if (engine_.FindIncludingInactive(path)) return fmt::format("\"{}\" is inactive", path);
        return fmt::format("no object at \"{}\"", path);
    }

    // The first enabled component of the object implementing T; why there is none otherwise.
    template <class T>
    Failure Widget(GameObject& o, const std::string& path, const char* what, T*& out, Component*& component) {
        // Remembered so the failure can say the widget is there but switched off. A disabled
        // component does not end the search, as a later one on the same object may be enabled.
        bool disabled = false;
        for (auto& c : o.components()) {
            auto* w = dynamic_cast<T*>(c.get());
            if (!w) continue;
            if (!IsEnabled(*c)) {
                disabled = true;
                continue;
            }
            out = w;
            // Returned beside the interface because Hold needs a Component to make its Ref.
            component = c.get();
            return std::nullopt;
        }
        return disabled ? fmt::format("the {} on \"{}\" is disabled", what, path)
                        : fmt::format("\"{}\" has no {}", path, what);
    }

    // The object at the path, or the one given (found by label).
    Failure Click(const std::string& path, GameObject* o = nullptr) {
        if (!o)
            if (auto f = ActiveObject(path, o)) return f;
        IClickable* clickable = nullptr;
        Component* component = nullptr;
        if (auto f = Widget(*o, path, "clickable widget", clickable, component)) return f;
        // A false result is the widget's refusal and fails the step, so a script cannot carry on
        // as if the click had worked.
        if (!clickable->SimulateClick())
            return fmt::format("\"{}\" refused the click (not interactable)", path);
        return std::nullopt;
    }

    Failure Hold(const std::string& path, float seconds, GameObject* o = nullptr) {
        if (!o)
            if (auto f = ActiveObject(path, o)) return f;
        IHoldable* holdable = nullptr;
        Component* component = nullptr;
        if (auto f = Widget(*o, path, "holdable widget", holdable, component)) return f;
        // Frames run between press and release and may destroy the widget. The Ref is asked again
        // after the wait, while the raw holdable pointer is not used past the press.
        Ref<Component> held(component);
        holdable->SimulatePointerDown();
        // Kept instead of returned at once, so the release below happens on failure too.
        Failure waited = WaitSeconds(seconds);
        // The finger comes up even when the hold made the widget go away or the game quit.
        if (held) dynamic_cast<IHoldable*>(held.Get())->SimulatePointerUp();
        return waited;
    }

    // The first enabled joystick, as the component that holds it.
    Component* ActiveJoystick() {
        // The interface is cast to Component because both the enabled state and the Ref held by
        // the callers need one.
        for (IJoystick* j : engine_.FindObjectsOfType<IJoystick>()) {
            auto* c = dynamic_cast<Component*>(j);
            if (c && IsEnabled(*c)) return c;
        }
        return nullptr;
    }

    Failure Joystick(Vector2 direction, float seconds) {
        Ref<Component> held(ActiveJoystick());
        if (!held) return std::string("no active joystick");
        // Pushed once, with the direction exactly as the step gives it, and left there for the
        // whole wait; SteerJoystick in contrast sets a new direction before each frame.
        dynamic_cast<IJoystick*>(held.Get())->SimulateMove(direction);
        Failure waited = WaitSeconds(seconds);
        if (held) dynamic_cast<IJoystick*>(held.Get())->SimulateRelease();
        return waited;
    }

    // Pushes the stick, frame by frame, along the line from one object to the other (as a player steers
    // toward what they see) until the two stand within the distance, or the goal went away on the way
    // (a drop picked up); then lets go.
    Failure SteerJoystick(const AutomationStep& s) {
        Ref<Component> held(ActiveJoystick());
        if (!held) return std::string("no active joystick");
        // When steering, the step's direction holds no direction: its x is the distance at which
        // to stop. The step's text names the object that walks and its expected field names the
        // goal.
        const float within = s.direction.x;
        double waited = 0;
        Failure result;
        for (bool first = true;; first = false) {
            GameObject* from = engine_.Find(s.text);
            GameObject* to = engine_.Find(s.expected);
            // A missing goal means success only after at least one frame of steering and while the
            // walker still exists. On the first look it is an error, which catches a wrong path.
            // If both are gone the step fails and names the walker.
            if (!to && !first && from) break;  // reached and taken (a pick-up): the walk is over
            if (!from || !to) {
                result = fmt::format("no active object at \"{}\"", from ? s.expected : s.text);
                break;
            }
            // Only x and y count; a difference in z neither adds distance nor steers.
            const Vector3 d = to->transform()->position() - from->transform()->position();
            const float distance = std::sqrt(d.x * d.x + d.y * d.y);
            // Leaving here also keeps the division below from dividing by zero when the two stand
            // on the same spot and the stop distance is zero or more.
            if (distance <= within) break;
            if (waited + 1e-6 >= s.seconds) {
                result = fmt::format("timed out after {} s: \"{}\" is still {:.2f} from \"{}\"", s.seconds,
                                     s.text, distance, s.expected);
                break;
            }
            if (!held) {
                result = std::string("the joystick went away");
                break;
            }
            // Dividing by the distance gives a push of length one however far the goal is: an
            // offset of (3, 4) has distance 5 and becomes (0.6, 0.8).
            dynamic_cast<IJoystick*>(held.Get())->SimulateMove({d.x / distance, d.y / distance});
            if (auto f = Step()) {
                result = f;
                break;
            }
            waited += engine_.timeState().unscaledDeltaTime;
        }
        // Each way out of the loop is a break, so the stick is let go on success, timeout and quit
        // alike. A return inside the loop would leave it pushed.
        if (held) dynamic_cast<IJoystick*>(held.Get())->SimulateRelease();
        return result;
    }

    Failure Screenshot(const std::string& file) {
        Renderer& renderer = engine_.Module<Renderer>();
        // "{data}/x.png" goes under the player's data folder, wherever the game was started from.
        static const std::string kData = "{data}/";
        // The prefix counts only at the very start of the name. With a data folder of "/tmp/p",
        // "{data}/a/b.png" becomes "/tmp/p/a/b.png"; any other name is passed on unchanged.
        std::string path =
            file.rfind(kData, 0) == 0 ? engine_.options().dataDir + "/" + file.substr(kData.size()) : file;
        if (!renderer.SaveScreenshot(path)) return renderer.lastError();
        return std::nullopt;
    }

    AutomationDriver& driver_;
    Engine& engine_;
    const AutomationDriver::FrameFunction& frame_;
};

}  // namespace

AutomationDriver::AutomationDriver(Engine& engine) : engine_(engine) {
    // Added directly, because AddDumpSection turns built-in names away. The function captures
    // this, so the driver must stay at its address for as long as the section is listed.
    sections_.push_back(Section{nextSection_++, kUiSection, [this] { return UiJson(); }});
}

// Returns text and not a JSON value because it is called like any other section, whose result
// BuildDump parses.
std::string AutomationDriver::UiJson() const {
    json list = json::array();
    for (const VisibleWidget& w : FindVisibleWidgets(engine_)) {
        json item;
        item["path"] = w.path;
        item["type"] = w.type;
        item["label"] = w.label();
        // The full list appears only when there is more than the one text that the label can
        // carry.
        if (w.texts.size() > 1) item["texts"] = w.texts;
        item["interactable"] = true;
        // These keys depend on the widget's type, so a missing isOn means the widget is not a
        // toggle, not that it is off.
        if (auto* t = dynamic_cast<Toggle*>(w.widget)) item["isOn"] = t->isOn();
        if (auto* s = dynamic_cast<Slider*>(w.widget)) item["value"] = Round(s->value());
        if (auto* f = dynamic_cast<InputField*>(w.widget)) item["text"] = f->text();
        list.push_back(std::move(item));
    }
    return list.dump();
}

// The returned id is what ClearProfileWriter takes to remove this writer, so the caller has to
// keep it.
int AutomationDriver::SetProfileWriter(ProfileWriter writer) {
    return profileWriter_.Set(std::move(writer));
}

void AutomationDriver::ClearProfileWriter(int id) {
    profileWriter_.Clear(id);
}

// Empty when the text was taken, otherwise the reason why not, which becomes the failure of the
// step.
std::string AutomationDriver::WriteProfile(const std::string& text) const {
    return profileWriter_.Write(text, "no profile service is running to write the profile");
}

int AutomationDriver::SetClockWriter(ClockWriter writer) {
    return clockWriter_.Set(std::move(writer));
}

void AutomationDriver::ClearClockWriter(int id) {
    clockWriter_.Clear(id);
}

// Follows the same convention as WriteProfile: an empty result is success.
std::string AutomationDriver::WriteClock(const std::string& localTime) const {
    return clockWriter_.Write(localTime, "no clock service is running to set the time");
}

void AutomationDriver::ReportFault(const std::string& reason) {
    // The first fault is kept until it is taken, as later ones are often its consequences. An
    // empty reason is replaced because an empty fault_ means there is none.
    if (fault_.empty()) fault_ = reason.empty() ? std::string("a fault without a reason") : reason;
}

std::string AutomationDriver::TakeFault() {
    // Reading also clears, so one fault fails one step and does not carry over into the next run.
    return std::exchange(fault_, std::string());
}

std::string AutomationDriver::Result::Describe() const {
    if (passed) return fmt::format("all {} steps passed", stepsRun);
    return fmt::format("step {} {} failed: {}", failedStep, step, reason);
}

AutomationDriver::Result AutomationDriver::Run(const AutomationScript& script, const FrameFunction& frame) {
    // Catches a nested call, for example from the frame function or from a dump section, before it
    // can disturb the outer run.
    if (running_) throw std::logic_error("AutomationDriver::Run: a script is already running");
    running_ = true;
    // Resets the flag on every way out, exceptions included; otherwise one throwing frame would
    // block all later runs.
    struct Done {
        bool& running;
        ~Done() { running = false; }
    } done{running_};
    // Without a frame function from the caller, the engine is stepped directly.
    FrameFunction oneFrame = frame ? frame : FrameFunction([this] { engine_.Frame(); });
    StepRunner runner(*this, oneFrame);
    Result result;
    const auto& steps = script.steps();
    for (size_t i = 0; i < steps.size(); ++i) {
        const AutomationStep& s = steps[i];
        Failure failed;
        // Tested for each step because steps such as log or expect run no frame and would not
        // notice the quit themselves. A quit during the last step's final frame does not fail the
        // script, as nothing is left to run.
        if (engine_.quitRequested()) {
            failed = "the game quit before this step";
        } else {
            Log::Info("automation: step {}/{} {}", i + 1, steps.size(), s.source);
            failed = runner.Play(s);
        }
        // Taken even when the step has failed, so that it cannot linger; the step's own reason
        // then wins. A fault reported before the run started counts against the first step.
        std::string fault = TakeFault();
        if (!failed && !fault.empty()) failed = fault;
        if (failed) {
            // Counted from 1, as in the log line. If the third of five steps fails, failedStep is
            // 3 and stepsRun is 2, since only passed steps are counted.
            result.failedStep = static_cast<int>(i) + 1;
            result.step = s.source;
            result.reason = *failed;
            return result;
        }
        ++result.stepsRun;
    }
    result.passed = true;
    return result;
}

int AutomationDriver::AddDumpSection(const std::string& name, DumpSection section) {
    for (const char* key : kBuiltInKeys)
        if (name == key)
            throw std::logic_error("AutomationDriver: dump section name \"" + name + "\" is built in");
    if (name.empty() || !section)
        throw std::logic_error("AutomationDriver: a dump section needs a name and a function");
    // Registering a name again replaces the earlier section. The newcomer gets a fresh id, so the
    // previous owner's late RemoveDumpSection with its old id finds nothing and leaves the new
    // section in place.
    std::erase_if(sections_, [&](const Section& s) { return s.name == name; });
    sections_.push_back(Section{nextSection_, name, std::move(section)});
    return nextSection_++;
}

void AutomationDriver::RemoveDumpSection(int id) {
    // An id that is no longer listed changes nothing.
    std::erase_if(sections_, [id](const Section& s) { return s.id == id; });
}

bool AutomationDriver::HasDumpSection(const std::string& name) const {
    for (auto& s : sections_)
        if (s.name == name) return true;
    return false;
}

// Wraps the JSON document so that BuildDump's signature does not name the JSON library's types. It
// starts as an empty object, so a document with nothing in it prints as {} and not null.
struct AutomationDriver::DumpDoc {
    json doc = json::object();
};

// With no list of names it builds the whole dump. With a list it writes those sections alone,
// without scene, times or objects. On failure the document may be half filled, and the callers
// discard it.
bool AutomationDriver::BuildDump(DumpDoc& into, const std::vector<std::string>* only,
                                 std::string& error) const {
    json& doc = into.doc;
    if (!only) {
        const TimeState& t = engine_.timeState();
        doc["scene"] = engine_.scenes().activeScene();
        doc["frame"] = t.frameCount;
        doc["time"] = Round(t.time);
        doc["unscaledTime"] = Round(t.unscaledTime);
        doc["seed"] = engine_.options().seed;
        json objects = json::array();
        for (GameObject* root : engine_.RootObjects())
            if (!root->IsDestroyRequested()) objects.push_back(ObjectNode(*root));
        doc["objects"] = std::move(objects);
    } else {
        // All names are checked before any section runs. Keys such as "scene" or "objects" are not
        // sections, so asking for one of them here fails.
        for (auto& name : *only)
            if (!HasDumpSection(name)) {
                error = fmt::format("the dump has no section \"{}\"", name);
                return false;
            }
    }
    // A copy: a section may add or remove sections while it runs.
    std::vector<Section> sections = sections_;
    for (auto& s : sections) {
        // Sections come out in the order they were registered, not the order in which they were
        // asked for.
        if (only && std::find(only->begin(), only->end(), s.name) == only->end()) continue;
        std::string text;
        try {
            // Any standard exception from a section becomes an error message instead of ending the
            // run. The JSON handler has to stand first, because json::exception derives from
            // std::exception and would otherwise be caught by the general one.
            text = s.call();
            doc[s.name] = json::parse(text);
        } catch (const json::exception& e) {
            error = fmt::format("dump section \"{}\" gave no valid JSON: {}", s.name, e.what());
            return false;
        } catch (const std::exception& e) {
            error = fmt::format("dump section \"{}\" failed: {}", s.name, e.what());
            return false;
        }
    }
    return true;
}

bool AutomationDriver::Dump(std::string& out, std::string& error, const std::vector<std::string>& sections,
                            const std::vector<std::string>& except) const {
    DumpDoc doc;
    // An empty list stands for the whole dump, not for an empty one.
    if (!BuildDump(doc, sections.empty() ? nullptr : &sections, error)) return false;
    // Applied to the finished document: a section left out this way has still run, and its failure
    // still fails the dump.
    for (const std::string& path : except) LeaveOut(doc.doc, path);
    out = doc.doc.dump(2);
    return true;
}

bool AutomationDriver::WriteDump(const std::string& file, std::string& error,
                                 const std::vector<std::string>& sections,
                                 const std::vector<std::string>& except) const {
    std::string text;
    // The text is complete before the file is opened, so a failing section leaves an earlier dump
    // at that path untouched.
    if (!Dump(text, error, sections, except)) return false;
    std::filesystem::path path(file);
    std::error_code ec;
    // The error code is not looked at here: if the folder could not be made, opening the file
    // fails and is reported below.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out << text << '\n';
    // Closing flushes the buffer, so a late write error, such as a full disk, shows in the stream
    // state tested next.
    out.close();
    if (!out) {
        error = fmt::format("cannot write the dump to \"{}\"", file);
        return false;
    }
    return true;
}

bool AutomationDriver::DumpValue(const std::string& path, std::string& out, std::string& error) const {
    // A path into a section builds that section alone: waits look at one value every frame.
    std::string first = path.substr(0, path.find('.'));
    std::vector<std::string> only{first};
    DumpDoc built;
    // "ui.0.label" runs the ui section alone, while "objects.Player.position.0" starts with a
    // built-in key and needs the full dump, so there a failure in any section fails the lookup.
    if (!BuildDump(built, HasDumpSection(first) ? &only : nullptr, error)) return false;
    const json& doc = built.doc;
    const json* at = &doc;
    std::string walked;
    size_t start = 0;
    // For "objects.Player.position.1" the walk takes a key, an array item by name, a key, then
    // index 1, which is y. The comparison includes equality so that a trailing dot leads to one
    // more round with an empty key instead of being ignored.
    while (start <= path.size()) {
        size_t dot = path.find('.', start);
        std::string key = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        const json* next = nullptr;
        if (at->is_object() && at->contains(key)) {
            next = &(*at)[key];
        } else if (at->is_array() && AllDigits(key)) {
            // A key of digits is tried as an index only, so an object named "7" cannot be reached
            // by that name. An index past the end leaves next null and fails below.
            size_t index = std::stoul(key);
            if (index < at->size()) next = &(*at)[index];
        } else if (at->is_array()) {
            // Among items of the same name the first wins. Since the path is split at dots, a name
            // that contains one cannot be matched.
            for (auto& item : *at)
                if (item.is_object() && item.contains("name") && item["name"] == key) {
                    next = &item;
                    break;
                }
        }
        if (!next) {
            // Says how far the walk got: "objects.Nobody.position" reports that there is no
            // "Nobody" in "objects".
            error = walked.empty() ? fmt::format("the dump has no \"{}\"", key)
                                   : fmt::format("the dump has no \"{}\" in \"{}\"", key, walked);
            return false;
        }
        at = next;
        walked += walked.empty() ? key : "." + key;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    // Compact JSON, so a string comes back with its quotes, the form in which the value condition
    // expects it.
    out = at->dump();
    return true;
}

}  // namespace engine
