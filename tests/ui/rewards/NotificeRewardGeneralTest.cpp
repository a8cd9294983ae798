/*
 * Checks the general reward popup: which group a reward type brings up, how a list of rewards
 * becomes icons in a row, and how the popup arrives and leaves. The fixture opens one popup under
 * an anchor for each test, and a test that needs an untouched one opens another there. Showing a
 * list and paying it are separate calls: SetMultiBonus only fills the popup, while SetBonusMulti
 * also credits the profile and raises toasts.
 */
#include "ui/rewards/NotificeRewardGeneral.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/profile/GameManager.h"
#include "support/TestWorld.h"
#include "ui/rewards/ToastReward.h"

namespace {

// The order of the members matters: they are initialised from top to bottom, so the world must
// come before the anchor and the anchor before the popup opened on it.
struct PopupFixture : ::testing::Test {
    TestWorld world;
    engine::GameObject* anchor = world.Create("Anchor");
    NotificeRewardGeneral* popup = NotificeRewardGeneral::Open(anchor);
};

TEST_F(PopupFixture, OneRewardShowsTheGroupOfItsKind) {
    ASSERT_NE(popup, nullptr);
    struct Case {
        int type, number;
        bool material, item, genling;
        std::string icon;  // the icon's picture, when the icon group shows
        float scale;
        std::string count;
    };
    // The type is not always the picture's index: 2 and 9 use their own number, but 20 and 21 use
    // entries 18 and 19. Types 18 and 19 bring up the Item and Genling groups, without a count.
    const Case cases[] = {
        {2, 500, true, false, false, popup->spriteBonus[2], 0.35f, "x500"},
        {20, 5, true, false, false, popup->spriteBonus[18], 1, "x5"},
        {21, 7, true, false, false, popup->spriteBonus[19], 1, "x7"},
        {9, 40, true, false, false, popup->spriteBonus[9], 1, "x40"},
        {18, 1, false, true, false, "", 0, ""},
        {19, 1, false, false, true, "", 0, ""},
    };
    for (const Case& c : cases) {
        // Cleared so that the empty count expected of type 18 is not spoiled by the "x40" of the
        // row before it.
        popup->textBonus->SetText("");
        // The same popup takes every row in turn, so each call must also hide the group that the
        // previous type showed.
        popup->SetBonus(c.type, c.number, "3");
        EXPECT_TRUE(popup->_rewardSingle->activeSelf()) << c.type;
        EXPECT_EQ(popup->bgMaterial->activeSelf(), c.material) << c.type;
        EXPECT_EQ(popup->Item->activeSelf(), c.item) << c.type;
        EXPECT_EQ(popup->Genling->activeSelf(), c.genling) << c.type;
        EXPECT_EQ(popup->textBonus->text(), c.count) << c.type;
        EXPECT_EQ(popup->ImageSoul->gameObject()->activeSelf(), c.type == 21) << c.type;
        if (!c.material) continue;
        EXPECT_EQ(popup->ImageBonus->sprite(), c.icon) << c.type;
        EXPECT_FLOAT_EQ(popup->ImageBonus->transform()->localScale().x, c.scale) << c.type;
    }
    EXPECT_EQ(popup->ImageItem->sprite(), "ImageItem/3");
}

TEST_F(PopupFixture, AListIsShownAndOnlySetBonusMultiGrantsIt) {
    ASSERT_NE(popup, nullptr);
    GameManager& p = GameManager::Get();
    // Later checks compare with these starting amounts, so they hold for whatever the profile
    // begins with.
    const int coins = p.totalCoin, gems = p.totalGem;
    engine::Transform* row = popup->_posRewards->transform();

    popup->SetMultiBonus({0, 1}, {100, 4});
    EXPECT_FALSE(popup->_rewardSingle->activeSelf());
    EXPECT_EQ(row->childCount(), 2);
    EXPECT_EQ(p.totalCoin, coins);
    EXPECT_EQ(p.totalGem, gems);

    // A second popup, because the first already has two icons in its row and the count below has
    // to start from none.
    NotificeRewardGeneral* granting = NotificeRewardGeneral::Open(anchor);
    ASSERT_NE(granting, nullptr);
    granting->SetBonusMulti({0, 1}, {100, 4});
    world.Frame();
    EXPECT_EQ(granting->_posRewards->transform()->childCount(), 2);
    EXPECT_EQ(p.totalCoin, coins + 100);
    EXPECT_EQ(p.totalGem, gems + 4);
    EXPECT_EQ(world.engine().FindObjectsOfType<ToastReward>().size(), 2u);

    // Empty lists show nothing and grant nothing.
    NotificeRewardGeneral* empty = NotificeRewardGeneral::Open(anchor);
    ASSERT_NE(empty, nullptr);
    empty->SetBonusMulti({}, {});
    EXPECT_EQ(empty->_posRewards->transform()->childCount(), 0);
    EXPECT_EQ(p.totalCoin, coins + 100);
}

TEST_F(PopupFixture, ItScalesInAndOkRemovesIt) {
    ASSERT_NE(popup, nullptr);
    world.Frame();
    EXPECT_LT(popup->Board->transform()->localScale().x, 1);
    world.Frames(20);
    EXPECT_FLOAT_EQ(popup->Board->transform()->localScale().x, 1);
    popup->OnclickOk();
    world.Frame();
    // The popup was the anchor's only child, so a count of zero means its whole object is gone,
    // not just hidden.
    EXPECT_EQ(anchor->transform()->childCount(), 0);
}

}  // namespace
