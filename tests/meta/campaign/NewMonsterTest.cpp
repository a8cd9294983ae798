// The new-monster card: its fighting type by monster id, its texts, and its animations on unscaled time
// while the battle is paused, ending with the battle resumed.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "meta/campaign/NewMonster.h"
#include "support/TestWorld.h"

TEST(NewMonsterCard, FightingTypeByMonster) {
    struct Case {
        int id;
        const char* key;
    } cases[] = {{2, "UIText/txt_typeMonster_Tanker"},  {12, "UIText/txt_typeMonster_Tanker"},
                 {101, "UIText/txt_typeMonster_Tanker"}, {8, "UIText/txt_typeMonster_Ranger"},
                 {14, "UIText/txt_typeMonster_Witch"},  {15, "UIText/txt_typeMonster_Melee"},
                 {0, "UIText/txt_typeMonster_Melee"}};
    for (const Case& c : cases) EXPECT_STREQ(NewMonster::TypeKey(c.id), c.key) << c.id;
}

TEST(NewMonsterCard, PlaysWhilePausedAndResumesTheBattleOnOk) {
    TestWorld world;
    engine::GameObject* original = world.Template("uigp/NewMonster");
    ASSERT_NE(original, nullptr);
    engine::Time::SetTimeScale(0.5f);  // whatever it was, OK leaves it at 1
    engine::Time::SetTimeScale(0);
    engine::GameObject* made = world.engine().Instantiate(original);
    auto* card = made->GetComponent<NewMonster>();
    ASSERT_NE(card, nullptr);
    card->idSkeleton = 12;
    world.Frames(40);  // 0.67 s of frames: the scaled clock stands still
    EXPECT_FLOAT_EQ(card->Board.Get()->transform()->localScale().x, 1);
    EXPECT_EQ(card->nameMonster.Get()->key(), "Enemy/enemy_name_13");
    EXPECT_EQ(card->textTypeMonster.Get()->key(), "UIText/txt_typeMonster_Tanker");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);

    engine::Ref<engine::GameObject> ref(made);
    card->OnclickOK();
    world.Frames(40);  // 0.67 s of frames: the scaled clock stands still
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(ref.Get(), nullptr);
}
