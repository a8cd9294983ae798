#include "ui/rewards/ToastReward.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "support/TestWorld.h"

namespace {

TEST(ToastReward, TheProfilesRewardCreditsOnceAndToastsTheNameAndCount) {
    TestWorld world;
    engine::GameObject* parent = world.Create("Anchor");
    const int coins = GameManager::Get().totalCoin;
    GameManager::Get().GetYourReward({0, 1}, {250, 3}, parent);
    world.Frame();
    EXPECT_EQ(GameManager::Get().totalCoin, coins + 250);
    std::vector<ToastReward*> toasts = world.engine().FindObjectsOfType<ToastReward>();
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0]->_nameMatTxt->key(), "InfoMaterial/info_mat_0");
    EXPECT_EQ(toasts[0]->_countTxt->text(), "x250")
        << "no icon template for the reward: the count shows as text";
    EXPECT_EQ(toasts[1]->_nameMatTxt->key(), "InfoMaterial/info_mat_1");
    EXPECT_EQ(toasts[1]->_countTxt->text(), "x3");
}

}  // namespace
