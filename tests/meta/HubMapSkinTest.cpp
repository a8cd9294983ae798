// The hub map's walking leader on the real scene wears the look the hero screen shows it in: the special
// skin while it is worn and owned, else the look of its quality.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "game/data/DataController.h"
#include "game/data/HeroInfo.h"
#include "game/data/HeroSkins.h"
#include "game/data/SkinRavude.h"
#include "game/profile/GameManager.h"
#include "support/TestWorld.h"
#include "ui/hubmap/MapExtensionController.h"

namespace {

TEST(HubMapSkin, TheLeaderWalksInTheLookTheHeroScreenShows) {
    struct Case {
        int quality;
        int worn;
        int unlocked;
        const char* skin;
    } cases[] = {
        {0, 0, 0, "set 1"}, {1, 0, 1, "set 2"},
        {3, 0, 1, "set 3"}, {2, 1, 1, "set 4"},  // the special skin, worn and owned
        {2, 1, 0, "set 3"},                      // worn but not owned: the quality look
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        TestWorld world;
        DataController& data = DataController::Get();
        data.ListHeroInfo.push_back(HeroInfo::Create(0, 1, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0},
                                                     {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0));
        data.ListHeroInfo.back()->quality = c.quality;
        data.ListHeroInfo.back()->skin = c.worn;
        data.ListSkinRavude.push_back(SkinRavude::Create(0, c.unlocked, 0, 2));
        GameManager::Get().levelHero.assign(18, 0);
        GameManager::Get().levelHero[0] = 1;
        GameManager::Get().ravudeBattle = {0, -1, -1, -1};
        ASSERT_TRUE(world.LoadScene("MapExtension"));
        world.Frames(3);
        auto* map = world.engine().FindObjectOfType<MapExtensionController>();
        ASSERT_NE(map, nullptr);
        ASSERT_NE(map->Leader(), nullptr);
        auto* skeleton = map->Leader()->GetComponentInChildren<engine::SkeletonAnimation>();
        ASSERT_NE(skeleton, nullptr);
        ASSERT_NE(skeleton->skeleton(), nullptr);
        EXPECT_EQ(skeleton->skeleton()->skinName(), c.skin);
        EXPECT_EQ(hero_skin::Name(hero_skin::Shown(data, 0)), c.skin) << "the hero screen's rule";
    }
}

}  // namespace
