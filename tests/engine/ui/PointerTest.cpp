/*
 * Sends taps, presses and moves through the UI and checks which widget receives them and what its
 * listeners are told. Buttons, press-and-hold widgets and toggles are placed at known rects, and
 * the tests then compare counters or ordered logs. Several tests run the same action through a
 * script call as well as the pointer, since both must obey the same interactable rules. Canvas
 * order, sibling order and canvas groups decide who gets a press where widgets overlap.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressAndHold.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiTestSupport.h"

using engine::Button;
using engine::RectTransform;
using engine::Vector2;
using uitest::MakeRect;
using uitest::UiProbe;

namespace {

// Adds an Image along with the Button, which gives the pointer something to hit and the button
// something to tint; the tests read that tint back through DrawColor.
Button* MakeButton(engine::Transform* parent, const std::string& name, engine::Rect r) {
    RectTransform* rt = MakeRect(parent, name, r);
    rt->gameObject()->AddComponent<engine::Image>();
    return rt->gameObject()->AddComponent<Button>();
}

// Records the pointer events a widget gets.
class Recorder : public engine::Behaviour, public engine::IPointerHandler {
public:
    // Kept in order of arrival, so tests can check the sequence as well as which events came.
    std::vector<std::string> events;
    void OnPointerDown(const engine::PointerEvent&) override { events.push_back("down"); }
    void OnPointerUp(const engine::PointerEvent&) override { events.push_back("up"); }
    void OnPointerClick(const engine::PointerEvent&) override { events.push_back("click"); }
    void OnPointerEnter(const engine::PointerEvent&) override { events.push_back("enter"); }
    void OnPointerExit(const engine::PointerEvent&) override { events.push_back("exit"); }
};

TEST(UiButton, TemplateCallsRunBeforeListenersAndOnlyWhenInteractable) {
    TestWorld w(TestWorld::Fixtures("ui"));
    ASSERT_TRUE(w.LoadScene("UiScene"));
    engine::GameObject* menu = w.engine().Find("Canvas/Menu");
    ASSERT_NE(menu, nullptr);
    auto* probe = menu->GetComponent<UiProbe>();
    auto* button = menu->transform()->Find("BtnPlay")->gameObject()->GetComponent<Button>();
    ASSERT_NE(button, nullptr);
    std::vector<int> order;
    // Stores the probe's count as it is when the listener runs: 1 if the template's call came
    // first, 0 if the listener did.
    button->onClick.AddListener([&] { order.push_back(probe->bumps); });
    // The canvas scales 640 x 360 up to the screen: the button spans x 440..840, y 80..200.
    uitest::Tap(w, {640, 140});
    EXPECT_EQ(probe->bumps, 1);
    EXPECT_EQ(order, (std::vector<int>{1}));  // the listener saw the template's call done
    uitest::Tap(w, {640, 230});               // above it: nothing
    EXPECT_EQ(probe->bumps, 1);

    button->SetInteractable(false);
    uitest::Tap(w, {640, 140});
    // The script route has to refuse just as the tap does, and it reports the refusal by returning
    // false.
    EXPECT_FALSE(button->SimulateClick());
    EXPECT_EQ(probe->bumps, 1);
    button->SetInteractable(true);
    // The button's own flag is on again here, so the refusals that follow can only come from the
    // group on its parent.
    menu->AddComponent<engine::CanvasGroup>()->SetInteractable(false);
    EXPECT_FALSE(button->SimulateClick());
    uitest::Tap(w, {640, 140});
    EXPECT_EQ(probe->bumps, 1);
    menu->GetComponent<engine::CanvasGroup>()->SetInteractable(true);
    EXPECT_TRUE(button->SimulateClick());
    // One bump from the first tap and one from the last simulated click; none of the refused
    // attempts counted.
    EXPECT_EQ(probe->bumps, 2);
}

TEST(UiButton, ListenersAreRemovedByReceiverAndDroppedWithTheirObject) {
    TestWorld w;
    engine::Canvas* canvas = uitest::MakeCanvas(w.engine());
    Button* b = MakeButton(canvas->transform(), "B", {0, 0, 100, 100});
    auto* keep = w.Create("Keep")->AddComponent<UiProbe>();
    auto* gone = w.Create("Gone")->AddComponent<UiProbe>();
    b->onClick.AddListener(keep, &UiProbe::Bump);
    b->onClick.AddListener(gone, &UiProbe::Bump);
    int extra = 0;
    // A lambda has no receiver to be found by, so the returned id is the handle for removing it
    // later.
    int id = b->onClick.AddListener([&] { ++extra; });
    EXPECT_TRUE(b->Press());
    EXPECT_EQ(keep->bumps, 1);
    EXPECT_EQ(gone->bumps, 1);
    w.engine().Destroy(gone->gameObject());
    // Destruction takes effect at the end of a frame, so one has to pass before the next press.
    w.Frame();
    b->onClick.RemoveListener(id);
    EXPECT_TRUE(b->Press());
    EXPECT_EQ(keep->bumps, 2);
    EXPECT_EQ(extra, 1);
    // Three were added. The destroyed object's listener went by itself and the lambda by id, which
    // leaves only keep's.
    EXPECT_EQ(b->onClick.listenerCount(), 1u);
    b->onClick.RemoveListener(keep, &UiProbe::Bump);
    EXPECT_EQ(b->onClick.listenerCount(), 0u);
}

TEST(UiButton, ABrokenTemplateCallIsLoggedAndTheOthersStillRun) {
    TestWorld w(TestWorld::Fixtures("ui"));
    engine::Canvas* canvas = uitest::MakeCanvas(w.engine());
    Button* b = MakeButton(canvas->transform(), "B", {0, 0, 100, 100});
    auto* probe = b->gameObject()->AddComponent<UiProbe>();
    // The broken call is added first on purpose: the bump after it shows that the failure did not
    // stop the list.
    b->onClick.persistent.Add(b->gameObject(), "UiProbe", "NoSuchMethod");
    b->onClick.persistent.Add(b->gameObject(), "UiProbe", "Bump");
    std::string why;
    // Validate finds the bad name and explains it without a press, so the probe is still at zero
    // afterwards.
    EXPECT_FALSE(b->onClick.persistent.Validate(&why));
    EXPECT_NE(why.find("NoSuchMethod"), std::string::npos);
    // Empties the log so that the last entry read below must come from the press.
    engine::Log::ClearRecent();
    // The press itself still counts as done, although one of its calls failed.
    EXPECT_TRUE(b->Press());
    EXPECT_EQ(probe->bumps, 1);
    // Calling back() on an empty list is undefined, so the test stops here if nothing was logged.
    ASSERT_FALSE(engine::Log::Recent().empty());
    EXPECT_NE(engine::Log::Recent().back().find("NoSuchMethod"), std::string::npos);
    // A template naming an object it does not have fails to load, naming the field.
    EXPECT_EQ(w.resources().LoadTemplate("templates/Broken"), nullptr);
    EXPECT_NE(w.resources().LastError().find("onClick"), std::string::npos);
}

TEST(UiPointer, TheTopmostTargetTakesThePressAndCanvasGroupsCanLetItThrough) {
    TestWorld w;
    engine::Canvas* high = uitest::MakeCanvas(w.engine(), "High", 5);
    engine::Canvas* low = uitest::MakeCanvas(w.engine(), "Low", 0);
    // Made first but sorted above: the high canvas's widget covers the low one's.
    Button* top = MakeButton(high->transform(), "Top", {100, 100, 100, 100});
    Button* under = MakeButton(low->transform(), "Under", {100, 100, 100, 100});
    Button* sibling =
        MakeButton(low->transform(), "Sibling", {100, 100, 100, 100});  // later sibling: over Under
    int topClicks = 0, underClicks = 0, siblingClicks = 0;
    top->onClick.AddListener([&] { ++topClicks; });
    under->onClick.AddListener([&] { ++underClicks; });
    sibling->onClick.AddListener([&] { ++siblingClicks; });
    // All three buttons cover this point, so only the order of canvases and siblings picks the
    // winner.
    uitest::Tap(w, {150, 150});
    EXPECT_EQ(topClicks, 1);
    // The counters only go up, so a sum of zero means that neither was clicked.
    EXPECT_EQ(siblingClicks + underClicks, 0);

    auto* group = high->gameObject()->AddComponent<engine::CanvasGroup>();
    // The group sits on the high canvas, so everything under it stops catching the pointer. The
    // tap falls through to the low canvas, where the later sibling wins over Under.
    group->SetBlocksRaycasts(false);
    uitest::Tap(w, {150, 150});
    EXPECT_EQ(topClicks, 1);
    EXPECT_EQ(siblingClicks, 1);
    EXPECT_EQ(underClicks, 0);

    // A group that is not interactable still blocks: the press lands on its refusing button.
    group->SetBlocksRaycasts(true);
    group->SetInteractable(false);
    uitest::Tap(w, {150, 150});
    EXPECT_EQ(topClicks, 1);
    // Still 1 from the tap before: the press was swallowed above and did not fall through this
    // time.
    EXPECT_EQ(siblingClicks, 1);

    // The refusing button shows the disabled tint, and loses it again once the group allows input.
    EXPECT_LT(top->GetComponent<engine::Image>()->DrawColor().a, 1);
    group->SetInteractable(true);
    // The tint may take several frames to return to full, so the test waits before reading it.
    w.Frames(10);
    EXPECT_FLOAT_EQ(top->GetComponent<engine::Image>()->DrawColor().a, 1);

    // Alpha multiplies down the groups into what the widgets draw.
    group->SetAlpha(0.5f);
    sibling->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    // Read without a frame in between, so a new group alpha has to show in the draw colour at
    // once.
    EXPECT_FLOAT_EQ(top->GetComponent<engine::Image>()->DrawColor().a, 0.5f);
    EXPECT_FLOAT_EQ(sibling->GetComponent<engine::Image>()->DrawColor().a, 0.5f);
    low->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    // 0.5 from the widget's own group times 0.5 from the canvas's group.
    EXPECT_FLOAT_EQ(sibling->GetComponent<engine::Image>()->DrawColor().a, 0.25f);
}

TEST(UiPointer, DownUpExitAndHoldGoToTheWidgetUnderThePointer) {
    TestWorld w;
    engine::Canvas* canvas = uitest::MakeCanvas(w.engine());
    RectTransform* back = MakeRect(canvas->transform(), "Back", {0, 0, 400, 400});
    back->gameObject()->AddComponent<engine::Image>();
    // The larger widget behind listens too, to show that a press on the front one does not also
    // reach it.
    auto* backHold = back->gameObject()->AddComponent<engine::PressAndHold>();
    RectTransform* front = MakeRect(canvas->transform(), "Front", {100, 100, 100, 100});
    front->gameObject()->AddComponent<engine::Image>();
    auto* hold = front->gameObject()->AddComponent<engine::PressAndHold>();
    auto* rec = front->gameObject()->AddComponent<Recorder>();
    std::vector<std::string> seen;
    std::vector<float> times;
    hold->onDown.AddListener([&] { seen.push_back("down"); });
    hold->onHold.AddListener([&](float t) { times.push_back(t); });
    hold->onUp.AddListener([&] { seen.push_back("up"); });
    hold->onExit.AddListener([&] { seen.push_back("exit"); });
    int backDowns = 0;
    backHold->onDown.AddListener([&] { ++backDowns; });

    uitest::Down(w, {150, 150});
    // The press has already run one frame, so these 29 bring the total to 30 hold reports; at 60
    // frames a second that is the half second checked below.
    w.Frames(29);
    EXPECT_TRUE(hold->isHeld());
    EXPECT_NEAR(hold->heldTime(), 0.5f, 1e-3f);
    ASSERT_EQ(times.size(), 30u);
    EXPECT_LT(times.front(), times.back());
    uitest::Up(w, {150, 150});
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(backDowns, 0);
    // The click comes after the up, and only because the pointer was released on the widget it
    // went down on.
    EXPECT_EQ(rec->events, (std::vector<std::string>{"enter", "down", "up", "click"}));

    // Sliding off while held ends the hold with an exit, and the release then clicks nothing.
    uitest::Down(w, {150, 150});
    // This point is outside the front widget, which ends at 200, but still on the back one, which
    // reaches 400.
    uitest::MoveTo(w, {300, 300});
    EXPECT_FALSE(hold->isHeld());
    uitest::Up(w, {300, 300});
    // The exit closes the second hold, so the later release adds no further "up" to this list.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "down", "exit"}));
    // The widget that took the press still hears the release although the pointer has left it; a
    // click would have come last if one had been sent.
    EXPECT_EQ(rec->events.back(), "up");
    EXPECT_EQ(w.engine().Module<engine::UiEvents>().hovered(), back->gameObject());

    // A script holds it without the pointer.
    hold->SimulatePointerDown();
    w.Frame();
    hold->SimulatePointerUp();
    EXPECT_EQ(seen.back(), "up");
}

TEST(UiToggle, AGroupKeepsOneOnAndTellsTheChanges) {
    TestWorld w;
    engine::Canvas* canvas = uitest::MakeCanvas(w.engine());
    auto* group = w.Create("Group")->AddComponent<engine::ToggleGroup>();
    std::vector<engine::Toggle*> toggles;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        RectTransform* rt = MakeRect(canvas->transform(), "T" + std::to_string(i), {100.0f * i, 0, 80, 80});
        rt->gameObject()->AddComponent<engine::Image>();
        auto* t = rt->gameObject()->AddComponent<engine::Toggle>();
        t->SetGroup(group);
        // The index is captured by value because it changes with the loop, while the log is shared
        // by reference so that the order across toggles is kept.
        t->onValueChanged.AddListener(
            [&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    uitest::Tap(w, {40, 40});
    EXPECT_TRUE(toggles[0]->isOn());
    // The toggles are 80 wide and start 100 apart, so x = 140 is the middle of the second one.
    uitest::Tap(w, {140, 40});
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    uitest::Tap(w, {140, 40});  // the last one on stays on
    EXPECT_TRUE(toggles[1]->isOn());
    // The old toggle reports going off before the new one reports going on, and the third tap,
    // which changed nothing, reports nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"0+", "0-", "1+"}));
    group->SetAllowSwitchOff(true);
    // The same click that was ignored above now succeeds and leaves the group with no toggle on.
    EXPECT_TRUE(toggles[1]->SimulateClick());
    EXPECT_FALSE(group->AnyTogglesOn());
}

}  // namespace
