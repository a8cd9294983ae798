// The raid result over the stage window: a paid raid credits the stage reward and the kills at once,
// shows what it credited, gives the hero team its experience when the win presentation has played, posts
// the items a full bag could not take to a mail, and hands back to the window on Close.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/data/StageInfo.h"
#include "game/profile/GameManager.h"
#include "game/profile/MailBox.h"
#include "game/profile/MailItems.h"
#include "meta/FiveStarWindow.h"
#include "meta/raid/RaidHeroSlot.h"
#include "meta/raid/RaidRules.h"
#include "meta/raid/SystemWinRaidController.h"
#include "meta/results/StageClear.h"
#include "services/NumberFormat.h"
#include "support/TestWorld.h"

namespace {

class RaidResultTest : public testing::Test {
protected:
    // Stage 3 of map 0 with five stars; its window opened and the raid tapped.
    SystemWinRaidController* Raid(int stage = 3) {
        window = OpenFiveStarWindow(world, stage, 0, [](GameManager& gm) {
            gm.ravudeBattle = {0, 1, -1, -1};
            gm.levelHero[0] = gm.levelHero[1] = 5;
            for (int h : {0, 1}) DataController::Get().GetHeroByID(h)->energy = 30;
            gm.totalTicketRaid = 2;
            gm.levelTeam = 3;
            gm.expTeam = 0;
        });
        if (!window) return nullptr;
        GameManager& gm = GameManager::Get();
        coins = gm.totalCoin;
        stones = gm.totalStone;
        window->OnclickRaid();
        world.Frames(2);
        return world.engine().FindObjectOfType<SystemWinRaidController>();
    }

    TestWorld world{RAVUDE_TEST_CONTENT_DIR, 5};
    WindowStageController* window = nullptr;
    int coins = 0, stones = 0;
};

TEST_F(RaidResultTest, ARaidCreditsTheStageAndItsKillsAtOnceAndTheTeamAfterThePresentation) {
    SystemWinRaidController* result = Raid();
    ASSERT_NE(result, nullptr);
    GameManager& gm = GameManager::Get();
    ASSERT_TRUE(result->Credited());
    EXPECT_EQ(gm.totalTicketRaid, 1);

    const auto info = DataController::Get().GetStageInfoByIDStage(3);
    const raid::StageReward reward = raid::FiveStarReward(info->bonusData, 0);
    EXPECT_GT(result->kills.numberMonster, 0);
    EXPECT_EQ(result->stageCoin, reward.coins);
    EXPECT_EQ(gm.totalCoin - coins, reward.coins + result->kills.coinDrop);
    EXPECT_EQ(gm.totalStone - stones, reward.souls + result->kills.soulDrop);
    EXPECT_EQ(result->textCoin.Get()->text(),
              services::NumberFormat::Thousands(int64_t{reward.coins + result->kills.coinDrop}));

    // Two heroes share 4/5 of the kills' experience each.
    const int share = raid::HeroExpShare(
        raid::HeroExpTotal(result->kills.numberMonster, result->kills.monsterLevel), 2, false);
    EXPECT_EQ(result->heroExp, share);
    EXPECT_EQ(result->heroSlots[0].Get()->gain.Get()->text(), "+" + std::to_string(share));
    EXPECT_FALSE(result->heroSlots[2].Get()->gameObject()->activeSelf()) << "an empty team slot is hidden";

    EXPECT_EQ(gm.expTeam, 0) << "the team's experience waits for the presentation";
    const int teamExp = stageclear::TeamExp(3, info->EnergyCost(0));
    EXPECT_EQ(result->_totalExp, teamExp);
    world.Seconds(1.2f);
    EXPECT_TRUE(result->isWin);
    ASSERT_LT(teamExp, stageclear::TeamNeed(3));
    EXPECT_EQ(gm.levelTeam, 3);
    EXPECT_EQ(gm.expTeam, teamExp);
    EXPECT_FALSE(result->board.Get()->activeSelf());
    world.Seconds(3.0f);
    EXPECT_TRUE(result->board.Get()->activeSelf());

    const int coinsAfter = gm.totalCoin;
    result->OnclickClose();
    world.Frames(2);
    EXPECT_EQ(world.engine().FindObjectOfType<SystemWinRaidController>(), nullptr);
    EXPECT_EQ(gm.totalCoin, coinsAfter) << "closing credits nothing more";
    EXPECT_EQ(window->textTicketRaid.Get()->text(), "1");
}

TEST_F(RaidResultTest, ItemsAFullBagCannotTakeArriveInOneMail) {
    GameManager::Get().totalSlotBag = 0;  // no free slot at all
    MailBox::Get().listMail.clear();
    const size_t bag = DataController::Get().ItemBags.size();
    SystemWinRaidController* result = Raid(11);  // the map's boss stage
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(DataController::Get().ItemBags.size(), bag);
    ASSERT_FALSE(result->kills.itemsMailed.empty()) << "the boss stage drops pieces";
    EXPECT_TRUE(result->kills.ListItemDrop.empty());
    ASSERT_EQ(MailBox::Get().listMail.size(), 1u);
    EXPECT_EQ(MailBox::Get().listMail[0]->items.size(), result->kills.itemsMailed.size());
    EXPECT_EQ(MailBox::Get().listMail[0]->_title, "Raid items");
}

}  // namespace
