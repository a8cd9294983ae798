// The mail box's rules: the order of its rows, what a claim pays and when it pays nothing, deleting, and the
// check every mail's rewards pass before anything is paid.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/profile/GameManager.h"
#include "game/profile/MailBox.h"
#include "meta/mail/MailRules.h"
#include "support/TestWorld.h"

namespace {

// The defaults give one pair, code 1 with a count of 10. These tests file type 0 under listMail
// and type -1 under listMailServer, and the last argument ends up in isRewarded.
std::shared_ptr<MailSystem> Mail(int id, int type, int rewarded, std::vector<int> ids = {1},
                                 std::vector<int> counts = {10}) {
    return std::make_shared<MailSystem>(id, type, "m" + std::to_string(id), "12-29-2026", "", ids, counts,
                                        rewarded);
}

TEST(MailRules, UnclaimedMailsStandAboveClaimedOnesAndTheLastListedTops) {
    TestWorld world;
    MailBox& box = MailBox::Get();
    // Joined, the two lists read 0, 1, 2, 7, 8. The unclaimed 0, 2, 7 are drawn backwards as 7, 2,
    // 0, then the claimed 1 and 8 as 8, 1.
    box.listMail = {Mail(0, 0, 0), Mail(1, 0, 1), Mail(2, 0, 0)};
    box.listMailServer = {Mail(7, -1, 0), Mail(8, -1, 1)};
    std::vector<int> order;
    for (const auto& m : mail_rules::Rows(box)) order.push_back(m->id);
    // Device then server mails, claimed before unclaimed, drawn from the last to the first.
    EXPECT_EQ(order, (std::vector<int>{7, 2, 0, 8, 1}));
}

TEST(MailRules, AClaimPaysOnceAndOnlyRewardsThatPassTheCheck) {
    TestWorld world;
    GameManager& p = GameManager::Get();
    // Both balances start at zero because the totals after the loop are absolute. The profile is
    // shared by the cases, so a payment leaking out of a refused mail would show there too.
    p.totalGem = 0;
    p.totalCoin = 0;
    struct Case {
        const char* what;
        std::vector<int> ids, counts;
        bool valid;
    } cases[] = {
        {"gems and coins", {1, 0}, {100, 50}, true},
        {"a hero's souls and an event item", {305, 3001}, {10, 2}, true},
        {"nothing at all", {}, {}, true},
        {"lists of unequal length", {1, 0}, {100}, false},
        {"an unknown code", {8}, {1}, false},
        {"a count of zero", {1}, {0}, false},
        {"a negative count", {1}, {-50}, false},
        {"a count too large", {1}, {1'000'001}, false},
        {"more than twenty pairs", std::vector<int>(21, 1), std::vector<int>(21, 1), false},
    };
    for (const Case& c : cases) {
        auto mail = Mail(1, -1, 0, c.ids, c.counts);
        EXPECT_EQ(mail_rules::RewardsValid(*mail), c.valid) << c.what;
        // A refused mail must not be paid in part: the unequal lists still hold a complete first
        // pair, 100 gems, and none of it may arrive.
        const int gems = p.totalGem;
        const mail_rules::Paid paid = mail_rules::Pay(p, *mail, nullptr);
        EXPECT_EQ(paid == mail_rules::Paid::Paid, c.valid) << c.what;
        EXPECT_EQ(mail->isRewarded, c.valid ? 1 : 0) << c.what;
        if (!c.valid) {
            EXPECT_EQ(p.totalGem, gems) << c.what;
        }
    }
    // The first case is the one valid mail here that carries gems and coins, so 100 and 50 are its
    // amounts alone.
    EXPECT_EQ(p.totalGem, 100);
    EXPECT_EQ(p.totalCoin, 50);
    // A claimed mail pays nothing again.
    auto mail = Mail(2, 0, 0, {1}, {7});
    EXPECT_EQ(mail_rules::Pay(p, *mail, nullptr), mail_rules::Paid::Paid);
    // The first claim set isRewarded, which blocks the second: 100 + 7 gives 107, not 114.
    EXPECT_EQ(mail_rules::Pay(p, *mail, nullptr), mail_rules::Paid::Refused);
    EXPECT_EQ(p.totalGem, 107);
}

TEST(MailRules, OnlyAClaimedMailIsDeletedAndFromItsOwnList) {
    TestWorld world;
    MailBox& box = MailBox::Get();
    // The device and server mails share id 0, so a deletion that went by id alone could take the
    // wrong one.
    auto device = Mail(0, 0, 1), server = Mail(0, -1, 1), open = Mail(1, 0, 0);
    box.listMail = {device, open};
    box.listMailServer = {server};
    EXPECT_FALSE(mail_rules::Delete(box, open));
    EXPECT_TRUE(mail_rules::Delete(box, server));
    // Both device mails are still there, although one of them has the id just deleted from the
    // server list.
    EXPECT_EQ(box.listMail.size(), 2u);
    EXPECT_TRUE(box.listMailServer.empty());
    EXPECT_TRUE(mail_rules::Delete(box, device));
    EXPECT_EQ(box.listMail, (RecordList<MailSystem>{open}));
}

}  // namespace
