#include "game/profile/MailSystem.h"

#include <gtest/gtest.h>

#include "services/JsonRecord.h"

namespace {

TEST(MailSystemTest, KeepsCopiesOfItsRewardArraysAndWritesItsFieldsInOrder) {
    std::vector<int> ids = {1, 2};
    std::vector<int> counts = {20, 30};
    MailSystem mail(3, 0, "Title", "05-01-2024", "Body", ids, counts, 0);
    ids[0] = 99;
    counts.push_back(7);
    EXPECT_EQ(mail.idReward, (std::vector<int>{1, 2}));
    EXPECT_EQ(mail.countReward, (std::vector<int>{20, 30}));
    EXPECT_EQ(services::JsonRecord::ToJson(mail),
              R"({"id":3,"type":0,"_title":"Title","_time":"05-01-2024","_content":"Body","idReward":[1,2],)"
              R"("countReward":[20,30],"isRewarded":0})");
}

}  // namespace
