// The workshop hub's panels as a player drives them: the upgrade tab takes one try at a time and applies a
// success before it takes the next tap; a craft pays once however often its button is tapped while it
// plays.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/profile/GameManager.h"
#include "meta/inventory/PricedEntry.h"
#include "meta/workshop/EnhanceController.h"
#include "meta/workshop/SystemCraftAndUpgrade.h"
#include "meta/workshop/SystemCraftItem.h"
#include "services/Platform.h"
#include "support/TestWorld.h"

namespace {

class WorkshopScreensTest : public testing::Test {
protected:
    void SetUp() override {
        auto& texts = services::Platform::Get().localization();
        ASSERT_TRUE(texts.LoadText("English", *world.resources().ReadText("localization/English.json")).Ok());
        texts.SetLanguage("English");
        GameManager& gm = GameManager::Get();
        gm.levelTalentSupportFake.assign(13, 0);
        gm.MaterialUpgrade.assign(6, 50);
        gm.NumberMaterial.assign(100, 10);
        gm.MaterialCondition.assign(4, 10);
        gm.totalCoin = 100000;
        gm.totalGem = 1000;
        gm.totalSlotBag = 40;
        gm.countList = 20;
        DataController::Get().ItemBags.clear();
        // The catalogue holds only the entries a test puts there.
        catalogue_.swap(DataController::Get().Items);
        canvas = world.Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
    }
    SystemCraftAndUpgrade* OpenHub(int tab) {
        engine::GameObject* o = world.Spawn("ui/workshop/SystemCraftAndUpgrade");
        o->transform()->SetParent(canvas->transform(), false);
        auto* hub = o->GetComponent<SystemCraftAndUpgrade>();
        hub->type = tab;
        world.Seconds(0.6f);
        return hub;
    }
    void TearDown() override { catalogue_.swap(DataController::Get().Items); }
    TestWorld world;
    engine::GameObject* canvas = nullptr;

private:
    RecordList<ItemController> catalogue_;
};

TEST_F(WorkshopScreensTest, TheUpgradeTabTakesOneTryAtATimeAndAppliesASuccessBeforeTheNext) {
    auto entry = PricedEntry(3, 0, 0);
    entry->nameImage = "WandererHat";
    entry->ATK = 10;
    DataController::Get().Items.push_back(entry);
    auto item = std::make_shared<ItemController>(*entry);
    item->ItemID = 7;
    item->isUse = 2;  // worn items are upgraded here too
    DataController::Get().ItemBags.push_back(item);
    SystemCraftAndUpgrade* hub = OpenHub(1);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->tab(), 1);
    EnhanceController* tab = hub->enhancePanel.Get();
    ASSERT_NE(tab, nullptr);
    tab->SetInfomationItem(item, nullptr);
    ASSERT_EQ(tab->item(), item);

    tab->OnclickUpgrade(0);  // level 0: chance 100, 100 coins
    EXPECT_TRUE(tab->isUpgrade);
    tab->OnclickUpgrade(0);
    tab->OnclickUpgrade(1);
    EXPECT_EQ(GameManager::Get().totalCoin, 100000) << "nothing is paid before the effects end";
    world.Seconds(EnhanceController::kEffects + EnhanceController::kSuccessDelay + 0.1f);
    EXPECT_FALSE(tab->isUpgrade);
    EXPECT_EQ(item->levelItem, 1) << "one try, applied before the tab took another tap";
    EXPECT_EQ(GameManager::Get().totalCoin, 99900);
    EXPECT_EQ(GameManager::Get().totalGem, 1000);

    // The next try is priced for the new level.
    tab->OnclickUpgrade(0);
    world.Seconds(EnhanceController::kEffects + EnhanceController::kSuccessDelay + 0.1f);
    EXPECT_EQ(GameManager::Get().totalCoin, 99700);
}

TEST_F(WorkshopScreensTest, ACraftPaysOnceWhileItPlays) {
    SystemCraftAndUpgrade* hub = OpenHub(0);
    ASSERT_NE(hub, nullptr);
    SystemCraftItem* panel = hub->craftPanel.Get();
    ASSERT_NE(panel, nullptr);
    auto entry = PricedEntry(0, 0, 0);
    entry->nameImage = "WpDragonWing";
    entry->idMaterial = "1_2";
    entry->numberMaterial = "3_2";
    entry->priceCraft = 500;
    entry->stringsubATK = "2-5";
    DataController::Get().Items.push_back(entry);
    panel->SetItemCraft(entry, nullptr);
    const int coins = GameManager::Get().totalCoin;
    panel->OnclickCraft();
    panel->OnclickCraft();
    world.Seconds(1);
    panel->OnclickCraft();
    EXPECT_EQ(GameManager::Get().totalCoin, coins - 500);
    EXPECT_EQ(GameManager::Get().NumberMaterial[0], 7);
    EXPECT_EQ(GameManager::Get().NumberMaterial[1], 8);
    EXPECT_EQ(DataController::Get().ItemBags.size(), 1u);
    EXPECT_TRUE(panel->isCraft);
    world.Seconds(SystemCraftItem::kFlight + SystemCraftItem::kShow + SystemCraftItem::kBeforeReward);
    EXPECT_FALSE(panel->isCraft);

    // A full bag refuses the next craft and pays nothing.
    GameManager::Get().totalSlotBag = 1;
    panel->OnclickCraft();
    EXPECT_FALSE(panel->isCraft);
    EXPECT_EQ(GameManager::Get().totalCoin, coins - 500);
}

}  // namespace
