#include "ui/rewards/NotificeReward.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/profile/GameManager.h"
#include "support/TestWorld.h"

namespace {

struct RewardPopup : ::testing::Test {
    TestWorld world;
    engine::GameObject* anchor = world.Create("Anchor");
    NotificeReward* popup = NotificeReward::Open(anchor);

    // Which entries of a picture group show.
    static std::vector<bool> Shown(const std::vector<engine::Ref<engine::GameObject>>& group) {
        std::vector<bool> on;
        for (const auto& o : group) on.push_back(o && o->activeSelf());
        return on;
    }
    static std::vector<bool> Only(size_t size, int index) {
        std::vector<bool> on(size, false);
        if (index >= 0 && index < static_cast<int>(size)) on[static_cast<size_t>(index)] = true;
        return on;
    }
};

TEST_F(RewardPopup, EachKindShowsItsOwnPanelAndNoOther) {
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->AllObject.size(), 7u);
    for (int kind : {0, 1, 2, 3, 4, 5, 6, 7, -1}) {
        popup->SetReward(kind, 0, 1, 1, "RedItem0");
        EXPECT_EQ(Shown(popup->AllObject), Only(7, kind)) << kind;
    }
}

TEST_F(RewardPopup, AmountsAndPicturesFollowTheKindAndId) {
    ASSERT_NE(popup, nullptr);
    const GameManager& p = GameManager::Get();
    const int gems = p.totalGem, chaos = p.totalCoinChao, energy = p.totalEnergy;

    popup->SetReward(0, 0, 1200, 35, "");
    EXPECT_EQ(popup->_textCoinChao->text(), "x 1200");
    EXPECT_EQ(popup->_textGem->text(), "x 35");
    popup->SetReward(1, 0, 30, 0, "");
    EXPECT_EQ(popup->_textEnergy->text(), "x 30");

    // Bundles: ids up to 2 are normal bundles with their own picture, above 2 the special one.
    for (int id : {0, 1, 2, 3, 7}) {
        popup->SetReward(2, id, 0, 0, "");
        const bool special = id > 2;
        EXPECT_EQ(popup->bundleSpecial->activeSelf(), special) << id;
        EXPECT_EQ(popup->bundleNormal->activeSelf(), !special) << id;
        if (!special) {
            EXPECT_EQ(popup->ImageBundle->sprite(), popup->spriteBundle[static_cast<size_t>(id)]) << id;
        }
    }

    // An item: its picture by name, the background and frame of its colour; a colour beyond the tables
    // shows no frame or background and leaves the rest as it was.
    popup->SetReward(4, 3, 0, 0, "HunterRing");
    EXPECT_EQ(popup->ImageItem->sprite(), "ImageItem/HunterRing");
    EXPECT_EQ(popup->ImageBg->sprite(), popup->spriteBGItem[3]);
    EXPECT_EQ(popup->ImageFrame->sprite(), popup->spriteFrameItem[3]);
    popup->SetReward(4, 40, 0, 0, "HunterRing");
    EXPECT_EQ(popup->ImageBg->sprite(), "");
    EXPECT_EQ(popup->ImageFrame->sprite(), "");
    EXPECT_EQ(popup->ImageItem->sprite(), "ImageItem/HunterRing");
    EXPECT_TRUE(popup->AllObject[4]->activeSelf());

    // Shop bundles and facilities show the picture of the id, none for an id beyond the group.
    struct Group {
        int kind;
        const std::vector<engine::Ref<engine::GameObject>>& pictures;
    };
    for (const Group& g :
         {Group{3, popup->bundleShop}, Group{5, popup->receiveFacility}, Group{6, popup->buyFacility}}) {
        ASSERT_GE(g.pictures.size(), 2u) << g.kind;
        for (int id : {1, 0, static_cast<int>(g.pictures.size())}) {
            popup->SetReward(g.kind, id, 0, 0, "");
            EXPECT_EQ(Shown(g.pictures), Only(g.pictures.size(), id)) << g.kind << " id " << id;
        }
    }

    // The popup only shows: the opener has credited the reward already.
    EXPECT_EQ(p.totalGem, gems);
    EXPECT_EQ(p.totalCoinChao, chaos);
    EXPECT_EQ(p.totalEnergy, energy);
}

TEST_F(RewardPopup, ItScalesInAndOkRemovesIt) {
    ASSERT_NE(popup, nullptr);
    world.Frame();
    EXPECT_LT(popup->Board->transform()->localScale().x, 1);
    world.Seconds(NotificeReward::kScaleIn);
    EXPECT_FLOAT_EQ(popup->Board->transform()->localScale().x, 1);
    popup->OnclickOk();
    world.Frame();
    EXPECT_EQ(anchor->transform()->childCount(), 0);
}

}  // namespace
