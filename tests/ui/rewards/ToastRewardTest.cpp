/*
 * Follows a payout from the profile to the screen: GetYourReward credits the amounts and raises
 * one toast for each reward, holding a name key and an icon that carries the count.
 */
#include "ui/rewards/ToastReward.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "support/TestWorld.h"
#include "ui/rewards/IconMaterial.h"

namespace {

TEST(ToastReward, TheProfilesRewardCreditsOnceAndToastsTheNameAndIcon) {
    TestWorld world;
    engine::GameObject* parent = world.Create("Anchor");
    const int coins = GameManager::Get().totalCoin;
    // The two lists run in parallel: reward 0 pays 250 and reward 4000 pays 3. Only the first is
    // coins, so the total has to rise by exactly 250.
    GameManager::Get().GetYourReward({0, 4000}, {250, 3}, parent);
    world.Frame();
    EXPECT_EQ(GameManager::Get().totalCoin, coins + 250);
    std::vector<ToastReward*> toasts = world.engine().FindObjectsOfType<ToastReward>();
    ASSERT_EQ(toasts.size(), 2u);
    // The checks by index rely on the toasts being found in the order of the rewards.
    EXPECT_EQ(toasts[0]->_nameMatTxt->key(), "InfoMaterial/info_mat_0");
    EXPECT_EQ(toasts[0]->_countTxt->text(), "") << "the reward's icon shows the count";
    ASSERT_EQ(toasts[0]->_posIcon->transform()->childCount(), 1);
    auto* icon = toasts[0]->_posIcon->transform()->GetChild(0)->gameObject()->GetComponent<IconMaterial>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->_textCount->text(), "x250");
    EXPECT_FALSE(icon->isClick) << "a toast's icon opens nothing";
    // A reward with no icon of its own gets the base icon, which says its count.
    EXPECT_EQ(toasts[1]->_nameMatTxt->key(), "InfoMaterial/info_mat_4000");
    ASSERT_EQ(toasts[1]->_posIcon->transform()->childCount(), 1);
    // The count must be on the fallback icon as well, because the toast leaves its own count text
    // empty.
    EXPECT_EQ(toasts[1]
                  ->_posIcon->transform()
                  ->GetChild(0)
                  ->gameObject()
                  ->GetComponent<IconMaterial>()
                  ->_textCount->text(),
              "x3");
    EXPECT_EQ(toasts[1]->_countTxt->text(), "");
}

}  // namespace
