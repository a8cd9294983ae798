#include "ui/guide/ShowCotTruyen.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "services/Platform.h"
#include "support/TestWorld.h"

namespace {

TEST(StoryIntro, TypesTheFirstTextThenFadesTheOthersAndStartsTheCampaign) {
    TestWorld world;
    GameManager::Get().indexLoading = 0;
    engine::GameObject* panel = world.Create("Story");
    panel->AddComponent<engine::RectTransform>();
    auto* text = panel->AddComponent<engine::Text>();
    auto* intro = panel->AddComponent<ShowCotTruyen>();
    intro->textHT = text;

    world.Frames(6);  // a letter a frame
    EXPECT_EQ(intro->countTut, 0);
    EXPECT_FALSE(intro->curText().empty());
    const std::string first = services::Platform::Get().localization().Get("Tutorial/Tutorial_CT_0");
    ASSERT_GT(first.size(), 20u);
    EXPECT_EQ(text->text(), intro->curText());
    EXPECT_LT(text->text().size(), first.size());

    world.Frames(120);  // the first text is typed out whole and held
    EXPECT_EQ(intro->countTut, 1);
    EXPECT_EQ(text->text(), first);
    EXPECT_FLOAT_EQ(text->color().a, 1);

    // Hold 2.5 s and fade out 1.5 s; the second text fades in after 0.2 s over 1.5 s.
    world.Frames(60 * 4);
    EXPECT_EQ(text->key(), "Tutorial/Tutorial_CT_1");
    EXPECT_EQ(intro->countTut, 1);
    world.Frames(60 * 5);
    EXPECT_EQ(intro->countTut, 2);
    EXPECT_EQ(GameManager::Get().indexLoading, 0);

    world.Frames(60 * 12);
    EXPECT_EQ(intro->countTut, 3);
    EXPECT_EQ(GameManager::Get().indexLoading, 1);
}

}  // namespace
