// What the reward information dialog shows for a reward id or an item picture, and the reward id of a
// battle's material code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TestWorld.h"
#include "ui/rewards/DialogInfoMaterial.h"
#include "ui/rewards/RewardInfo.h"

namespace {

using reward_info::Kind;

TEST(RewardInfo, EntriesByRewardId) {
    struct Case {
        int id;
        Kind kind;
        std::string name, des, icon, picture;
    };
    // The ids sit around the edges of the ranges. 1105 is the last piece of equipment, and 1106
    // and 2999 beyond it are unknown, while 999 and 3000 on either side of the block are
    // materials. 1033 and 1039 are the helmets of two sets and must not get each other's texts.
    // For hero 505 the text keys count from 1 and the pictures from 0, hence Hero_name6 beside
    // iconHero-5.
    const std::vector<Case> cases = {
        {1000, Kind::Equipment, "InfoItem/Weapon_0_name_1", "InfoItem/Weapon_0_des_1",
         "_MaterialShow/icon1000", "ImageItem/WpDragonWing"},
        {1027, Kind::Equipment, "InfoItem/Weapon_6_name_4", "InfoItem/Weapon_6_des_4",
         "_MaterialShow/icon1000", "ImageItem/WpSilverlight"},
        {1033, Kind::Equipment, "InfoItem/Set1_Name", "InfoItem/Set1_Helmet", "_MaterialShow/icon1000",
         "ImageItem/WandererHat"},
        {1036, Kind::Equipment, "InfoItem/Set2_Name", "InfoItem/Set2_Body", "_MaterialShow/icon1000",
         "ImageItem/SentryArmor"},
        {1039, Kind::Equipment, "InfoItem/Set2_Name", "InfoItem/Set2_Helmet", "_MaterialShow/icon1000",
         "ImageItem/SentryHat"},
        {1091, Kind::Equipment, "InfoItem/Set11_Name", "InfoItem/Set11_Shoes", "_MaterialShow/icon1000",
         "ImageItem/PhoenixRebirthShoe"},
        {1105, Kind::Equipment, "InfoItem/Set13_Name", "InfoItem/Set13_Helmet", "_MaterialShow/icon1000",
         "ImageItem/ShadowBaneHat"},
        {1106, Kind::Unknown, reward_info::kFallbackName, reward_info::kFallbackDes, "_MaterialShow/IconBase",
         ""},
        {2999, Kind::Unknown, reward_info::kFallbackName, reward_info::kFallbackDes, "_MaterialShow/IconBase",
         ""},
        {505, Kind::Hero, "HeroDescription/Hero_name6", "HeroDescription/Hero_description6",
         "_MaterialShow/icon500", "IconHero/iconHero-5"},
        {520, Kind::Unknown, reward_info::kFallbackName, reward_info::kFallbackDes, "_MaterialShow/IconBase",
         ""},
        {999, Kind::Material, "InfoMaterial/info_mat_999", "InfoMaterial/info_des_mat_999",
         "_MaterialShow/icon999", ""},
        {3000, Kind::Material, "InfoMaterial/info_mat_3000", "InfoMaterial/info_des_mat_3000",
         "_MaterialShow/icon3000", ""},
        {310, Kind::Material, "InfoMaterial/info_mat_soul", "InfoMaterial/info_des_mat_soul",
         "_MaterialShow/icon310", ""},
        {-4, Kind::Unknown, reward_info::kFallbackName, reward_info::kFallbackDes, "_MaterialShow/IconBase",
         ""},
    };
    for (const Case& c : cases) {
        // Called without a TestWorld: the lookup works on the id alone and returns keys and paths,
        // so no engine has to run.
        const reward_info::Entry e = reward_info::ForReward(c.id);
        EXPECT_EQ(e.kind, c.kind) << c.id;
        EXPECT_EQ(e.nameKey, c.name) << c.id;
        EXPECT_EQ(e.desKey, c.des) << c.id;
        // Pieces of equipment share the template icon1000 and differ by picture, whereas a
        // material such as 999 has a template of its own and leaves the picture empty.
        EXPECT_EQ(e.iconTemplate, c.icon) << c.id;
        EXPECT_EQ(e.picture, c.picture) << c.id;
    }
    // The soul's own keys do not say whose soul it is, so the hero's name travels as an argument:
    // 310 - 300 is 10, and names count from 1, which gives Hero_name11.
    EXPECT_EQ(reward_info::ForReward(310).argumentKey, "HeroDescription/Hero_name11");
}

// A piece shown by its picture finds the last row of that picture: each helmet its own set's row.
TEST(RewardInfo, PiecesByPicture) {
    // The row is the reward id less 1000, so 33 here is the piece with id 1033 in the test above.
    EXPECT_EQ(reward_info::IndexOf("WandererHat"), 33);
    EXPECT_EQ(reward_info::IndexOf("SentryHat"), 39);
    EXPECT_EQ(reward_info::IndexOf("WpDragonWing"), 0);
    // -1 stands for "not found" and is not a row; 0 could not serve, as it is the first weapon.
    EXPECT_EQ(reward_info::IndexOf("NoSuchPicture"), -1);
    // Goes from picture to row to entry, and so has to agree with what the id 1033 gives.
    const reward_info::Entry helmet = reward_info::ForPicture("WandererHat");
    EXPECT_EQ(helmet.desKey, "InfoItem/Set1_Helmet");
    EXPECT_EQ(helmet.picture, "ImageItem/WandererHat");
    EXPECT_EQ(reward_info::ForPicture("NoSuchPicture").nameKey, reward_info::kFallbackName)
        << "not the first weapon's texts";
    // Every row has a picture of its own.
    for (int row = 0; row < reward_info::kEquipmentRows; ++row)
        EXPECT_EQ(reward_info::IndexOf(reward_info::EquipmentPicture(row)), row) << row;
}

TEST(RewardInfo, MaterialCodesToRewardIds) {
    // The pairs sit at the edges of the bands. Codes 0 to 99 gain 200, so 5 becomes 205; 100 and
    // 999 stay as they are. From 1000 to 1999 the code loses 997, so 1001 becomes 4 and 1999
    // becomes 1002. 2000 and 2500 both give 9, and 3001 and -1 come back unchanged.
    const std::vector<std::pair<int, int>> cases = {{0, 200},   {5, 205},  {99, 299},    {100, 100},
                                                    {999, 999}, {1000, 3}, {1001, 4},    {1999, 1002},
                                                    {2000, 9},  {2500, 9}, {3001, 3001}, {-1, -1}};
    for (const auto& [code, id] : cases) EXPECT_EQ(reward_info::RewardOfMaterialCode(code), id) << code;
}

TEST(RewardInfo, TheDialogFillsItsTextsAndIconAndFallsBackWhereContentLacks) {
    TestWorld world;
    engine::GameObject* screen = world.Create("Screen");
    DialogInfoMaterial* dialog = DialogInfoMaterial::Open(screen, 1036);
    ASSERT_NE(dialog, nullptr);
    world.Frame();
    // The dialog puts the reward's icon under iconAnchor, and after this first filling it is child
    // 0.
    auto* icon = dialog->iconAnchor->transform()->GetChild(0)->gameObject();
    auto* picture = icon->transform()->Find("Picture")->gameObject()->GetComponent<engine::Image>();
    EXPECT_EQ(picture->sprite(), "ImageItem/SentryArmor");
    EXPECT_FALSE(dialog->_nameMatTxt->text().empty());

    // The open dialog is filled again rather than opened anew, so whatever the piece 1036 left
    // behind has to give way.
    dialog->ShowDialog(4321, 0, false);  // a reward the content knows nothing of
    world.Frame();
    // The dialog keeps the id it was asked for, even where its texts have to fall back.
    EXPECT_EQ(dialog->shownReward(), 4321);
    EXPECT_EQ(dialog->iconAnchor->transform()->childCount() >= 1, true) << "the plain icon";
    // Asked by picture, the dialog shows the reward of the row found. No row matches here, so it
    // must report -1 and not hold on to 4321.
    dialog->ShowDialogItemShow("NoSuchPicture", 0, false);
    EXPECT_EQ(dialog->shownReward(), -1);
}

}  // namespace
