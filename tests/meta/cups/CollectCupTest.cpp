// The cup cards over the stage window: the cards deal, two turn for free and pay their entries, the chest
// is marked collected, the third card waits for a rewarded video (greyed when none is ready, as with the
// stand-in), and OK hands back to the window.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "meta/FiveStarWindow.h"
#include "meta/cups/CollectCup.h"
#include "services/RewardedVideo.h"
#include "support/TestWorld.h"

namespace {

// A provider with a video loaded that is always watched to the end.
class WatchedVideo : public services::RewardedVideo {
public:
    bool Ready() const override { return true; }
    bool Show(std::function<void()> onWatched) override {
        ++shown;
        onWatched();
        return true;
    }
    int shown = 0;
};

class CollectCupTest : public testing::Test {
protected:
    // Stage 3 of map 0 with five stars on a difficulty; its window opened and the chest tapped.
    CollectCup* OpenCups(int difficulty, int tutorial,
                         std::shared_ptr<services::RewardedVideo> ads = nullptr) {
        window =
            OpenFiveStarWindow(world, 3, difficulty, [tutorial](GameManager& gm) { gm.Tutorial = tutorial; });
        if (!window) return nullptr;
        window->OnclickReceiveBonusStage();
        auto* cups = world.engine().FindObjectOfType<CollectCup>();
        if (cups && ads) cups->ads = std::move(ads);
        world.Seconds(2.0f);  // the cup flies in, breaks and the cards are dealt
        return cups;
    }
    bool Tappable(CollectCup* cups, int i) {
        return cups->card[static_cast<size_t>(i)].Get()->GetComponent<engine::Button>()->interactable();
    }
    int Wealth() {
        const GameManager& gm = GameManager::Get();
        return gm.totalCoin + gm.totalGem + gm.totalStone + gm.MaterialCondition[0] + gm.MaterialCondition[1];
    }

    TestWorld world;
    WindowStageController* window = nullptr;
};

TEST_F(CollectCupTest, TwoFreeCardsPayTheirEntriesAndTheThirdIsGreyedWithoutAVideo) {
    CollectCup* cups = OpenCups(1, 10);
    ASSERT_NE(cups, nullptr);
    ASSERT_TRUE(cups->Dealt());
    EXPECT_EQ(cups->curstage, 3);
    EXPECT_FALSE(cups->btnOK.Get()->activeSelf());
    const int before = Wealth();

    cups->OnclickOpenCard(2);
    EXPECT_EQ(GameManager::Get().bonusHard[3], 1) << "the first card marks the chest collected";
    EXPECT_EQ(GameManager::Get().bonusEasy[3], 0);
    EXPECT_FALSE(Tappable(cups, 2));
    cups->OnclickOpenCard(2);  // a turned card stays turned
    EXPECT_EQ(cups->countReceive, 1);
    cups->OnclickOpenCard(0);
    EXPECT_EQ(cups->countReceive, 2);
    world.Seconds(0.6f);

    // Each card shows what it credited; the undrawn entry is the one left.
    int shown = 0;
    for (int i : {0, 2}) shown += std::stoi(cups->textBonus[static_cast<size_t>(i)].Get()->text());
    EXPECT_EQ(Wealth() - before, shown);
    ASSERT_EQ(cups->_listTam.size(), 1u);
    EXPECT_TRUE(cups->allHideCard[0].Get()->activeSelf());
    EXPECT_FALSE(cups->allHideCard[1].Get()->activeSelf());

    // The stand-in has no video: no button, a grey card that cannot be turned, OK after a second.
    EXPECT_FALSE(cups->btnvideo[1].Get()->activeSelf());
    EXPECT_FALSE(Tappable(cups, 1));
    cups->WatchVideo(1);
    cups->OnclickOpenCard(1);
    EXPECT_EQ(cups->countReceive, 2);
    world.Seconds(0.6f);
    EXPECT_TRUE(cups->btnOK.Get()->activeSelf());

    cups->OnclickOk();
    world.Frames(2);
    EXPECT_EQ(world.engine().FindObjectOfType<CollectCup>(), nullptr);
    EXPECT_FALSE(window->Collect.Get()->activeSelf()) << "the window no longer offers the chest";
    EXPECT_TRUE(window->CupWin.Get()->activeSelf());
}

TEST_F(CollectCupTest, AWatchedVideoTurnsTheThirdCardAndPaysTheLastEntry) {
    auto ads = std::make_shared<WatchedVideo>();
    CollectCup* cups = OpenCups(2, 10, ads);
    ASSERT_NE(cups, nullptr);
    cups->OnclickOpenCard(0);
    cups->OnclickOpenCard(1);
    EXPECT_TRUE(cups->btnvideo[2].Get()->activeSelf());
    EXPECT_FALSE(Tappable(cups, 2)) << "only the video turns it";
    cups->OnclickOpenCard(2);
    EXPECT_EQ(cups->countReceive, 2);

    cups->WatchVideo(2);
    EXPECT_EQ(ads->shown, 1);
    EXPECT_EQ(cups->countReceive, 3);
    EXPECT_TRUE(cups->_listTam.empty()) << "each entry is paid once";
    EXPECT_FALSE(cups->btnvideo[2].Get()->activeSelf());
    EXPECT_EQ(GameManager::Get().bonusHell[3], 1);
}

TEST_F(CollectCupTest, TheCupTutorialOffersNoVideoAndMovesOnToTheEnergyStep) {
    auto ads = std::make_shared<WatchedVideo>();
    CollectCup* cups = OpenCups(0, 10, ads);
    ASSERT_NE(cups, nullptr);
    GameManager::Get().Tutorial = 4;  // the cup step of the tutorial
    cups->OnclickOpenCard(1);
    EXPECT_EQ(GameManager::Get().Tutorial, 5);
    EXPECT_EQ(GameManager::Get().TutorialNoSave, 10);
    cups->OnclickOpenCard(0);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(cups->btnvideo[static_cast<size_t>(i)].Get()->activeSelf()) << i;
    EXPECT_FALSE(Tappable(cups, 2));
    EXPECT_EQ(GameManager::Get().bonusEasy[3], 1);
}

}  // namespace
