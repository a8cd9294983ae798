// The spare data classes: chapter layouts, the text mission table and the arena player record.
#include <gtest/gtest.h>

#include "game/data/DataHelper.h"
#include "game/data/DataUserArena.h"
#include "game/data/MissionDatabase.h"
#include "services/JsonRecord.h"

namespace {

// The JSON names "y" before "x", so reading x as 2 and y as 1 shows that values are matched by key
// and not by position.
TEST(DataHelperTest, ReadsAChapterLayout) {
    auto chapter = DataHelper::GetChapter(
        R"({"waves":[{"children":[{"Lv":3,"isHard":true,"id":7,"y":1,"x":2,"time":1.5}]}]})");
    ASSERT_TRUE(chapter) << chapter.Message();
    ASSERT_EQ(chapter.Value().waves.size(), 1u);
    ASSERT_EQ(chapter.Value().waves[0].children.size(), 1u);
    const Children& c = chapter.Value().waves[0].children[0];
    EXPECT_EQ(c.Lv, 3);
    EXPECT_TRUE(c.isHard);
    EXPECT_EQ(c.id, 7);
    EXPECT_EQ(c.x, 2);
    EXPECT_EQ(c.y, 1);
    EXPECT_FLOAT_EQ(c.time, 1.5f);
    // A text where Lv needs a number fails the whole chapter; the result then converts to false
    // instead of carrying a half-filled layout.
    EXPECT_FALSE(DataHelper::GetChapter(R"({"waves":[{"children":[{"Lv":"x"}]}]})"));
    EXPECT_EQ(&DataHelper::Instance(), &DataHelper::Instance());
}

TEST(MissionDatabaseTest, KeepsEveryRowAsTextWithFindsPerColumn) {
    MissionDatabase db;
    // Five lines follow the header's lead here: the header gives no row, the three data lines do,
    // and the blank last line does not, hence three rows. The quoted cell keeps its comma.
    ASSERT_TRUE(
        db.Load("id,star,type,type2,idbonus,bonus,maxprogress,nameicon\r\n"
                "0,0,0,0,0,100,10,\"kill, many\"\r\n"
                ",1,0,0,1,10,50,kill\r\n"
                "1000,0,1,0,0,500,20,daily\r\n\r\n"));
    EXPECT_TRUE(db.IsLoaded());
    ASSERT_EQ(db.NumRows(), 3);  // the row with an empty first cell is kept
    EXPECT_EQ(db.GetAt(0)->nameicon, "kill, many");
    EXPECT_EQ(db.GetAt(1)->id, "");
    EXPECT_EQ(db.GetAt(3), nullptr);
    EXPECT_EQ(db.GetAt(-1), nullptr);
    // Lookups compare text with text. Only the third row has type "1", while the first two share
    // "0".
    EXPECT_EQ(db.Find_type("1")->id, "1000");
    EXPECT_EQ(db.Find_bonus("7"), nullptr);
    EXPECT_EQ(db.FindAll_type("0").size(), 2u);
    EXPECT_TRUE(db.FindAll_nameicon("none").empty());
    EXPECT_EQ(db.Find_maxprogress("50")->star, "1");
}

TEST(MissionDatabaseTest, AShortRowStopsTheLoadKeepingTheRowsBefore) {
    MissionDatabase db;
    // The first row has its eight cells and stays. The second has three, so loading ends there and
    // the complete third row is not read, which leaves one row and IsLoaded false.
    services::Status status = db.Load("h\n0,0,0,0,0,100,10,a\n1,0,0\n2,0,0,0,0,1,1,b\n");
    EXPECT_FALSE(status);
    EXPECT_FALSE(db.IsLoaded());
    EXPECT_EQ(db.NumRows(), 1);
}

TEST(DataUserArenaTest, FieldWiseConstructorAndJsonKeys) {
    // Arguments go by position and many neighbours share a type, so two swapped ones would still
    // compile; the checks sample places from the second to the last.
    DataUserArena arena("u1", "Ann", "3", 12, 4500, "[]", "[]", "VN", "+7", 5, 2, 9, 11, 3, 1, 40, 20, "c",
                        "h", 800, 15, 0, 7, 4, 22);
    EXPECT_EQ(arena.userName, "Ann");
    EXPECT_EQ(arena.power, 4500);
    EXPECT_EQ(arena.timeZone, "+7");
    EXPECT_EQ(arena.loseTotal, 20);
    EXPECT_EQ(arena.pvpHistory, "h");
    EXPECT_EQ(arena.starOldSeason, 22);
    std::string json = services::JsonRecord::ToJson(arena);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // JSON begins with these keys in this order.
    EXPECT_EQ(json.rfind(R"({"userID":"u1","userName":"Ann","avatar":"3","levelTeam":12,"power":4500,)", 0),
              0u);
}

}  // namespace
