#pragma once
// Server mail: mails the back end holds for a player, which the game lists and claims (SaveDataUser.php,
// MailEndpoints.cpp). A mail's rewards are pairs of a reward code the game knows and a count; a claim
// marks the mail once, and only its owner's session reads or claims it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

class Database;

inline constexpr std::size_t kMailRewardsMax = 20;
inline constexpr int kMailCountMax = 1'000'000;

// Whether the game pays a reward code: coins, gems, stones and tickets, the materials, hero souls and
// the event items.
bool IsMailRewardCode(int code);

struct MailDraft {
    std::string userId;
    std::string title;
    std::string date;  // shown as it is, "MM-dd-yyyy"
    std::string content;
    std::vector<int> idReward;
    std::vector<int> countReward;
};

// Why a draft cannot be posted (its texts too long, its reward lists of unequal length, an unknown code,
// a count out of 1 to kMailCountMax); none when it can.
std::optional<std::string> CheckMailDraft(const MailDraft& draft);

// Posts a checked draft to its owner's mail (held until the account signs in, when it has not yet); the
// new mail's id.
std::int64_t PostMail(Database& database, const MailDraft& draft, std::int64_t now);

// The drafts of a JSON list [{"userID", "title", "date", "content", "idReward", "countReward"}, ...];
// none, with why, when the text is not such a list or a draft fails its check.
std::optional<std::vector<MailDraft>> ReadMailDrafts(std::string_view json, std::string& why);

}  // namespace backend
