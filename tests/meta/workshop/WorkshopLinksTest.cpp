// The places that lead into the workshop on the real main menu: the craft button, the menu's destinations,
// the guide's go-to links and the event missions' go buttons each open the hub on their own tab.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "meta/events/SystemEventController.h"
#include "meta/workshop/SystemCraftAndUpgrade.h"
#include "support/TestWorld.h"
#include "ui/menu/MainController.h"

namespace {

// Each link is followed on the loaded main menu, and the workshop hub is then looked up under the
// menu's pointMid anchor and asked for its tab. Opened finds a screen by its component among the
// anchor's children, and ClearMenu empties the anchor between the cases, so a hub that is found
// was opened by the link under test. The last case leaves its hub open for the final check, which
// switches tabs on a hub already showing.
class WorkshopLinksTest : public testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(world.LoadScene("Main"));
        world.Frames(3);
        menu = world.engine().FindObjectOfType<MainController>();
        ASSERT_NE(menu, nullptr);
        ClearMenu();
    }
    // Whatever the menu holds open goes, so each case starts on the bare menu.
    void ClearMenu() {
        engine::GameObject* anchor = menu->pointMid.Get();
        // The loop ends only when the child count falls, so the children have to go at once. A
        // destruction put off to the end of the frame would leave the count unchanged and the loop
        // would not end.
        while (anchor && anchor->transform()->childCount() > 0)
            world.engine().DestroyImmediate(anchor->transform()->GetChild(0)->gameObject());
    }
    template <class T>
    T* Opened() {
        engine::GameObject* anchor = menu->pointMid.Get();
        for (int i = 0; anchor && i < anchor->transform()->childCount(); ++i) {
            engine::GameObject* o = anchor->transform()->GetChild(i)->gameObject();
            // A closing screen can still hang under the anchor; it must not count as open.
            if (o->IsDestroyRequested()) continue;
            if (auto* screen = o->GetComponent<T>()) return screen;
        }
        return nullptr;
    }

    TestWorld world;
    MainController* menu = nullptr;
};

TEST_F(WorkshopLinksTest, EveryLinkIntoTheWorkshopOpensItOnItsTab) {
    struct Case {
        const char* link;
        // The link gets the fixture as an argument, so the table needs no captured this. The
        // lambdas reach world, menu and Opened through that reference, which works because the
        // fixture's members are public.
        std::function<void(WorkshopLinksTest&)> follow;
        int tab;
    };
    // The id is captured by value, as the parameter is gone by the time the link is followed. The
    // assertion inside leaves only the lambda; the missing workshop hub then stops the test below.
    auto eventMission = [](int idMission) {
        return [idMission](WorkshopLinksTest& t) {
            t.menu->OnclickEvent();
            // The events hub gets two frames before it is looked up and told to go to the mission.
            t.world.Frames(2);
            auto* hub = t.Opened<SystemEventController>();
            ASSERT_NE(hub, nullptr);
            hub->GotoMission(idMission);
        };
    };
    // The guide's numbers run against the tabs: link 10 leads to tab 1 and link 11 to tab 0.
    const Case cases[] = {
        {"the craft button", [](WorkshopLinksTest& t) { t.menu->OnclickCraft(); }, 0},
        {"destination tab 0", [](WorkshopLinksTest& t) { t.menu->GoTo(MenuDestination::WorkshopTab0); }, 0},
        {"destination tab 1", [](WorkshopLinksTest& t) { t.menu->GoTo(MenuDestination::WorkshopTab1); }, 1},
        {"guide link 10", [](WorkshopLinksTest& t) { t.menu->GoToFromGuide(10); }, 1},
        {"guide link 11", [](WorkshopLinksTest& t) { t.menu->GoToFromGuide(11); }, 0},
        {"event mission 2", eventMission(2), 0},
        {"event mission 11", eventMission(11), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // Without this the hub of the previous case would be found, and a link that does nothing
        // could pass.
        ClearMenu();
        c.follow(*this);
        world.Frames(3);
        auto* hub = Opened<SystemCraftAndUpgrade>();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(hub->tab(), c.tab);
        // The size is checked first, because the next line indexes the list by the tab.
        ASSERT_GT(hub->systemAll.size(), static_cast<size_t>(c.tab));
        EXPECT_TRUE(hub->systemAll[static_cast<size_t>(c.tab)]->activeSelf());
        EXPECT_EQ(Opened<SystemEventController>(), nullptr) << "a mission's link closes the events hub";
    }

    // Asked for another tab while it shows, the hub switches.
    auto* hub = Opened<SystemCraftAndUpgrade>();
    ASSERT_NE(hub, nullptr);
    // The hub still shows tab 1 from event mission 11, so asking for tab 0 is a real change.
    hub->OpenOnTab(0);
    EXPECT_EQ(hub->tab(), 0);
}

}  // namespace
