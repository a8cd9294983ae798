// The equipment screen in its frame, on the real templates: which hero it opens on, equipping and taking
// items off with the bag and the stats redrawn, refusals as toasts, the bag's counter and order, sales and
// quick sales through their confirmation dialogs, the bag-slot purchase and the soul-stone level-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/ItemController.h"
#include "meta/HeroFixture.h"
#include "meta/inventory/BuySlotBag.h"
#include "meta/inventory/DetailItemController.h"
#include "meta/inventory/ItemEquiped.h"
#include "meta/inventory/ItemNotEquip.h"
#include "meta/inventory/SystemInventoryController.h"
#include "meta/inventory/SystemShopInventory.h"
#include "meta/ravude/SetDataRavude.h"
#include "meta/workshop/SystemAwakenItem.h"
#include "meta/workshop/SystemCraftAndUpgrade.h"
#include "meta/workshop/SystemRefreshAffix.h"
#include "meta/workshop/SystemUpgradeArtifact.h"
#include "services/Platform.h"
#include "ui/notices/NotificeController.h"

namespace {

class EquipmentScreenTest : public HeroFixture {
protected:
    // The base set-up comes first, then the rest of the profile is filled in: experience and mail
    // level for 18 heroes and a bag of 40 slots. The texts must be loaded before a screen opens,
    // since the tests compare English labels.
    void SetUp() override {
        HeroFixture::SetUp();
        auto& gm = GameManager::Get();
        gm.expHero.assign(18, 0);
        gm.levelMailHero.assign(18, 0);
        gm.totalSlotBag = 40;
        auto& texts = services::Platform::Get().localization();
        ASSERT_TRUE(texts.LoadText("English", *world.resources().ReadText("localization/English.json")).Ok());
        texts.SetLanguage("English");
    }

    // Puts an item straight into the stored bag. Ids count up from 1 in the order of the calls,
    // which is why tests can expect plain numbers such as 5, 4, 2. Items are added before Open, so
    // the screen finds them when it first draws.
    std::shared_ptr<ItemController> Add(int type, int colour, int level = 0, int isUse = -1, int hp = 0) {
        auto& bag = DataController::Get().ItemBags;
        auto item = std::make_shared<ItemController>();
        item->ItemID = next_++;
        item->type = type;
        item->colour = colour;
        item->levelItem = level;
        item->isUse = isUse;
        item->HP = hp;
        // Low enough for a level 1 hero, so the level refusal appears only where a test raises it.
        item->requied = 1;
        item->nameImage = "ApprenticeWizardRing";
        // Read before push_back, so it is the index the item is about to get.
        item->posList = static_cast<int>(bag.size());
        bag.push_back(item);
        return item;
    }

    // Spawns the whole frame under an anchor and returns the equipment screen inside it. The hero
    // and the anchor are set before any frame runs, and the wait lets the opening finish, so tests
    // start on a settled screen.
    SystemInventoryController& Open(int hero = 0) {
        anchor = world.Create("PointMid");
        engine::GameObject* o = world.Spawn("selectmap/systemInventory");
        o->transform()->SetParent(anchor->transform(), false);
        frame = o->GetComponent<SystemShopInventory>();
        frame->idHr = hero;
        // Notices and popups are later looked for under this same anchor.
        frame->pointParent = anchor;
        screen = o->GetComponentInChildren<SystemInventoryController>(true);
        world.Seconds(0.6f);
        return *screen;
    }
    std::string Shown(const std::string& path) { return ShownAt(screen, path); }
    NotificeController* Notice() { return NoticeUnder(anchor); }
    // Gives the type of the banner on show, or 0 when there is no notice or when it is a dialog
    // waiting for an answer.
    int Toast() {
        NotificeController* n = Notice();
        return n && n->IsBanner() ? n->typeNotifice : 0;
    }
    // Picks the bag cell of an item, as its tap does.
    void PickBag(const std::shared_ptr<ItemController>& item) {
        // Matches the record itself, not its id. The search ends with the tap, so the list is not
        // walked any further after a tap that may have changed it.
        for (auto& cell : screen->ListAllItem())
            if (cell && cell->item() == item) return cell->OnclickMyseft();
        ADD_FAILURE() << "no bag cell for item " << item->ItemID;
    }
    // Returns null for an empty slot, whether its ItemEquiped is absent or merely switched off, so
    // a test can check for "nothing worn" with one comparison.
    ItemEquiped* Worn(int type) {
        engine::Transform* t =
            screen->transform()->Find("Slots/Slot" + std::to_string(type) + "/ItemEquiped");
        return t && t->gameObject()->activeSelf() ? t->gameObject()->GetComponent<ItemEquiped>() : nullptr;
    }
    // Ids in the order the grid shows them, which checks the sorting and the contents of the bag
    // at once.
    std::vector<int> GridIds() {
        std::vector<int> ids;
        for (auto& cell : screen->ListAllItem()) ids.push_back(cell->ItemID);
        return ids;
    }
    // Accepts only a dialog: a banner here means the action was refused and there is nothing to
    // confirm. The frame afterwards lets the answer take effect.
    void Yes() {
        NotificeController* n = Notice();
        ASSERT_NE(n, nullptr);
        ASSERT_FALSE(n->IsBanner());
        n->OnclickYes();
        world.Frame();
    }

    // Starts at 1 again in each test, as a new fixture object is built for every one.
    int next_ = 1;
    // Plain pointers that are filled by Open; they do not notice when the object they point to is
    // destroyed.
    engine::GameObject* anchor = nullptr;
    SystemShopInventory* frame = nullptr;
    SystemInventoryController* screen = nullptr;
};

TEST_F(EquipmentScreenTest, OpensOnAnOwnedHeroWithItsWornItemsAndTheBag) {
    Add(4, 1, 2, 1);  // a ring hero 1 wears
    Add(0, 0);
    auto shoes = Add(8, 2, 0, 0);
    Add(3, 2);
    Add(0, 4);
    // The ids are 1 to 5 in the order added. Ring 1 is on hero 1 and shoes 3 on hero 0, which
    // leaves 2, 4 and 5 for the grid.
    Open(5);  // hero 5 is not owned: hero 0 shows
    EXPECT_EQ(screen->idHr, 0);
    ASSERT_NE(Worn(8), nullptr);
    EXPECT_EQ(Worn(8)->item(), shoes);
    EXPECT_EQ(Worn(4), nullptr);
    EXPECT_EQ(Shown("Bag/Counter"), "3/40");
    // By falling colour: 5 has colour 4, 4 has colour 2 and 2 has colour 0.
    EXPECT_EQ(GridIds(), (std::vector<int>{5, 4, 2}));
    // Unlike the counter on screen, this number includes the worn items: 5 records against 3 in
    // the bag.
    EXPECT_EQ(GameManager::Get().countItemBag, 5);
}

TEST_F(EquipmentScreenTest, EquipRaisesThePowerAndSwapsTheWornItemBack) {
    // Same slot, 10 HP against 500: the swap has to raise the power, and by enough to be seen.
    auto old = Add(4, 0, 0, 0, 10);
    auto ring = Add(4, 1, 0, -1, 500);
    Open();
    const std::string before = Shown("Stats/Power/Value");
    const int powerBefore = screen->_power;
    PickBag(ring);
    // The panel shows the picked ring, the compare panel the ring the hero wears.
    ASSERT_NE(screen->DetailItem(), nullptr);
    EXPECT_TRUE(screen->DetailItem()->gameObject()->activeSelf());
    EXPECT_EQ(screen->DetailItem()->item(), ring);
    EXPECT_TRUE(screen->DetailItemEquipped()->gameObject()->activeSelf());
    EXPECT_EQ(screen->DetailItemEquipped()->item(), old);
    screen->DetailItem()->OnclickEquip();
    // The power runs up to its new value, so the text must not be compared before it has arrived.
    world.Seconds(1.2f);  // the count-ups end
    EXPECT_FALSE(screen->DetailItem()->gameObject()->activeSelf());
    EXPECT_EQ(ring->isUse, 0);
    EXPECT_EQ(old->isUse, -1);
    EXPECT_EQ(Worn(4)->item(), ring);
    EXPECT_EQ(GridIds(), (std::vector<int>{old->ItemID}));
    EXPECT_GT(screen->_power, powerBefore);
    SetDataRavude data;
    // Calculated afresh from the profile, so the label is checked against the actual power and not
    // against the screen's own field.
    EXPECT_EQ(Shown("Stats/Power/Value"), std::to_string(data.HeroPower(0)));
    EXPECT_NE(Shown("Stats/Power/Value"), before);
}

TEST_F(EquipmentScreenTest, RefusalsChangeNothing) {
    auto artifact = Add(2, 4);
    // The screen shows hero 0, so an artifact of hero 2 must be refused; the other item fails on
    // its level instead.
    artifact->heroID = 2;
    auto high = Add(0, 1);
    high->requied = 11;
    Open();
    PickBag(artifact);
    // Acts on the item picked last. The second refusal has to replace the first one's banner,
    // since Toast reads a single notice.
    screen->OnclickEquip();
    world.Frame();
    EXPECT_EQ(Toast(), 36);
    PickBag(high);
    screen->OnclickEquip();
    world.Frame();
    EXPECT_EQ(Toast(), 4);
    EXPECT_EQ(artifact->isUse, -1);
    EXPECT_EQ(high->isUse, -1);
}

TEST_F(EquipmentScreenTest, TakingOffNeedsRoomInTheBag) {
    auto worn = Add(4, 0, 0, 0);
    Add(0, 0);
    // The one unworn item already fills this bag. With two slots the same request succeeds and the
    // counter ends exactly full at 2/2.
    GameManager::Get().totalSlotBag = 1;
    Open();
    Worn(4)->OnclickMyseft();
    screen->OnclickUnEquip();
    world.Frame();
    EXPECT_EQ(Toast(), 14);
    EXPECT_EQ(worn->isUse, 0);
    GameManager::Get().totalSlotBag = 2;
    // The worn item is picked again, so the second attempt does not depend on what the refusal
    // left selected.
    Worn(4)->OnclickMyseft();
    screen->OnclickUnEquip();
    world.Frame();
    EXPECT_EQ(worn->isUse, -1);
    EXPECT_EQ(Worn(4), nullptr);
    EXPECT_EQ(Shown("Bag/Counter"), "2/2");
}

TEST_F(EquipmentScreenTest, SaleCreditsTheSoldItemAfterYes) {
    auto cheap = Add(0, 0, 0);
    auto dear = Add(0, 2, 15);
    GameManager::Get().totalCoin = 0;
    Open();
    // Both are picked in turn to prove that the sale follows the last pick: 5 coins for the cheap
    // item, not the 600 that colour 2 at level 15 is worth.
    PickBag(dear);
    PickBag(cheap);  // the panel shows the cheap one last
    screen->OnclickSell();
    world.Frame();
    Yes();
    EXPECT_EQ(GameManager::Get().totalCoin, 5);
    ASSERT_EQ(DataController::Get().ItemBags.size(), 1u);
    EXPECT_EQ(DataController::Get().ItemBags[0], dear);
    // The remaining item moves up from position 1 to 0.
    EXPECT_EQ(dear->posList, 0);
    EXPECT_EQ(Shown("Bag/Counter"), "1/40");
}

TEST_F(EquipmentScreenTest, QuickSellPaysEachMarkedItemOnce) {
    auto a = Add(4, 1, 12);
    auto b = Add(5, 0, 3);
    auto kept = Add(6, 0, 0);
    GameManager::Get().totalCoin = 0;
    Open();
    screen->OnclickQuickSell();
    PickBag(a);
    PickBag(b);
    PickBag(kept);
    // In quick-sell mode a tap toggles the mark, so two taps leave this item unsold.
    PickBag(kept);                                // unmarked again
    // Called directly because another tap would remove the mark. The item must still be paid only
    // once: both together bring 131.
    screen->SetInfoItemBuyQuickSell(a, nullptr);  // a second mark of the same item
    screen->OnclickConfirmQuickSell();
    world.Frame();
    Yes();
    EXPECT_EQ(GameManager::Get().totalCoin, 131);
    // The sale also ends the quick-sell mode and brings its button back.
    EXPECT_FALSE(screen->isQuickSell);
    EXPECT_EQ(GridIds(), (std::vector<int>{kept->ItemID}));
    EXPECT_TRUE(screen->transform()->Find("Bag/BtnQuickSell")->gameObject()->activeSelf());
}

// With nothing marked there is nothing to sell: "Sell marked" is locked and asks nothing until a mark.
TEST_F(EquipmentScreenTest, QuickSellWithNothingMarkedAsksNothing) {
    auto a = Add(4, 1, 12);
    GameManager::Get().totalCoin = 0;
    Open();
    screen->OnclickQuickSell();
    auto* confirm = screen->transform()
                        ->Find("Bag/QuickSellBar/BtnConfirm")
                        ->gameObject()
                        ->GetComponent<engine::Button>();
    EXPECT_FALSE(confirm->IsInteractable());
    // Goes round the locked button on purpose: the method itself must do nothing when no item is
    // marked.
    screen->OnclickConfirmQuickSell();
    world.Frame();
    EXPECT_EQ(Notice(), nullptr);
    PickBag(a);
    EXPECT_TRUE(confirm->IsInteractable());
    // The lock follows the number of marks in both directions, so taking the last one away locks
    // the button again.
    PickBag(a);  // unmarked again
    EXPECT_FALSE(confirm->IsInteractable());
    PickBag(a);
    screen->OnclickConfirmQuickSell();
    world.Frame();
    Yes();
    EXPECT_GT(GameManager::Get().totalCoin, 0);
    EXPECT_TRUE(DataController::Get().ItemBags.empty());
}

TEST_F(EquipmentScreenTest, BuyingBagSlots) {
    GameManager::Get().totalGem = 150;
    // At 76 slots the next four cost 500 gems, so 150 is too few and 600 leaves 100. They also
    // bring the bag to its limit of 80.
    GameManager::Get().totalSlotBag = 76;
    Open();
    screen->OnclickBuySlotBag();
    world.Frame();
    auto* popup = anchor->GetComponentInChildren<BuySlotBag>();
    ASSERT_NE(popup, nullptr);
    popup->OnclickOK();
    world.Frame();
    EXPECT_EQ(Toast(), 13);
    EXPECT_EQ(GameManager::Get().totalSlotBag, 76);

    GameManager::Get().totalGem = 600;
    screen->OnclickBuySlotBag();
    world.Frame();
    // Looked up anew, since this is a second popup. This time the button is pressed, which tests
    // its wiring as well as the purchase.
    engine::Transform* yes =
        anchor->GetComponentInChildren<BuySlotBag>()->transform()->Find("Window/Body/BtnYes");
    ASSERT_TRUE(yes->gameObject()->GetComponent<engine::Button>()->Press());
    world.Frame();
    EXPECT_EQ(GameManager::Get().totalGem, 100);
    EXPECT_EQ(GameManager::Get().totalSlotBag, 80);
    EXPECT_EQ(Shown("Bag/Counter"), "0/80");
    // At 80 slots there is nothing left to buy, so the button that opens the popup disappears.
    EXPECT_FALSE(screen->transform()->Find("Bag/BtnAddBag")->gameObject()->activeSelf());
}

// The popup is a screen of its own over the frame: Escape and its close button take it away as No does,
// buying nothing, and the frame stays open under it; a second Escape then closes the frame.
TEST_F(EquipmentScreenTest, TheBagSlotPopupClosesBeforeTheFrameAndBuysNothing) {
    GameManager::Get().totalGem = 600;
    Open();
    // Searches on each call, because a stored pointer would outlive the popup it pointed to.
    auto popup = [&] { return anchor->GetComponentInChildren<BuySlotBag>(); };
    auto escape = [&] {
        engine::Input::Get().TapKey("escape");
        world.Frames(2);  // down, then up again
    };
    screen->OnclickBuySlotBag();
    world.Frame();
    ASSERT_NE(popup(), nullptr);
    escape();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_NE(anchor->GetComponentInChildren<SystemShopInventory>(), nullptr) << "the frame stays open";

    screen->OnclickBuySlotBag();
    world.Frame();
    ASSERT_NE(popup(), nullptr);
    ASSERT_TRUE(popup()->btnClose->Press());
    world.Frame();
    EXPECT_EQ(popup(), nullptr);
    // Neither way of closing may charge anything: gems and slots are as they were at the start.
    EXPECT_EQ(GameManager::Get().totalGem, 600);
    EXPECT_EQ(GameManager::Get().totalSlotBag, 40);

    escape();
    // The popup is gone within a frame or two, but the frame needs time to slide out before it is
    // destroyed.
    world.Seconds(0.4f);
    EXPECT_EQ(anchor->GetComponentInChildren<SystemShopInventory>(), nullptr);
}

TEST_F(EquipmentScreenTest, SoulStonesLevelTheHeroUp) {
    // Just enough for one level: all 10 stones go into the step from 1 to 2, so the second attempt
    // has none left and ends in a notice.
    GameManager::Get().totalStone = 10;
    Open();
    screen->OnclickUpgradeLevelHero();
    world.Seconds(1.0f);
    EXPECT_EQ(GameManager::Get().levelHero[0], 2);
    EXPECT_EQ(GameManager::Get().totalStone, 0);
    EXPECT_EQ(Shown("Hero/ExpBar/Label"), "30/94");
    EXPECT_EQ(Shown("Hero/Level"), "Lv. 2");
    screen->OnclickUpgradeLevelHero();
    world.Frame();
    EXPECT_EQ(Toast(), 9);
}

TEST_F(EquipmentScreenTest, BackSlidesOutAndDestroysTheFrame) {
    Open();
    frame->OnclickBack();
    // Long enough for the slide; the frame is destroyed only at its end.
    world.Seconds(0.4f);
    EXPECT_EQ(anchor->GetComponentInChildren<SystemShopInventory>(), nullptr);
}

}  // namespace

// The frame's craft button hands over to the workshop hub on its upgrade tab under the same anchor, and
// the frame with the equipment screen in it ends.
TEST_F(EquipmentScreenTest, CraftOpensTheWorkshopOnItsUpgradeTabInTheFramesPlace) {
    Open();
    frame->OnclickCraft();
    world.Seconds(0.6f);
    SystemCraftAndUpgrade* hub = nullptr;
    int frames = 0;
    // Only direct children of the anchor are looked at, which also proves that the hub took the
    // frame's place. A frame already marked for destruction does not count as open.
    for (int i = 0; i < anchor->transform()->childCount(); ++i) {
        engine::GameObject* child = anchor->transform()->GetChild(i)->gameObject();
        if (auto* h = child->GetComponent<SystemCraftAndUpgrade>()) hub = h;
        if (child->GetComponent<SystemShopInventory>() && !child->IsDestroyRequested()) ++frames;
    }
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->tab(), 1);
    EXPECT_EQ(frames, 0);
    // The object behind the pointer has ended with the hand-over, so the fixture lets go of it.
    frame = nullptr;
}

namespace {

// The detail panel's workshop buttons open their popup on the item shown, in the frame's place; leaving
// the popup redraws the bag (an artifact fed to the refinement is gone from it).
TEST_F(EquipmentScreenTest, TheDetailPanelsWorkshopButtonsOpenTheirPopupOnTheItemShown) {
    auto ring = Add(4, 1);
    auto artifact = Add(2, 4);
    auto food = Add(2, 4);
    for (const auto& a : {artifact, food}) {
        // Both artifacts get six empty affix slots before the screen opens, as ids and values are
        // lists of equal length.
        a->idArtifact.Edit().assign(6, 0);
        a->attributeArtifact.Edit().assign(6, 0);
    }
    Open();
    struct Case {
        const char* what;
        std::shared_ptr<ItemController> item;
        // A pointer to member, so the table can name a button of the panel and the loop applies it
        // to the panel that is open.
        engine::Ref<engine::Button> DetailItemController::*button;
        std::function<const std::shared_ptr<ItemController>*()> shown;
    };
    // The argument only carries the popup's type and is never dereferenced, which is why the table
    // can pass null. The result looks for a live popup of that type and returns the address of its
    // item, or null if there is none; that address is good only as long as the popup is.
    auto shownBy = [this]<class Popup>(Popup*) {
        return [this]() -> const std::shared_ptr<ItemController>* {
            for (Popup* p : world.engine().FindObjectsOfType<Popup>())
                if (!p->gameObject()->IsDestroyRequested()) return &p->item();
            return nullptr;
        };
    };
    const Case cases[] = {
        {"awaken", ring, &DetailItemController::btnAwaken, shownBy(static_cast<SystemAwakenItem*>(nullptr))},
        {"refine", artifact, &DetailItemController::btnUpgradeArtifact,
         shownBy(static_cast<SystemUpgradeArtifact*>(nullptr))},
        {"reroll", artifact, &DetailItemController::btnRefreshAffix,
         shownBy(static_cast<SystemRefreshAffix*>(nullptr))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The screen pointer from Open is used in every round, so the frame's equipment screen has
        // to survive the popups opened in its place.
        PickBag(c.item);
        world.Seconds(0.3f);
        engine::Button* button = (screen->detailPanel.Get()->*c.button).Get();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->gameObject()->activeInHierarchy());
        button->onClick.Invoke();
        world.Seconds(0.6f);
        const std::shared_ptr<ItemController>* shown = c.shown();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(*shown, c.item);
        for (auto* p : world.engine().FindObjectsOfType<WorkshopPopup>()) {
            // A popup closed in an earlier round may still be listed while it waits for
            // destruction.
            if (p->gameObject()->IsDestroyRequested()) continue;
            EXPECT_EQ(p->gameObject()->transform()->parent()->gameObject(), anchor);
            if (auto* refine = dynamic_cast<SystemUpgradeArtifact*>(p)) {
                // The first cell is the spare artifact, the only other one in the bag. It is
                // tapped, then put to use, then consumed, in that order, and the refined artifact
                // rises to level 1.
                refine->CellTapped(
                    *refine->content->transform()->GetChild(0)->gameObject()->GetComponent<WorkshopCell>());
                refine->OnclickUseToAwaken();
                refine->OnclickAwaken();
                EXPECT_EQ(artifact->levelItem, 1);
            }
            // Closes the popup so that the next round starts from the equipment screen again; the
            // wait below covers the return.
            p->OnclickBack();
        }
        world.Seconds(0.6f);
    }
    std::vector<int> grid = GridIds();
    // Sorted because only the contents matter here: ring and refined artifact remain, the consumed
    // one is gone.
    std::sort(grid.begin(), grid.end());
    EXPECT_EQ(grid, (std::vector<int>{ring->ItemID, artifact->ItemID})) << "the fed artifact left the bag";
}

}  // namespace
