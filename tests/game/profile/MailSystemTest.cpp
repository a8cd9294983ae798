/*
 * Builds mail records and passes them through services::JsonRecord to pin down three things: the
 * mail owns its reward arrays, its JSON keys come in a fixed order, and the items it holds survive
 * a write and a read.
 */
#include "game/profile/MailSystem.h"

#include <gtest/gtest.h>

#include "services/JsonRecord.h"

namespace {

TEST(MailSystemTest, KeepsCopiesOfItsRewardArraysAndWritesItsFieldsInOrder) {
    std::vector<int> ids = {1, 2};
    std::vector<int> counts = {20, 30};
    MailSystem mail(3, 0, "Title", "05-01-2024", "Body", ids, counts, 0);
    // Both sources change after construction, so a mail that kept references to them would show 99
    // or a third count.
    ids[0] = 99;
    counts.push_back(7);
    EXPECT_EQ(mail.idReward, (std::vector<int>{1, 2}));
    EXPECT_EQ(mail.countReward, (std::vector<int>{20, 30}));
    EXPECT_EQ(services::JsonRecord::ToJson(mail),
              R"({"id":3,"type":0,"_title":"Title","_time":"05-01-2024","_content":"Body","idReward":[1,2],)"
              R"("countReward":[20,30],"isRewarded":0,"items":[]})");
}

TEST(MailSystemTest, AnItemItHoldsReadsBackWithItsRolledValues) {
    MailSystem mail(4, 0, "Raid items", "05-01-2024", "Body", {}, {}, 0);
    ItemControllerObs piece;
    piece.type = 5;
    piece.levelID = 3;
    piece.colour = 1;
    piece.idSubStat = 7;
    mail.items.push_back(piece);
    const std::string text = services::JsonRecord::ToJson(mail);

    MailSystem read;
    ASSERT_TRUE(services::JsonRecord::FromJson(text, read));
    ASSERT_EQ(read.items.size(), 1u);
    EXPECT_EQ(read.items[0].type, 5);
    EXPECT_EQ(read.items[0].levelID, 3);
    EXPECT_EQ(read.items[0].colour, 1);
    EXPECT_EQ(read.items[0].idSubStat, 7);

    // A mail stored before mails held items reads with none.
    MailSystem old;
    // The text also lacks _title, _time and _content, so the read must succeed with several keys
    // absent.
    ASSERT_TRUE(services::JsonRecord::FromJson(
        R"({"id":1,"type":0,"idReward":[1],"countReward":[5],"isRewarded":0})", old));
    EXPECT_TRUE(old.items.empty());
}

}  // namespace
