// The first-run tutorial on the equipment screen, on the real frame, panel, hand overlay and tip box: the
// hand leads from the first bag item through its coin upgrade to equipping it and closing the screen, each
// lifted control goes back where it stood, and the saved step ends at 3.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/data/ItemController.h"
#include "meta/HeroFixture.h"
#include "meta/inventory/DetailItemController.h"
#include "meta/inventory/ItemNotEquip.h"
#include "meta/inventory/PricedEntry.h"
#include "meta/inventory/SystemInventoryController.h"
#include "meta/inventory/SystemShopInventory.h"
#include "services/Platform.h"
#include "ui/tutorial/TutorialController.h"
#include "ui/tutorial/TutorialText.h"

namespace {

class EquipmentTutorialTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        auto& gm = GameManager::Get();
        gm.expHero.assign(18, 0);
        gm.levelMailHero.assign(18, 0);
        gm.totalSlotBag = 40;
        gm.totalCoin = 100000;
        gm.MaterialUpgrade.assign(6, 50);
        auto& texts = services::Platform::Get().localization();
        ASSERT_TRUE(texts.LoadText("English", *world.resources().ReadText("localization/English.json")).Ok());
        texts.SetLanguage("English");
        // Shoes of colour 0 at level 0: a coin try is sure to pass and costs 100.
        auto entry = PricedEntry(8, 0, 0);
        entry->requied = 1;
        entry->nameImage = "WpDragonWing";
        DataController::Get().Items.push_back(entry);
        shoes = std::make_shared<ItemController>(*entry);
        shoes->ItemID = 1;
        shoes->isUse = -1;
        DataController::Get().ItemBags.push_back(shoes);
    }

    void Open(int tutorial, int subStep) {
        GameManager::Get().Tutorial = tutorial;
        GameManager::Get().TutorialNoSave = subStep;
        anchor = world.Create("PointMid");
        engine::GameObject* o = world.Spawn("selectmap/systemInventory");
        o->transform()->SetParent(anchor->transform(), false);
        frame = o->GetComponent<SystemShopInventory>();
        frame->pointParent = anchor;
        screen = o->GetComponentInChildren<SystemInventoryController>(true);
    }
    // The hand overlay under the frame's anchor, or none.
    TutorialController* Hand() {
        for (int i = 0; anchor && i < anchor->transform()->childCount(); ++i) {
            engine::GameObject* o = anchor->transform()->GetChild(i)->gameObject();
            if (auto* c = o->GetComponent<TutorialController>(); c && !o->IsDestroyRequested()) return c;
        }
        return nullptr;
    }
    // The hand points at control: the overlay stands on it and holds it above its dim background.
    void ExpectLifted(engine::GameObject* control, const char* what) {
        SCOPED_TRACE(what);
        TutorialController* hand = Hand();
        ASSERT_NE(hand, nullptr);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->transform()->parent(), hand->transform());
        EXPECT_GT(control->transform()->GetSiblingIndex(), hand->BgMO->transform()->GetSiblingIndex());
        const engine::Vector3 at = hand->transform()->position(), c = control->transform()->position();
        EXPECT_NEAR(at.x, c.x, 0.01f);
        EXPECT_NEAR(at.y, c.y, 0.01f);
    }
    bool HandShown() {
        TutorialController* hand = Hand();
        return hand && ((hand->HandTutorial && hand->HandTutorial->activeSelf()) ||
                        (hand->HandTutorial2 && hand->HandTutorial2->activeSelf()));
    }
    int Tip() {
        engine::GameObject* box = screen->_tut.Get();
        auto* tip = box && !box->IsDestroyRequested() ? box->GetComponent<TutorialText>() : nullptr;
        return tip ? tip->idText : -1;
    }
    void Tap(engine::GameObject* control) {
        auto* b = control ? control->GetComponent<engine::Button>() : nullptr;
        ASSERT_NE(b, nullptr);
        b->onClick.Invoke();
        world.Frame();
    }
    engine::GameObject* Part(const std::string& path) {
        engine::Transform* t = screen->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    std::pair<int, int> Steps() { return {GameManager::Get().Tutorial, GameManager::Get().TutorialNoSave}; }

    std::shared_ptr<ItemController> shoes;
    engine::GameObject* anchor = nullptr;
    SystemShopInventory* frame = nullptr;
    SystemInventoryController* screen = nullptr;
};

TEST_F(EquipmentTutorialTest, TheHandLeadsFromTheBagThroughTheUpgradeToEquipAndClose) {
    Open(2, 1);
    world.Seconds(0.6f);  // the slide-in ends; the first step waits half a second more
    EXPECT_EQ(Hand(), nullptr);
    world.Seconds(0.6f);

    engine::GameObject* grid = Part("Bag/Scroll/Viewport/Content");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(screen->ListAllItem().size(), 1u);
    engine::GameObject* slot0 = screen->ListAllItem().front()->transform()->parent()->gameObject();
    EXPECT_EQ(slot0->name(), "Slot0");
    ExpectLifted(slot0, "the first bag item");
    EXPECT_TRUE(HandShown());
    EXPECT_EQ(Tip(), 7);

    // The bag cell picks its item and moves the chain to the upgrade button.
    engine::GameObject* upgrade = Part("DetailItem/Board/All/Buttons/BtnUpgrade");
    Tap(screen->ListAllItem().front()->gameObject());
    EXPECT_EQ(Steps(), std::make_pair(2, 2));
    EXPECT_EQ(screen->DetailItem()->item(), shoes);
    EXPECT_EQ(slot0->transform()->parent(), grid->transform());
    EXPECT_EQ(slot0->transform()->GetSiblingIndex(), 0);
    ExpectLifted(upgrade, "the upgrade button");
    EXPECT_FALSE(HandShown());  // until the picture tip is read
    EXPECT_EQ(Tip(), 22);
    // The cell put back no longer taps the hand.
    Tap(screen->ListAllItem().front()->gameObject());
    EXPECT_EQ(Steps(), std::make_pair(2, 2));

    engine::GameObject* coin = Part("DetailItem/Upgrade/Window/Coin/BtnCoin");
    engine::GameObject* coinParent = Part("DetailItem/Upgrade/Window/Coin");
    Tap(upgrade);
    EXPECT_EQ(Steps(), std::make_pair(2, 3));
    EXPECT_TRUE(Part("DetailItem/Upgrade")->activeInHierarchy());
    EXPECT_EQ(upgrade->transform()->parent(), Part("DetailItem/Board/All/Buttons")->transform());
    ExpectLifted(coin, "the coin button");
    EXPECT_EQ(Tip(), 8);

    // The coin try runs; the hand waits, hidden, until its effects end.
    engine::GameObject* equip = Part("DetailItem/Board/All/Buttons/NotEquip/BtnEquip");
    Tap(coin);
    EXPECT_EQ(Steps(), std::make_pair(3, 9));
    EXPECT_EQ(coin->transform()->parent(), coinParent->transform());
    EXPECT_FALSE(HandShown());
    EXPECT_EQ(Tip(), -1);
    world.Seconds(1.5f);
    EXPECT_EQ(shoes->levelItem, 1);
    EXPECT_EQ(GameManager::Get().totalCoin, 99900);
    ExpectLifted(equip, "the equip button");
    EXPECT_TRUE(HandShown());
    EXPECT_EQ(Tip(), 9);

    engine::GameObject* back = frame->transform()->Find("TopBar/BtnBack")->gameObject();
    Tap(equip);
    EXPECT_EQ(Steps(), std::make_pair(3, 10));
    EXPECT_EQ(shoes->isUse, 0);
    EXPECT_EQ(equip->transform()->parent(), Part("DetailItem/Board/All/Buttons/NotEquip")->transform());
    ExpectLifted(back, "the close button");
    EXPECT_EQ(Hand()->type, 1);  // the mirrored hand points at the corner
    EXPECT_TRUE(Hand()->HandTutorial2->activeSelf());
    EXPECT_EQ(Tip(), 12);

    engine::Ref<SystemShopInventory> frameRef = frame;
    Tap(back);
    EXPECT_EQ(Steps(), std::make_pair(3, 0));
    EXPECT_EQ(Hand(), nullptr);
    world.Seconds(0.5f);
    EXPECT_FALSE(frameRef);  // the close button closed the screen as well
}

TEST_F(EquipmentTutorialTest, OtherStepsMakeNoHand) {
    const std::pair<int, int> cases[] = {{1, 2}, {2, 0}, {3, 9}, {10, 0}};
    for (auto [tutorial, subStep] : cases) {
        SCOPED_TRACE(testing::Message() << tutorial << "," << subStep);
        Open(tutorial, subStep);
        world.Seconds(1.5f);
        EXPECT_EQ(Hand(), nullptr);
        EXPECT_EQ(Steps(), std::make_pair(tutorial, subStep));
        frame->OnclickBack();
        world.Seconds(0.5f);
    }
}

}  // namespace
