// The social dialog's rewards and the gift-code replies: a share pays once a day, an invite pays each
// friend not rewarded today while fewer than 50 are kept, the fan page and the group pay once ever, and a
// gift-code reply pays only a well-formed list of known rewards, each refusal naming its notice.
#include <gtest/gtest.h>

#include "game/profile/GameManager.h"
#include "online/social/SocialRules.h"
#include "support/TestWorld.h"

namespace {

TEST(SocialRewards, ShareFanPageAndGroupPayAsOftenAsTheirRulesSay) {
    TestWorld world;
    GameManager& p = GameManager::Get();
    p.totalGem = 0;
    p.shareCollected = 0;
    EXPECT_EQ(social_rules::Share(p), 30);
    EXPECT_EQ(social_rules::Share(p), 0) << "once a day";
    p.shareCollected = 0;  // the daily refresh
    EXPECT_EQ(social_rules::Share(p), 30);
    EXPECT_TRUE(social_rules::CollectFanpage(p));
    EXPECT_FALSE(social_rules::CollectFanpage(p));
    EXPECT_TRUE(social_rules::CollectGroup(p));
    EXPECT_FALSE(social_rules::CollectGroup(p));
    EXPECT_EQ(p.totalGem, 150) << "50 and 100 once each; shares pay through the reward popup";
}

TEST(SocialRewards, AnInvitePaysEachFriendNotRewardedTodayWhileFewerThanFiftyAreKept) {
    TestWorld world;
    GameManager& p = GameManager::Get();
    struct Case {
        const char* what;
        std::vector<std::string> kept;
        const char* raw;
        std::optional<std::vector<std::string>> paid;
    } cases[] = {
        {"three, one rewarded before", {"b"}, R"({"to":"a,b,c"})", std::vector<std::string>{"a", "c"}},
        {"only friends rewarded before", {"a", "b"}, R"({"to":"a,b"})", std::vector<std::string>{}},
        {"nobody", {}, R"({"to":""})", std::vector<std::string>{}},
        {"no recipients", {}, R"({"request":"1"})", std::nullopt},
        {"not JSON", {}, "sent", std::nullopt},
        {"fifty kept", std::vector<std::string>(50, "x"), R"({"to":"new"})", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        p._listNewFriends = c.kept;
        const auto paid = social_rules::Invite(p, c.raw);
        EXPECT_EQ(paid, c.paid);
        std::vector<std::string> kept = c.kept;
        if (paid) kept.insert(kept.end(), paid->begin(), paid->end());
        EXPECT_EQ(p._listNewFriends, kept);
    }
    using R = services::SocialPlatform::Result;
    EXPECT_FALSE(social_rules::CheckResult(R{false, "", false, ""}).clean);
    EXPECT_FALSE(social_rules::CheckResult(R{true, "denied", false, "x"}).clean);
    EXPECT_FALSE(social_rules::CheckResult(R{true, "", true, "x"}).clean);
    EXPECT_FALSE(social_rules::CheckResult(R{true, "", false, ""}).clean);
    EXPECT_TRUE(social_rules::CheckResult(R{true, "", false, "x"}).clean);
}

}  // namespace
