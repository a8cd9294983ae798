// Scripts operate the UI by what a player sees: taps, waits and checks by label, and the "ui" dump.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressAndHold.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestSupport.h"

namespace {

using engine::AutomationDriver;
using engine::AutomationScript;
using engine::RectTransform;
using uitest::MakeRect;

// Builds its UI in code rather than from a scene file: a canvas with a "Menu" of 1280 by 720, to
// which each test adds the widgets it needs. Taps are counted by object name, so a test can tell
// which of several widgets with the same label was hit.
class AutomationLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        canvas = uitest::MakeCanvas(world.engine());
        menu = MakeRect(canvas->transform(), "Menu", {0, 0, 1280, 720});
    }
    void TearDown() override { engine::Log::SetQuiet(false); }

    // A button with a label child; clicks counted in taps[name].
    engine::Button* AddButton(engine::Transform* parent, const std::string& name, const std::string& label,
                              engine::Rect r = {100, 100, 200, 60}) {
        // The rectangle is relative to the parent, so a button nested in another is placed from
        // that one's corner.
        RectTransform* rt = MakeRect(parent, name, r);
        auto* back = rt->gameObject()->AddComponent<engine::Image>();
        auto* button = rt->gameObject()->AddComponent<engine::Button>();
        button->SetTargetGraphic(back);
        // The name is captured by value, since the listener outlives the caller's string.
        button->onClick.AddListener([this, name] { ++taps[name]; });
        // The text sits on a child as large as the button itself, so the driver has to find a
        // label below its widget and not on the same object.
        RectTransform* text = MakeRect(rt, "Label", {0, 0, r.width, r.height});
        text->gameObject()->AddComponent<engine::Text>()->SetText(label);
        return button;
    }

    // Parses the steps and plays them on the driver of this world; with a script that does not
    // parse, the test fails and gets a default Result.
    AutomationDriver::Result Run(const std::string& steps) {
        std::string error;
        auto script = AutomationScript::Parse("{\"steps\": [" + steps + "]}", "test.json", error);
        EXPECT_TRUE(script) << error;
        if (!script) return {};
        return world.engine().Module<AutomationDriver>().Run(*script);
    }

    // Asks for the "ui" section alone and parses it. If the dump fails, its error is reported
    // first, then parsing the output may throw.
    nlohmann::json UiDump() {
        std::string out, error;
        EXPECT_TRUE(world.engine().Module<AutomationDriver>().Dump(out, error, {"ui"})) << error;
        return nlohmann::json::parse(out)["ui"];
    }

    TestWorld world;
    engine::Canvas* canvas = nullptr;
    RectTransform* menu = nullptr;
    // Indexing a name that was never tapped yields 0, so tests can read any button's count without
    // a check.
    std::map<std::string, int> taps;
};

TEST_F(AutomationLabelTest, ClickTapsTheOneWidgetShowingTheLabel) {
    AddButton(menu, "BtnPlay", "Start", {100, 100, 200, 60});
    AddButton(menu, "BtnShop", "Shop", {400, 100, 200, 60});
    // The label is looked up again for each step, and the first tap does not use the button up.
    auto r = Run(R"({"click": {"label": "Start"}}, {"click": {"label": "Start"}})");
    EXPECT_TRUE(r.passed) << r.Describe();
    EXPECT_EQ(taps["BtnPlay"], 2);
    EXPECT_EQ(taps["BtnShop"], 0);
}

TEST_F(AutomationLabelTest, ClickFailsNamingTheCandidatesWhenNoneOrSeveralShowTheLabel) {
    AddButton(menu, "BtnA", "Buy", {100, 100, 200, 60});
    AddButton(menu, "BtnB", "Buy", {400, 100, 200, 60});
    AddButton(menu, "BtnC", "Close", {700, 100, 200, 60});

    auto several = Run(R"({"click": {"label": "Buy"}})");
    EXPECT_FALSE(several.passed);
    // With two matches the step refuses to choose one and lists both paths, so the script's writer
    // can tell them apart.
    EXPECT_EQ(several.reason, "2 widgets show \"Buy\": Canvas/Menu/BtnA, Canvas/Menu/BtnB");

    auto none = Run(R"({"click": {"label": "Sell"}})");
    EXPECT_FALSE(none.passed);
    EXPECT_NE(none.reason.find("no visible interactable widget shows \"Sell\""), std::string::npos);
    // When nothing matches, the reason lists what is on show, label and path, which helps to spot
    // a misspelt label.
    EXPECT_NE(none.reason.find("\"Close\" (Canvas/Menu/BtnC)"), std::string::npos) << none.reason;
    EXPECT_EQ(taps["BtnA"] + taps["BtnB"] + taps["BtnC"], 0);
}

// What a player cannot see or use is no candidate, so the one visible widget is tapped.
TEST_F(AutomationLabelTest, HiddenFadedClippedAndLockedWidgetsAreNoCandidates) {
    // One visible button and five with the same label, each out of reach for another reason:
    // inactive, locked, alpha 0, off the screen or clipped. Were one of them still counted, the
    // click would fail as ambiguous.
    AddButton(menu, "Visible", "Go", {100, 100, 200, 60});
    AddButton(menu, "Off", "Go", {100, 200, 200, 60})->gameObject()->SetActive(false);
    AddButton(menu, "Locked", "Go", {100, 300, 200, 60})->SetInteractable(false);
    AddButton(menu, "Faded", "Go", {100, 400, 200, 60})
        ->gameObject()
        ->AddComponent<engine::CanvasGroup>()
        ->SetAlpha(0);
    // Starts at x = 2000, beyond the right edge of the 1280 wide canvas.
    AddButton(menu, "OffScreen", "Go", {2000, 100, 200, 60});
    RectTransform* viewport = MakeRect(menu, "Viewport", {600, 100, 300, 100});
    viewport->gameObject()->AddComponent<engine::RectMask>();
    // The viewport is 100 high and the button starts at 400 inside it, so the mask clips it
    // completely.
    AddButton(viewport, "Scrolled", "Go", {0, 400, 200, 60});  // scrolled out of the viewport
    auto r = Run(R"({"click": {"label": "Go"}})");
    EXPECT_TRUE(r.passed) << r.Describe();
    EXPECT_EQ(taps["Visible"], 1);
}

// A label belongs to the nearest widget: a panel button around a row of buttons does not show them.
TEST_F(AutomationLabelTest, TextsOfNestedWidgetsBelongToThoseWidgets) {
    engine::Button* panel = AddButton(menu, "Backdrop", "Tap to close", {0, 0, 1280, 720});
    AddButton(panel->transform(), "BtnOk", "OK", {500, 300, 200, 60});
    // If the nested text counted for the panel as well, two widgets would show "OK" and the click
    // would be refused.
    auto r = Run(R"({"click": {"label": "OK"}}, {"expect": {"label": "Tap to close"}})");
    EXPECT_TRUE(r.passed) << r.Describe();
    EXPECT_EQ(taps["BtnOk"], 1);
    EXPECT_EQ(taps["Backdrop"], 0);
}

// A tap by label goes through the pointer's hit test at the widget's centre: what covers the centre
// takes the tap, so the script fails naming it instead of reaching through.
TEST_F(AutomationLabelTest, ATapIsRefusedWhenTheCentreOfTheWidgetIsCovered) {
    struct Case {
        const char* name;
        // Adds the widgets of this case to the current menu. It runs after the canvas has been
        // emptied, not when the table is built.
        std::function<void()> build;
        const char* reason;  // empty: the tap reaches "Next"
    };
    const Case cases[] = {
        {"a dim overlay drawn over it",
         [&] {
             AddButton(menu, "BtnNext", "Next", {100, 100, 200, 60});
             // Added to the canvas after the menu, so it is drawn above the menu and everything in
             // it.
             RectTransform* dim = MakeRect(canvas->transform(), "Dim", {0, 0, 1280, 720});
             dim->gameObject()->AddComponent<engine::Image>();
         },
         "a tap cannot reach \"Next\" at its centre: Canvas/Menu/BtnNext: covered by Canvas/Dim"},
        {"a card stacked on it that shows the same label",
         [&] {
             AddButton(menu, "Under", "Next", {100, 100, 200, 60});
             // Covers the centre of "Under": that lies at (200, 130), inside 110..310 by 110..170.
             // The lower card is therefore no candidate, and the shared label is not ambiguous.
             AddButton(menu, "BtnNext", "Next", {110, 110, 200, 60});
         },
         ""},
        {"a button lifted above the overlay",
         [&] {
             RectTransform* dim = MakeRect(menu, "Dim", {0, 0, 1280, 720});
             dim->gameObject()->AddComponent<engine::Image>();
             // A child of the overlay is drawn above it, so the same full-screen image does not
             // cover this button.
             AddButton(dim, "BtnNext", "Next", {100, 100, 200, 60});
         },
         ""},
        {"a nested button over its centre",
         [&] {
             engine::Button* card = AddButton(menu, "BtnNext", "Next", {100, 100, 400, 200});
             // The card's centre is at (200, 100) in its own space, and this button spans 150..250
             // by 50..150, so it sits exactly where the tap would land.
             AddButton(card->transform(), "BtnInfo", "Info", {150, 50, 100, 100});
         },
         "a tap cannot reach \"Next\" at its centre: Canvas/Menu/BtnNext: the tap there hits "
         "Canvas/Menu/BtnNext/BtnInfo/Label (a tap there goes to Canvas/Menu/BtnNext/BtnInfo)"},
        {"a button that lets taps pass through it",
         [&] {
             // The button is visible and shows the label, but its group takes no raycasts, so the
             // hit test at its centre finds nothing.
             AddButton(menu, "BtnNext", "Next", {100, 100, 200, 60})
                 ->gameObject()
                 ->AddComponent<engine::CanvasGroup>()
                 ->SetBlocksRaycasts(false);
         },
         "a tap cannot reach \"Next\" at its centre: Canvas/Menu/BtnNext: nothing takes a tap there"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Iterates over a copy, because destroying a child at once changes the canvas's own list
        // of children.
        for (engine::Transform* child : std::vector<engine::Transform*>(canvas->transform()->children()))
            world.engine().DestroyImmediate(child->gameObject());
        // The old menu was destroyed with the other children, and the build functions use this
        // member, so it has to be set anew before c.build().
        menu = MakeRect(canvas->transform(), "Menu", {0, 0, 1280, 720});
        // The counts are keyed by name and the cases reuse "BtnNext", so an earlier case's tap
        // would show up here.
        taps.clear();
        c.build();
        auto r = Run(R"({"click": {"label": "Next"}})");
        if (*c.reason) {
            EXPECT_FALSE(r.passed);
            EXPECT_EQ(r.reason, c.reason);
            // A refused tap must leave the button's handler uncalled as well as report the reason.
            EXPECT_EQ(taps["BtnNext"], 0);
        } else {
            EXPECT_TRUE(r.passed) << r.Describe();
            EXPECT_EQ(taps["BtnNext"], 1);
            EXPECT_EQ(taps["Under"], 0);
        }
    }
}

// A hold by label presses the one visible holdable widget showing it, refused under a cover as a tap is.
TEST_F(AutomationLabelTest, HoldTakesALabelAndIsRefusedUnderACover) {
    engine::Button* attack = AddButton(menu, "BtnAttack", "Attack", {1000, 100, 150, 150});
    // The object now carries both a Button and a PressAndHold; the second is what makes it a
    // target for a hold.
    auto* hold = attack->gameObject()->AddComponent<engine::PressAndHold>();
    int downs = 0, ups = 0;
    hold->onDown.AddListener([&] { ++downs; });
    hold->onUp.AddListener([&] { ++ups; });
    AddButton(menu, "BtnShop", "Shop", {100, 100, 200, 60});

    auto r = Run(R"({"hold": {"label": "Attack"}, "seconds": 0.5})");
    EXPECT_TRUE(r.passed) << r.Describe();
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    // "Shop" is visible and can be clicked, but the search for a hold counts holdable widgets
    // alone, so it ends with no match.
    EXPECT_NE(
        Run(R"({"hold": {"label": "Shop"}, "seconds": 0.5})").reason.find("no visible interactable widget"),
        std::string::npos)
        << "a plain button is no holdable widget";

    // Covers the whole canvas from here on, so the button that was held a moment ago can no longer
    // be reached.
    RectTransform* dim = MakeRect(canvas->transform(), "Dim", {0, 0, 1280, 720});
    dim->gameObject()->AddComponent<engine::Image>();
    auto covered = Run(R"({"hold": {"label": "Attack"}, "seconds": 0.5})");
    EXPECT_EQ(covered.reason,
              "a tap cannot reach \"Attack\" at its centre: Canvas/Menu/BtnAttack: covered by Canvas/Dim");
    // Still 1 from the first hold: the refused one did not press.
    EXPECT_EQ(downs, 1);
}

// What lies under a card or an overlay is no visible widget to wait for, expect or list.
TEST_F(AutomationLabelTest, CoveredWidgetsAreNotVisible) {
    AddButton(menu, "CardA", "Hero", {100, 100, 200, 300});
    // The same rectangle as CardA and added later, so it hides that card entirely.
    AddButton(menu, "CardB", "Hero", {100, 100, 200, 300});
    AddButton(menu, "BtnShop", "Shop", {700, 100, 200, 60});
    // Spans 600..1000 by 50..250 and is drawn above the menu, so it covers BtnShop at 700..900 by
    // 100..160.
    RectTransform* dialog = MakeRect(canvas->transform(), "Dialog", {600, 50, 400, 200});
    dialog->gameObject()->AddComponent<engine::Image>();
    AddButton(dialog, "BtnOk", "OK", {100, 100, 200, 60});
    world.Frame();

    nlohmann::json ui = UiDump();
    // Four widgets exist and two are covered. The check is fatal because the next lines index into
    // the list, which is in drawing order with the dialog last.
    ASSERT_EQ(ui.size(), 2u) << ui.dump(2);
    EXPECT_EQ(ui[0]["path"], "Canvas/Menu/CardB");
    EXPECT_EQ(ui[1]["path"], "Canvas/Dialog/BtnOk");
    // Since CardA is covered, "Hero" names one visible widget and the click is not ambiguous.
    auto r = Run(R"({"expect": {"label": "Shop", "present": false}}, {"click": {"label": "Hero"}})");
    EXPECT_TRUE(r.passed) << r.Describe();
    EXPECT_EQ(taps["CardB"], 1);
    EXPECT_EQ(taps["CardA"], 0);
}

TEST_F(AutomationLabelTest, WaitUntilAndExpectTakeALabel) {
    engine::Button* later = AddButton(menu, "BtnLater", "Continue");
    later->gameObject()->SetActive(false);
    // The timer runs on the canvas, which stays active while the button waits to be shown. It
    // fires after 0.5 s, well within the 2 s timeout.
    canvas->Invoke([later] { later->gameObject()->SetActive(true); }, 0.5f);
    // The first step shows that the label is absent at the start, so the wait really has something
    // to wait for.
    auto r = Run(R"({"expect": {"label": "Continue", "present": false}},
                    {"wait_until": {"label": "Continue", "timeout": 2}},
                    {"expect": {"label": "Continue"}})");
    EXPECT_TRUE(r.passed) << r.Describe();

    auto missing = Run(R"({"expect": {"label": "Retry"}})");
    EXPECT_FALSE(missing.passed);
    EXPECT_NE(missing.reason.find("no visible interactable widget shows \"Retry\""), std::string::npos);
    // The same missing label gives a timeout here, while "expect" above fails at once.
    auto timeout = Run(R"({"wait_until": {"label": "Retry", "timeout": 0.1}})");
    EXPECT_FALSE(timeout.passed);
    EXPECT_NE(timeout.reason.find("timed out"), std::string::npos);
}

TEST_F(AutomationLabelTest, TheUiSectionListsVisibleWidgetsWithPathLabelAndState) {
    AddButton(menu, "BtnPlay", "Start", {100, 100, 200, 60});
    AddButton(menu, "BtnHidden", "Hidden", {100, 200, 200, 60})->gameObject()->SetActive(false);
    RectTransform* music = MakeRect(menu, "Music", {400, 100, 60, 60});
    auto* toggle = music->gameObject()->AddComponent<engine::Toggle>();
    toggle->SetIsOn(true);
    // A toggle gets its label in the same way as a button, from a text on a child.
    RectTransform* caption = MakeRect(music, "Caption", {0, 0, 60, 60});
    caption->gameObject()->AddComponent<engine::Text>()->SetText("Music");
    world.Frame();

    nlohmann::json ui = UiDump();
    // BtnHidden is inactive and left out, which makes the toggle entry 1.
    ASSERT_EQ(ui.size(), 2u) << ui.dump(2);
    EXPECT_EQ(ui[0]["path"], "Canvas/Menu/BtnPlay");
    EXPECT_EQ(ui[0]["type"], "Button");
    EXPECT_EQ(ui[0]["label"], "Start");
    EXPECT_EQ(ui[1]["path"], "Canvas/Menu/Music");
    EXPECT_EQ(ui[1]["label"], "Music");
    EXPECT_EQ(ui[1]["isOn"], true);

    // The tap flips the toggle from on to off. The value path "ui.1.isOn" reads the second entry
    // of a fresh dump, so it sees the new state.
    auto r = Run(R"({"click": {"label": "Music"}}, {"expect": {"value": "ui.1.isOn", "equals": false}})");
    EXPECT_TRUE(r.passed) << r.Describe();
}

TEST_F(AutomationLabelTest, SetProfileWithoutAProfileServiceFailsAndAWriterReceivesTheKeys) {
    // No writer is registered yet, and the step reports that instead of dropping the keys.
    auto none = Run(R"({"set_profile": {"totalCoin": 5}})");
    EXPECT_FALSE(none.passed);
    EXPECT_EQ(none.reason, "no profile service is running to write the profile");

    auto& driver = world.engine().Module<AutomationDriver>();
    std::string received;
    // The writer gets the step's keys as JSON text and answers with an empty string for success or
    // with the reason for a refusal, which becomes the step's own reason.
    int id = driver.SetProfileWriter([&](const std::string& keys) {
        received = keys;
        return keys.find("bad") != std::string::npos ? std::string("refused bad") : std::string();
    });
    EXPECT_TRUE(Run(R"({"set_profile": {"totalCoin": 5}})").passed);
    EXPECT_EQ(nlohmann::json::parse(received), nlohmann::json::parse(R"({"totalCoin": 5})"));
    EXPECT_EQ(Run(R"({"set_profile": {"bad": 1}})").reason, "refused bad");
    driver.ClearProfileWriter(id + 1);  // another's id leaves it
    EXPECT_TRUE(Run(R"({"set_profile": {"totalCoin": 6}})").passed);
    // Cleared with the right id, so the step fails again as it did before a writer was set.
    driver.ClearProfileWriter(id);
    EXPECT_FALSE(Run(R"({"set_profile": {"totalCoin": 7}})").passed);
}

}  // namespace
