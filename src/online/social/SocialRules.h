#pragma once
// SocialRules: what the social dialog pays and how a gift-code reply is read, over the profile.
//   share      30 gems, once a day (shareCollected; the daily refresh sets it back)
//   invite     1 gem for each friend id not rewarded yet today, while fewer than 50 are kept
//   fan page   50 gems once ever (_collectFanpage), paid as the link opens
//   group      100 gems once ever (_collectGroup)
// A gift code is checked on GiftCode.php (CheckGiftCode, Code, UserID, with the session's token): "0" the
// back end failed, "2" no such code, "3" used up, "4" expired, "5" this player used it; anything else is
// the rewards {"_id":[...],"_count":[...]}, paid only when both lists have one length (1 to 20), every code
// is one the game pays and every count is 1 to 1,000,000. A check that ends in nothing the player could
// act on (no answer, a wait that ran out, an error status, "0", a reply that is no reward list) still
// shows a notice: the network's when no answer came, else that something went wrong; the code stays typed.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/HttpRequest.h"
#include "services/SocialPlatform.h"

class GameManager;

namespace services {
class HttpClient;
}

namespace social_rules {

inline constexpr int kShareGems = 30, kFanpageGems = 50, kGroupGems = 100;
inline constexpr size_t kFriendsKept = 50;

// How a social-network result reads: its log line, and whether it is a clean result that pays.
struct ResultCheck {
    bool clean = false;
    std::string log;
};
ResultCheck CheckResult(const services::SocialPlatform::Result& result);

// The gems a clean share pays now (0 when today's share was paid), marking it paid.
int Share(GameManager& profile);
// An invite's result: the friend ids it names that were not rewarded today (each occurrence counts), kept
// with the day's list; none (no notice, nothing paid) when the result names no recipients or the day's
// list is full.
std::optional<std::vector<std::string>> Invite(GameManager& profile, const std::string& raw);
// The fan page's and the group's one-time gems: false when paid before (nothing changes then).
bool CollectFanpage(GameManager& profile);
bool CollectGroup(GameManager& profile);

std::shared_ptr<services::HttpRequest> CheckCode(services::HttpClient& http, const std::string& base,
                                                 const std::string& code, const std::string& userId);

inline constexpr const char* kNoticeNoAnswer = "Notification/networkProblems";
inline constexpr const char* kNoticeFailed = "UIText/txt_dialog_noti_errorProblem";

// A check's reply.
struct CodeReply {
    enum class Kind { Failed, Refused, Rewards, Unreadable } kind = Kind::Failed;
    std::string notice;  // the notice key shown for all but Rewards
    std::string log;
    std::vector<int> id, count;
};
CodeReply ReadCode(const services::HttpRequest& reply);

}  // namespace social_rules
