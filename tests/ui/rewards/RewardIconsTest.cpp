/*
 * Follows a reward from its code to an icon, from a clicked icon to the information dialog, and
 * from flying icons to the counters they reach. MakeRewardIcon builds the icon under a row, and
 * its IconMaterial keeps the code, the count text and whether a click is allowed. An allowed click
 * opens a DialogInfoMaterial on the screen around the row. ResourcesFly icons run by themselves
 * once Fly is called, and of a burst only the first reports to the counters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "support/TestWorld.h"
#include "ui/rewards/DialogInfoMaterial.h"
#include "ui/rewards/IconMaterial.h"
#include "ui/rewards/ResourcesFly.h"
#include "ui/rewards/RewardInfo.h"
#include "ui/rewards/ToastReward.h"

namespace {

TEST(RewardIcons, EveryPaidCodeHasAnIconShowingItsCountAndItsOwnPicture) {
    TestWorld world;
    engine::GameObject* row = world.Create("Row");
    // With the three ranges below this makes 13 + 6 + 32 + 11 = 62 codes.
    std::vector<int> codes = {0, 1, 2, 3, 4, 5, 6, 7, 9, 14, 15, 153, 3006};
    for (int c = 100; c <= 105; ++c) codes.push_back(c);
    for (int c = 200; c <= 231; ++c) codes.push_back(c);
    for (int c = 300; c <= 310; ++c) codes.push_back(c);
    std::vector<std::string> pictures;
    for (int code : codes) {
        engine::GameObject* icon = MakeRewardIcon(code, 12, true, row);
        ASSERT_NE(icon, nullptr) << code;
        auto* info = icon->GetComponent<IconMaterial>();
        ASSERT_NE(info, nullptr) << code;
        EXPECT_EQ(info->idReward, code);
        EXPECT_EQ(info->_textCount->text(), "x12") << code;
        // The picture is found by the name of its child object, so an icon template has to keep a
        // child called Picture that carries an Image.
        auto* picture = icon->transform()->Find("Picture")->gameObject()->GetComponent<engine::Image>();
        // Each picture is compared with all earlier ones before it joins the list, so every pair
        // is covered once and a clash is reported under the later code.
        for (const std::string& other : pictures) EXPECT_NE(picture->sprite(), other) << code;
        pictures.push_back(picture->sprite());
    }
    // A count of 0 writes nothing; a code the build has no icon of its own for gets the base icon, and an
    // equipment piece or a hero the shared icon with its own picture.
    EXPECT_EQ(IconMaterial::CountText(0), "");
    engine::GameObject* unknown = MakeRewardIcon(4000, 1, true, row);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->GetComponent<IconMaterial>()->_textCount->text(), "x1");
    // The code less its base picks the picture: 1005 is equipment row 5 and 503 is hero picture 3.
    // Only the first element names the pair type; the second takes it from there.
    for (const auto& [code, picture] :
         {std::pair<int, std::string>{1005, "ImageItem/" + reward_info::EquipmentPicture(5)},
          {503, "IconHero/iconHero-3"}}) {
        engine::GameObject* icon = MakeRewardIcon(code, 1, true, row);
        ASSERT_NE(icon, nullptr) << code;
        EXPECT_EQ(icon->transform()->Find("Picture")->gameObject()->GetComponent<engine::Image>()->sprite(),
                  picture);
    }
}

TEST(RewardIcons, OnlyAClickableIconOpensTheRewardsInformation) {
    TestWorld world;
    engine::GameObject* screen = world.Create("Screen");
    engine::GameObject* row = world.Create("Row");
    row->transform()->SetParent(screen->transform(), false);
    auto* shown = MakeRewardIcon(6, 3, false, row)->GetComponent<IconMaterial>();
    shown->OnclickIcon();
    world.Frame();
    EXPECT_TRUE(world.engine().FindObjectsOfType<DialogInfoMaterial>().empty());

    // Same code and count as the icon above, so the click flag alone accounts for the dialog.
    auto* clickable = MakeRewardIcon(6, 3, true, row)->GetComponent<IconMaterial>();
    clickable->OnclickIcon();
    world.Frame();
    std::vector<DialogInfoMaterial*> dialogs = world.engine().FindObjectsOfType<DialogInfoMaterial>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->transform()->parent(), screen->transform())
        << "over the screen, not inside the row";
    EXPECT_EQ(dialogs[0]->shownReward(), 6);
    // The dialog's own icon shows the reward and never opens another dialog.
    auto* own = dialogs[0]->iconAnchor->GetComponentInChildren<IconMaterial>();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->idReward, 6);
    EXPECT_FALSE(own->isClick);
}

// The counters of a screen the icons fly to.
struct Counters : engine::Behaviour, IResourceCounters {
    // Keeps the type of each call in order, so one comparison shows both how often the counter ran
    // and for what.
    std::vector<int> runs;
    void RunText(int type) override { runs.push_back(type); }
};

TEST(ResourcesFly, ABurstFliesAtItsSpeedAndOnlyTheFirstIconCountsUp) {
    TestWorld world;
    auto* counters = world.Create("Mission")->AddComponent<Counters>();
    std::vector<ResourcesFly*> burst;
    for (int i = 0; i < 3; ++i) {
        auto* icon = world.Create("Gem" + std::to_string(i))->AddComponent<ResourcesFly>();
        icon->type = 1;
        // The place in the burst. Icon 0 is the one that runs the counter; the others fly and
        // sound the same but stay silent towards it.
        icon->stt = i;
        icon->_systemMission = counters;
        icon->transform()->SetPosition({0, 0, 0});
        icon->Fly({300, 0, 0});  // 300 units at 600 a second: 0.5 s after the 0.1 s delay
        burst.push_back(icon);
    }
    engine::Audio& audio = world.engine().Module<engine::Audio>();
    // Sounds may have been played before the burst, so only those after this count are looked at.
    const size_t before = audio.RecentSoundNames(100).size();

    world.Seconds(0.09f);
    EXPECT_FLOAT_EQ(burst[0]->transform()->position().x, 0) << "still waiting out the delay";
    // Now 0.39 s in, which is 0.29 s of the 0.5 s flight. Out-quad gives 1 - 0.42 * 0.42, about
    // 0.82 of the way, or some 247 of the 300 units.
    world.Seconds(0.3f);
    const float midway = burst[0]->transform()->position().x;
    EXPECT_GT(midway, 150) << "out-quad: past half the way at half the time";
    EXPECT_LT(midway, 300);
    EXPECT_TRUE(counters->runs.empty());

    // Brings the total to 0.64 s, past the 0.6 s of delay and flight together.
    world.Seconds(0.25f);
    EXPECT_EQ(counters->runs, std::vector<int>{1});
    std::vector<std::string> sounds = audio.RecentSoundNames(100);
    // Three new sounds against one counter run: each icon is heard, but only one counts.
    ASSERT_EQ(sounds.size(), before + 3);
    for (size_t i = before; i < sounds.size(); ++i) EXPECT_EQ(sounds[i], "UISFX/coinChange");
    EXPECT_TRUE(world.engine().FindObjectsOfType<ResourcesFly>().empty());
}

}  // namespace
