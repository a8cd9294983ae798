/*
 * Checks, orders, pays and deletes mails held as shared records in the box's two lists. Pay relies
 * on RewardsValid and sets the claimed flag that Delete later demands.
 */
#include "meta/mail/MailRules.h"

#include <algorithm>

#include "game/profile/GameManager.h"
#include "game/profile/MailBox.h"
#include "game/profile/MailItems.h"

namespace mail_rules {

bool IsKnownRewardCode(int code) {
    return (code >= 0 && code <= 7) || code == 9 || code == 14 || code == 15 ||
           (code >= 100 && code <= 105) || (code >= 150 && code <= 153) || (code >= 200 && code <= 231) ||
           (code >= 300 && code <= 310) || (code >= 3000 && code <= 3002) || code == 3006 || code == 4000;
}

bool RewardsValid(const MailSystem& mail) {
    // Equal lengths must be settled first, since the loop indexes both lists with one counter. A
    // mail without rewards passes.
    if (mail.idReward.size() != mail.countReward.size() || mail.idReward.size() > kRewardsMax) return false;
    for (size_t i = 0; i < mail.idReward.size(); ++i)
        if (!IsKnownRewardCode(mail.idReward[i]) || mail.countReward[i] < 1 ||
            mail.countReward[i] > kCountMax)
            return false;
    return true;
}

std::vector<std::shared_ptr<MailSystem>> Rows(const MailBox& box) {
    std::vector<std::shared_ptr<MailSystem>> list;
    for (const auto& m : box.listMail)
        if (m) list.push_back(m);
    for (const auto& m : box.listMailServer)
        if (m) list.push_back(m);
    // Device mails A (unclaimed) and B (claimed) plus server mail C (unclaimed) sort to B, A, C
    // and reverse to C, A, B.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return (a->isRewarded != 0) > (b->isRewarded != 0);
    });
    std::reverse(list.begin(), list.end());
    return list;
}

Paid Pay(GameManager& profile, MailSystem& mail, engine::GameObject* parent) {
    if (mail.isRewarded != 0 || !RewardsValid(mail)) return Paid::Refused;
    // Items go first because they can fail: the mail then stays unclaimed with no reward paid, and
    // can be tried again.
    if (!mail.items.empty() && !MailItems::Claim(mail)) return Paid::NoRoom;
    mail.isRewarded = 1;
    if (!mail.idReward.empty()) profile.GetYourReward(mail.idReward, mail.countReward, parent);
    return Paid::Paid;
}

bool Delete(MailBox& box, const std::shared_ptr<MailSystem>& mail) {
    if (!mail || mail->isRewarded == 0) return false;
    RecordList<MailSystem>& list = mail->type == -1 ? box.listMailServer : box.listMail;
    // The search compares pointers, so an equal mail held in another object is not found.
    const auto at = std::find(list.begin(), list.end(), mail);
    if (at == list.end()) return false;
    list.erase(at);
    return true;
}

}  // namespace mail_rules
