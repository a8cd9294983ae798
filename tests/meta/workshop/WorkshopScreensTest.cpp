// The workshop hub's panels as a player drives them: the upgrade tab takes one try at a time and applies a
// success before it takes the next tap; a craft pays once however often its button is tapped while it
// plays.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/profile/GameManager.h"
#include "meta/inventory/PricedEntry.h"
#include "meta/workshop/EnhanceController.h"
#include "meta/workshop/SystemCraftAndUpgrade.h"
#include "meta/workshop/SystemCraftItem.h"
#include "meta/workshop/SystemMaterial.h"
#include "meta/workshop/SystemRefreshAffix.h"
#include "meta/workshop/WayGainPanel.h"
#include "services/Platform.h"
#include "support/TestWorld.h"
#include "ui/rewards/DialogInfoMaterial.h"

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

namespace {

int ShownCount(const std::vector<engine::Ref<BtnWayGainMaterial>>& buttons) {
    int shown = 0;
    for (const auto& b : buttons)
        if (b && b->gameObject()->activeSelf()) ++shown;
    return shown;
}

}  // namespace

// The materials tab lists what is held, upgrade materials first, each cell with its "x" count, and a
// cell's tap opens the hub's information of that material with its ways to gain.
TEST_F(WorkshopScreensTest, TheMaterialsTabListsWhatIsHeldAndATapShowsItsWays) {
    GameManager& gm = GameManager::Get();
    gm.MaterialUpgrade.assign(6, 0);
    gm.MaterialCondition.assign(4, 0);
    gm.NumberMaterial.assign(100, 0);
    gm.MaterialUpgrade[4] = 2;
    gm.NumberMaterial[5] = 7;
    SystemCraftAndUpgrade* hub = OpenHub(2);
    ASSERT_NE(hub->materialPanel.Get(), nullptr);
    EXPECT_EQ(hub->materialPanel->count(), 2);
    std::vector<MaterialShow*> cells;
    engine::GameObject* list = hub->materialPanel->content.Get();
    for (int i = 0; i < list->transform()->childCount(); ++i)
        cells.push_back(list->transform()->GetChild(i)->gameObject()->GetComponent<MaterialShow>());
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->typeMaterial, 1);
    EXPECT_EQ(cells[0]->type, 4);
    EXPECT_EQ(cells[1]->_textNumber->text(), "x7");
    cells[1]->OnclickMySelf();
    world.Frame();
    EXPECT_TRUE(hub->Info->activeSelf());
    EXPECT_EQ(ShownCount(hub->wayGain->buttonWayGain),
              static_cast<int>(std::min<size_t>(material_sources::StagesOf(5).size(), 5)));
}

// The reward information dialog's ways-to-gain button opens the ways of the workshop material a reward id
// names, over whatever screen showed the reward; a reward that is no such material lists none.
TEST_F(WorkshopScreensTest, TheRewardDialogOpensTheWaysOfTheMaterialItShows) {
    struct Case {
        int reward;
        int buttons;
    } cases[] = {{205, static_cast<int>(std::min<size_t>(material_sources::StagesOf(5).size(), 5))},
                 {102, 1},
                 {3, 1},
                 {1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        DialogInfoMaterial* info = DialogInfoMaterial::Open(canvas, c.reward);
        ASSERT_NE(info, nullptr);
        world.Seconds(0.3f);
        ASSERT_TRUE(info->btnWaysToGain->gameObject()->activeSelf());
        info->OnclickWaysToGain();
        world.Frame();
        WayGainDialog* ways = nullptr;
        for (int i = 0; i < canvas->transform()->childCount(); ++i)
            if (auto* w = canvas->transform()->GetChild(i)->gameObject()->GetComponent<WayGainDialog>())
                ways = w;
        ASSERT_NE(ways, nullptr);
        EXPECT_EQ(ShownCount(ways->ways->buttonWayGain), c.buttons);
        EXPECT_EQ(ways->none->activeSelf(), c.buttons == 0);
        engine::Destroy(ways->gameObject());
        engine::Destroy(info->gameObject());
        world.Frame();
    }
}

namespace {

// The affix reroll: a roll is paid at once; a discarded roll leaves the artifact as it was, a kept one
// writes the slot picked; while a roll waits, neither another roll nor another slot is taken.
TEST_F(WorkshopScreensTest, ARerollIsPaidOnceAndOnlyAKeptRollChangesTheArtifact) {
    auto artifact = std::make_shared<ItemController>();
    artifact->ItemID = 3;
    artifact->type = 2;
    artifact->colour = 4;
    artifact->levelItem = 10;
    artifact->nameImage = "ArtifactVoruziri";
    artifact->idArtifact = {1, 6, 8, 9, 10, 0};
    artifact->attributeArtifact = {200, 700, 150, 80, 90, 0};
    DataController::Get().ItemBags.push_back(artifact);
    engine::GameObject* o = world.Spawn("ui/workshop/SystemRefreshAffix");
    o->transform()->SetParent(canvas->transform(), false);
    auto* reroll = o->GetComponent<SystemRefreshAffix>();
    ASSERT_NE(reroll, nullptr);
    reroll->InitAwakenItem(artifact);
    world.Seconds(0.6f);
    GameManager& gm = GameManager::Get();
    const std::vector<int> ids = artifact->idArtifact, values = artifact->attributeArtifact;

    reroll->OnclickPickCs(1);
    reroll->OnclickRefreshGem();
    EXPECT_TRUE(reroll->isRefresh);
    EXPECT_EQ(gm.totalGem, 980);
    reroll->OnclickRefreshGem();
    reroll->OnclickRefreshCoin();
    reroll->OnclickPickCs(3);
    EXPECT_EQ(gm.totalGem, 980) << "one roll waits at a time";
    EXPECT_EQ(gm.totalCoin, 100000);
    EXPECT_EQ(reroll->posArtifact, 1);
    reroll->OnclickCancelRefresh();
    EXPECT_FALSE(reroll->isRefresh);
    EXPECT_EQ(artifact->idArtifact, ids) << "a discarded roll changes nothing";
    EXPECT_EQ(artifact->attributeArtifact, values);

    reroll->OnclickRefreshCoin();
    EXPECT_EQ(gm.totalCoin, 95000);
    const affix_reroll::Rolled rolled = reroll->rolled();
    reroll->OnclickConfirmRefresh();
    std::vector<int> keptIds = ids, keptValues = values;
    keptIds[1] = rolled.id;
    keptValues[1] = rolled.value;
    EXPECT_EQ(artifact->idArtifact, keptIds);
    EXPECT_EQ(artifact->attributeArtifact, keptValues);
}

}  // namespace
